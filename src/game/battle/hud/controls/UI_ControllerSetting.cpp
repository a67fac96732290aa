/*
 * Runs the control settings screen, whose edits show at once on the real stick and buttons but
 * enter the options only in Save. Refresh loads the stored values into the widgets and the Cur
 * fields, and ResetPosition loads the stored places and sizes into the drag handles. Dragging,
 * resizing and mirroring then change the handles and pass each change on to HeroController and
 * UI_SkillController. Save reads the handles and the Cur fields back into the options, while the
 * reset button and the back key load the stored state again to undo the edits.
 */
#include "game/battle/hud/controls/UI_ControllerSetting.h"

#include "base/math/Numeric.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_JoystickIcon.h"
#include "game/battle/hud/controls/UI_SkillControlIcon.h"
#include "game/battle/hud/controls/UI_SkillController.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/ui/JApp.h"
#include "game/ui/widgets/scrolling/DragUIEvent.h"

COMPONENT(UI_ControllerSetting, Component, ButtonSetting, ButtonExit, ButtonReset, ButtonComplete, ButtonHandChange,
          JoystickDrag, SkillDrag, ImageSkillDragSelect, JoystickTypes, VerticalOption_Map, VerticalOption_Joystick,
          SliderJoystickSensitive, SliderButtonTransparency, SliderSkillSize, ObjBack, ObjSettingMode, ObjControlMode,
          ObjSkillSize, RectAreaLeft, RectAreaRight, TextTransExplain, TextTransSceneExplain, TextTransMoveType,
          TextTransHalfLock, TextTransLock, TextTransSensitive, TextTransTransparency, TextTransSkillSize,
          TextTransVerticalOption_Title, TextSummary)

namespace {

// The size slider counts in steps of a twentieth above the smallest scale: step 0 is 0.5, step 10
// is 1.
constexpr float SmallestScale = 0.5f, StepsPerScale = 20;

Vec2 HalfScreen() {
    return Vec2(Common::JApp::GetRealWidth(), Common::JApp::GetRealHeight()) / 2;
}

// From the centre. The skill buttons are stored from there, and the joystick from the lower left corner.
Vec2 LowerRightCorner() {
    return HalfScreen() * Vec2(1, -1);
}

Vec3 PlaceOf(const Ref<DragUIEvent>& handle) {
    return handle->Object().LocalPosition();
}

float ScaleOf(const Ref<DragUIEvent>& handle) {
    return handle->Object().LocalScale().X;
}

// Goes from screen to world to the space of the handle's parent, since MoveJoystick and MoveSkill
// set local positions. The depth is dropped.
Vec3 PlaceUnderPointer(const Ref<DragUIEvent>& handle, Vec2 screenPoint) {
    return handle->Object().Parent()->ToLocal(Camera::Main()->ScreenToWorldPoint(screenPoint)).XY();
}

// A control that stands where a place set in another window shows in this one keeps that place.
Vec2 KeptPlace(Vec2 stored, Vec2 shown, Vec2 (*onScreen)(Vec2)) {
    return Distance(onScreen(stored), shown) < 0.5f ? stored : shown;
}

void Toast(std::string_view message) {
    if (JSimpleMessage::Instance) JSimpleMessage::Instance->ShowMessage(OrvikTrans::Str(message), HalfScreen().Y, 2);
}

std::string Labelled(std::string_view label, const std::string& value) {
    return OrvikTrans::Str("{0} : {1}", OrvikTrans::Str(label), value);
}

} // namespace

void UI_ControllerSetting::OnStart() {
    // The values are loaded before the summary, which is written from them, and before the
    // handlers are bound, so that this first load triggers none of them.
    Refresh();
    RefreshInfoText();
    BindButtons();
    BindValues();
    BindHandles();
    SetLabels();
    ShowMode(false);
}

void UI_ControllerSetting::OnResize() {
    // Before OnStart the joystick's side has not been read from the options yet, and the areas
    // would be dealt out by the default.
    if (HasStarted()) SetDragArea();
}

void UI_ControllerSetting::BindButtons() {
    Hud::OnTap(ButtonSetting, {this, [this] { SetActiveSettingMode(true); }});
    Hud::OnTap(ButtonHandChange, {this, [this] { Mirror(); }});
    Hud::OnTap(ButtonComplete, {this, [this] { Save(); }});
    Hud::OnTap(ButtonExit, {this, [this] { Exit(); }});
    Hud::OnTap(ButtonReset, {this, [this] {
                                 Toast("수정 전 상태로 초기화하였습니다");
                                 // Together these two undo everything: the first puts back places
                                 // and sizes, the second the values and, after a mirroring, the
                                 // drag areas.
                                 ResetPosition();
                                 Refresh();
                             }});
}

void UI_ControllerSetting::BindValues() {
    // A toggle that goes off keeps CurType, because the one that went on may already have written
    // it.
    for (int i = 0; i < Count(JoystickTypes); ++i)
        JoystickTypes[i]->OnValueChanged.Add({this, [this, i](bool on) { CurType = on ? JoystickType(i) : CurType; }});
    // Only this toggle of the pair is listened to; its going off is read as the other choice, 0.
    VerticalOption_Map->OnValueChanged.Add({this, [this](bool on) { CurDiagonalType = on ? 1 : 0; }});
    SliderJoystickSensitive->OnValueChanged.Add({this, [this](float value) { SetSensitivity(value); }});
    SliderButtonTransparency->OnValueChanged.Add({this, [this](float value) { SetTransparency(int(value)); }});
    SliderSkillSize->OnValueChanged.Add({this, [this](float value) { ResizeSelected(value); }});
}

// The joystick simply follows the pointer. A skill button is selected at the start of a drag,
// which notes its place in startDragPos; if it is dropped too close to another, it returns there.
void UI_ControllerSetting::BindHandles() {
    JoystickDrag->onDrag.Add({this, [this](Vec2 point) { MoveJoystick(PlaceUnderPointer(JoystickDrag, point)); }});
    for (int i = 0; i < Count(SkillDrag); ++i) {
        DragUIEvent& handle = *SkillDrag[i];
        handle.onBeginDrag.Add({this, [this, i] { SelectSkill(i); }});
        handle.onDrag.Add({this, [this, i](Vec2 point) { MoveSkill(i, PlaceUnderPointer(SkillDrag[i], point)); }});
        handle.onEndDrag.Add({this, [this, i] {
                                  if (!CheckDragBound(i)) MoveSkill(i, startDragPos);
                              }});
    }
}

void UI_ControllerSetting::SetLabels() {
    TextTransExplain->SetText(OrvikTrans::Str("조이스틱과 스킬 버튼을 드래그하여\n기본 위치를 변경할 수 있습니다.") +
                              "\n" + OrvikTrans::Str("좌우 반전을 원하시면 아래 버튼을 클릭해 주세요."));
    TextTransSceneExplain->SetText(
        Format("{0}\n{1}\n{2}", OrvikTrans::Str("조이스틱 테스트 화면입니다."),
               OrvikTrans::Str("자유롭게 조작하면서, 조작감을 테스트해보세요."),
               OrvikTrans::Str("조작감의 변경을 원하시면 하단의 [설정 변경] 버튼을 클릭해 주세요.")));
    TextTransMoveType->SetText(Labelled("이동 조이스틱", UI_JoystickIcon::Description(0)));
    TextTransHalfLock->SetText(Labelled("반고정 조이스틱", UI_JoystickIcon::Description(1)));
    TextTransLock->SetText(Labelled("고정 조이스틱", UI_JoystickIcon::Description(2)));
    TextTransVerticalOption_Title->SetText(OrvikTrans::Str("{0} :", OrvikTrans::Str("대각선 이동 방식")));
}

// Written from the Cur fields at the start and after a save, not during editing, so the summary
// tells what is stored.
void UI_ControllerSetting::RefreshInfoText() {
    constexpr std::string_view TypeNames[] = {"이동형", "반고정형", "고정형"};
    const int type = int(CurType);
    // A type beyond the three names leaves the name blank instead of reading past the array.
    TextSummary->SetText(Format(
        "{0}\n{1}\n{2}", Labelled("조이스틱 방식", IsIndexOf(TypeNames, type) ? OrvikTrans::Str(TypeNames[type]) : ""),
        Labelled("조이스틱 민감도", ToText(CurSensitive, "0.0")),
        Labelled("대각선 이동 방식",
                 OrvikTrans::Str(CurDiagonalType == 1 ? "맵 기울기 기준" : "조이스틱 입력 각도 기준"))));
}

// Swaps the two sets of objects and gives the hero input only in control mode. The selection is
// dropped either way, which also hides the size slider.
void UI_ControllerSetting::ShowMode(bool isSetting) {
    ObjSettingMode->SetActive(isSetting);
    ObjBack->SetActive(isSetting);
    ObjControlMode->SetActive(!isSetting);
    HeroController::Instance->SetActiveInput(!isSetting);
    SelectSkill(-1);
}

void UI_ControllerSetting::SetActiveSettingMode(bool isSetting) {
    // Entering lays the handles out from the options. Leaving must not, because Save leaves the
    // mode first and reads the handles afterwards.
    if (isSetting) ResetPosition();
    if (UI_SkillController::Instance) UI_SkillController::Instance->SetActiveInput(!isSetting);
    GameMgr::Instance->PauseAllObjects(isSetting, false);
    ShowMode(isSetting);
}

void UI_ControllerSetting::Refresh() {
    const OptionData& option = JOption::Instance->Option;
    for (int i = 0; i < Count(JoystickTypes); ++i)
        JoystickTypes[i]->SetIsOn(i == option.joystick);
    VerticalOption_Map->SetIsOn(option.diagonalType == 1);
    VerticalOption_Joystick->SetIsOn(option.diagonalType != 1);
    // The sliders are set silently, so the labels and the live buttons are brought up to date by
    // the explicit calls below.
    SliderJoystickSensitive->SetValueSilently(option.joystickSensitive);
    SliderButtonTransparency->SetValueSilently(float(option.ButtonTransparency));
    // The toggles' handlers write these two fields as well. Assigning them after the toggles makes
    // the stored values the last word.
    CurType = JoystickType(option.joystick);
    CurDiagonalType = option.diagonalType;
    CurJoystickLeft = option.joystickLeft;
    SetSensitivity(option.joystickSensitive);
    SetTransparency(option.ButtonTransparency);
    // Needs CurJoystickLeft, so it comes after that is loaded.
    SetDragArea();
}

void UI_ControllerSetting::ResetPosition() {
    const OptionData& option = JOption::Instance->Option;
    for (int i = 0; i < Count(SkillDrag); ++i) {
        MoveSkill(i, JOption::SkillPlaceOnScreen(At(option.skillPositionList, i)) + LowerRightCorner());
        ScaleSkill(i, At(option.skillSizeList, i));
    }
    // Each ScaleSkill above has moved the shared size slider to its own button; with nothing
    // selected the slider is hidden, until SelectSkill loads it anew.
    SelectSkill(-1);
    MoveJoystick(JOption::StickPlaceOnScreen(option.joystickPosition) - HalfScreen());
}

// Joystick and skill buttons get opposite halves of the screen, so neither can be dragged into the
// other's.
void UI_ControllerSetting::SetDragArea() {
    JoystickDrag->dragArea = CurJoystickLeft ? RectAreaLeft : RectAreaRight;
    JoystickDrag->Refresh();
    for (const Ref<DragUIEvent>& handle : SkillDrag) {
        handle->dragArea = CurJoystickLeft ? RectAreaRight : RectAreaLeft;
        handle->Refresh();
    }
}

void UI_ControllerSetting::SetSensitivity(float value) {
    CurSensitive = value;
    TextTransSensitive->SetText(Labelled("조이스틱 민감도", ToText(value, "0.0")));
}

void UI_ControllerSetting::SetTransparency(int value) {
    CurTransparency = value;
    TextTransTransparency->SetText(Labelled("버튼 투명도", ToText(value) + "%"));
    // The setting can also be edited where no skill buttons exist; the value and its label are
    // still kept.
    if (!UI_SkillController::Instance) return;
    for (const Ref<UI_SkillControlIcon>& button : UI_SkillController::Instance->SkillIconList)
        button->SetTransparency(value);
}

void UI_ControllerSetting::MoveJoystick(Vec3 position) {
    JoystickDrag->Object().SetLocalPosition(position);
    HeroController::Instance->UpdateJoystickTransform(position);
}

void UI_ControllerSetting::MoveSkill(int index, Vec3 position) {
    SkillDrag[index]->Object().SetLocalPosition(position);
    if (UI_SkillController::Instance) UI_SkillController::Instance->UpdateTransform(position, index);
}

void UI_ControllerSetting::ScaleSkill(int index, float scale) {
    SkillDrag[index]->Object().SetLocalScale({scale, scale, 1});
    if (UI_SkillController::Instance) UI_SkillController::Instance->UpdateScale(scale, index);
    // Turns the scale back into slider steps: 1.25 gives (1.25 - 0.5) * 20 = 15. Rounding absorbs
    // the float error. The slider is set silently, or it would call ResizeSelected again.
    CurSkillSize = RoundToInt((scale - SmallestScale) * StepsPerScale);
    SliderSkillSize->SetValueSilently(float(CurSkillSize));
    TextTransSkillSize->SetText(Labelled("버튼 크기", ToText(scale, "P0")));
}

void UI_ControllerSetting::SelectSkill(int index) {
    CurDragIndex = index;
    ObjSkillSize->SetActive(index >= 0);
    for (int i = 0; i < Count(ImageSkillDragSelect); ++i)
        ImageSkillDragSelect[i]->SetActive(i == index);
    if (index < 0) return;
    startDragPos = PlaceOf(SkillDrag[index]);
    // The scale itself stays; the call loads the slider and its label with this button's size.
    ScaleSkill(index, ScaleOf(SkillDrag[index]));
}

void UI_ControllerSetting::ResizeSelected(float steps) {
    if (CurDragIndex < 0) return;
    // A button that is already too close to another may only shrink. At step 12 a move to 11 is
    // taken and gives 1.05, while 13 is refused, and scaling to the present size pulls the slider
    // back to 12.
    const bool isAllowed = CheckDragBound(CurDragIndex) || steps < float(CurSkillSize);
    ScaleSkill(CurDragIndex, isAllowed ? steps / StepsPerScale + SmallestScale : ScaleOf(SkillDrag[CurDragIndex]));
}

bool UI_ControllerSetting::CheckDragBound(int index) const {
    const Ref<DragUIEvent>& handle = SkillDrag[index];
    for (const Ref<DragUIEvent>& other : SkillDrag) {
        // Buttons count as circles that may touch but not overlap. Scales 1 and 1.5 need a
        // distance of 1.25 icon sizes.
        const float reach = (ScaleOf(handle) + ScaleOf(other)) * UI_SkillController::SkillIconSize / 2;
        if (other != handle && Distance(PlaceOf(handle), PlaceOf(other)) < reach) return false;
    }
    return true;
}

// The real controls flip themselves and report their new places for the handles to take over. A
// handle without a real button is flipped about the centre on its own.
void UI_ControllerSetting::Mirror() {
    MoveJoystick(HeroController::Instance->ReverseTransform());
    const std::vector<Vec3> buttons =
        UI_SkillController::Instance ? UI_SkillController::Instance->ReverseTransform() : std::vector<Vec3>();
    for (int i = 0; i < Count(SkillDrag); ++i)
        SkillDrag[i]->Object().SetLocalPosition(IsIndexOf(buttons, i) ? buttons[i]
                                                                      : PlaceOf(SkillDrag[i]) * Vec3(-1, 1, 1));
    // The side has to change before the areas are dealt out again, or the handles would be held in
    // the halves they have just left.
    CurJoystickLeft = !CurJoystickLeft;
    SetDragArea();
}

void UI_ControllerSetting::Save() {
    SetActiveSettingMode(false);
    if (!JOption::Instance) return;
    OptionData& option = JOption::Instance->Option;
    option.joystickPosition =
        KeptPlace(option.joystickPosition, PlaceOf(JoystickDrag).XY() + HalfScreen(), JOption::StickPlaceOnScreen);
    // The old places are moved out before the list is rebuilt, as KeptPlace still compares against
    // them. Afterwards both lists hold one entry per handle, in handle order.
    const std::vector<Vec2> stored = std::exchange(option.skillPositionList, {});
    option.skillSizeList.clear();
    for (int i = 0; i < Count(SkillDrag); ++i) {
        // The reverse of what ResetPosition adds: from the centre back to the lower right corner.
        const Vec2 shown = PlaceOf(SkillDrag[i]).XY() - LowerRightCorner();
        option.skillPositionList.push_back(KeptPlace(At(stored, i), shown, JOption::SkillPlaceOnScreen));
        option.skillSizeList.push_back(ScaleOf(SkillDrag[i]));
    }
    option.joystick = int(CurType);
    option.joystickSensitive = CurSensitive;
    option.ButtonTransparency = CurTransparency;
    option.joystickLeft = CurJoystickLeft;
    option.diagonalType = CurDiagonalType;
    JOption::Instance->Save();

    // The real controls read the options again, so this has to follow the assignments above.
    HeroController::Instance->Refresh();
    if (UI_SkillController::Instance) UI_SkillController::Instance->Refresh();
    Toast("저장되었습니다.");
    RefreshInfoText();
}

// Leaves without saving, so edits that were not saved are lost with the screen.
void UI_ControllerSetting::Exit() {
    InfiniteData::Instance->InitClearData();
    GameMgr::Instance->DestroySingletonAllObjects();
    JOption::Instance->IsOpenControlSetting = true;
    JDungeonData::Instance->IsContrllerMode = false;
    JScene::Instance->NextScene("Lobby");
}

void UI_ControllerSetting::RunBackKey() {
    // Goes through the button, so the key and a tap leave in the same way.
    if (!ObjSettingMode->IsActiveSelf()) return ButtonExit->OnClick();
    SetActiveSettingMode(false);
    // The edits were already applied to the real controls, so leaving the mode alone would keep
    // them on the field.
    ResetPosition();
    Refresh();
}
