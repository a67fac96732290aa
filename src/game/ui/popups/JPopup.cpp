/*
 * Runs the life of a popup: its buttons, its keys, its fades and its end. OnCreate gives each
 * button a closing handler, which makers may replace or add to, OnShow starts the fade in, and
 * OnStart takes the back and confirm keys under the popup's own name. Each way of closing leads to
 * TryDestroy, which gives the keys back and fades the popup out or destroys it at once.
 * ClosedAction then runs in OnDestroy, and only if RunCloseAction was set.
 */
#include "game/ui/popups/JPopup.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/store/JPurchase.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/GoodsMark.h"

COMPONENT(JPopup, Component, DurationAppear, DurationDisAppear, DurationClickKeeping, OPTIONAL(ObjGoods),
          OPTIONAL(ButtonsYesNo), OPTIONAL(ButtonsOk), OPTIONAL(ButtonYes), OPTIONAL(ButtonNo), OPTIONAL(ButtonOk),
          OPTIONAL(ButtonClose), OPTIONAL(ButtonBack), OPTIONAL(TextTitle), OPTIONAL(TextContents),
          OPTIONAL(TextYesButton), OPTIONAL(TextNoButton), OPTIONAL(TextOkButton), UseCustomButton,
          OPTIONAL(ObjResultCash), OPTIONAL(ObjResultGold), OPTIONAL(ObjResultSkillStone),
          OPTIONAL(ObjResultMagicStone_1), OPTIONAL(ObjResultMagicStone_2), OPTIONAL(ObjResultMagicStone_3),
          OPTIONAL(ObjResultMagicStone_4), OPTIONAL(ObjResultMagicStone_5), OPTIONAL(TextResultCash),
          OPTIONAL(TextResultGold), OPTIONAL(TextResultSkillStone), OPTIONAL(TextResultMagicStone_1),
          OPTIONAL(TextResultMagicStone_2), OPTIONAL(TextResultMagicStone_3), OPTIONAL(TextResultMagicStone_4),
          OPTIONAL(TextResultMagicStone_5), OPTIONAL(ResPetIcon), OPTIONAL(ResCostume), OPTIONAL(ResEquip), AutoClose,
          Duration, OPTIONAL(ChildsRoot), OPTIONAL(Item), OPTIONAL(TransformSlots), OPTIONAL(ResAppendedPopup),
          ValueBForChilds, UseOkButton, UseCloseButton, LockNextBackKey, METHOD(TryDestroy))

namespace {

// The slot of the first price button's mark frame; the second button's follows it.
constexpr int MarkFrameSlot = 11;
constexpr float TutorialFingerScale = 0.8f;

using Ui::Show;

// With `clear` the closing handler from OnCreate goes too, so the action must then call TryDestroy
// itself if the button is to close the popup. An empty action with `clear` leaves the button
// without handlers.
void AddListener(const Ref<Button>& button, const Action<>& action, bool clear) {
    if (!button) return;
    if (clear) button->OnClick.RemoveAll();
    if (action) button->OnClick.Add(action);
}

// The common caption goes over whatever the template wrote on the label: a popup that asks for another says so in its
// maker, after the popup is made.
void SetCaption(const Ref<Button>& button, const Ref<Text>& label, std::string_view caption) {
    if (button && label) label->SetText(OrvikTrans::Str(caption));
}

// A template may keep its result rows in a group that is hidden until one of them shows.
void ShowResult(const Ref<SceneObject>& row, const Ref<Text>& label, int64_t delta) {
    // Amounts below 1 leave the row as it is, so a popup lists only real gains.
    if (delta < 1 || !row) return;
    row->SetActive(true);
    row->Parent()->SetActive(true);
    if (label) label->SetText(Format("+{0:N0}", delta));
}

} // namespace

// UseOkButton also steers the keys. Confirm reads it at each press, but the back key's button is
// chosen once in TakeKeys, so a change after OnStart does not reach the back key.
void JPopup::SetUseOkButton(bool useOk) {
    if (UseCustomButton) return;
    Show(ButtonsOk, useOk);
    // When OK is wanted, the yes/no group is hidden only if the popup has a ButtonNo; otherwise
    // the group keeps its state.
    if (!useOk || ButtonNo) Show(ButtonsYesNo, !useOk);
    UseOkButton = useOk;
}

void JPopup::SetUseCloseButton(bool use) {
    if (ButtonClose) ButtonClose->Object().SetActive(use);
    // The close button disappears, while the back button stays in place and only stops reacting.
    if (ButtonBack) ButtonBack->Interactable = use;
    UseCloseButton = use;
}

void JPopup::SetTextYesButton(const std::string& message) {
    TextYesButton->SetText(message);
}

void JPopup::SetTextNoButton(const std::string& message) {
    TextNoButton->SetText(message);
}

void JPopup::SetTextOkButton(const std::string& message) {
    TextOkButton->SetText(message);
}

void JPopup::SetContents(const std::string& contents) {
    if (TextContents) TextContents->SetText(contents);
}

void JPopup::SetOkButtonSize(float size) {
    if (ButtonOk) ButtonOk->Rect().SetWidth(size);
}

void JPopup::SetPopupSize(Vec2 newSize) {
    Rect().SetSize(newSize);
}

void JPopup::SetTutorialButton(bool isshow) {
    if (!isshow) return;
    // This needs a template with an OK label. The finger goes away on OK and on the close button
    // alike, and the closing handlers stay because `clear` is false.
    HelpMgr::Instance->SetTutorialFinger(TextOkButton->Object(), TutorialFingerScale);
    AddListenerOkButton([] { HelpMgr::Instance->RemoveFinger(); }, false, true);
}

void JPopup::SetActiveGoodsMark(int idx, int buttonIdx) {
    // Button 0 has its frame in slot 11, any other index in slot 12. The frame matters for Money
    // alone, which hides it and leaves the marks inside untouched.
    const Ref<SceneObject> frame = Slot(MarkFrameSlot + (buttonIdx != 0));
    if (idx == GoodsMark::Money && frame) return frame->SetActive(false);

    // An index outside the list, such as -1, hides all the marks and stops after the loop.
    for (int i = 0; i < Count(ObjGoods); ++i)
        if (i != idx) Show(ObjGoods[i], false);
    if (!IsIndexOf(ObjGoods, idx) || !ObjGoods[idx]) return;

    // A premium subscriber sees no ad mark. The mark's parent is what gets hidden, and it is
    // switched on again for other marks, since an earlier call may have hidden it.
    const bool isWaived = idx == GoodsMark::Ad && JPurchase::Instance && JPurchase::Instance->IsSubscribingPremium;
    ObjGoods[idx]->Parent()->SetActive(!isWaived);
    if (!isWaived) ObjGoods[idx]->SetActive(true);
}

void JPopup::AddListenerOkButton(const Action<>& action, bool clear, bool toCloseButton, bool toBackButton) {
    AddListener(ButtonOk, action, clear);
    if (toCloseButton) AddListener(ButtonClose, action, clear);
    if (toBackButton) AddListener(ButtonBack, action, clear);
}

void JPopup::AddListenerCloseButton(const Action<>& action, bool clear) {
    AddListener(ButtonClose, action, clear);
}

void JPopup::AddListenerBackButton(const Action<>& action, bool clear) {
    AddListener(ButtonBack, action, clear);
}

void JPopup::AddListenerYesButton(const Action<>& action, bool clear) {
    AddListener(ButtonYes, action, clear);
}

void JPopup::AddListenerNoButton(const Action<>& action, bool clear) {
    AddListener(ButtonNo, action, clear);
}

void JPopup::AddResult_Cash(int64_t delta) {
    ShowResult(ObjResultCash, TextResultCash, delta);
}

void JPopup::AddResult_Gold(int64_t delta) {
    ShowResult(ObjResultGold, TextResultGold, delta);
}

void JPopup::AddResult_SkillStone(int64_t delta) {
    ShowResult(ObjResultSkillStone, TextResultSkillStone, delta);
}

void JPopup::AddResult_MagicStone_1(int64_t delta) {
    ShowResult(ObjResultMagicStone_1, TextResultMagicStone_1, delta);
}

void JPopup::AddResult_MagicStone_2(int64_t delta) {
    ShowResult(ObjResultMagicStone_2, TextResultMagicStone_2, delta);
}

void JPopup::AddResult_MagicStone_3(int64_t delta) {
    ShowResult(ObjResultMagicStone_3, TextResultMagicStone_3, delta);
}

void JPopup::AddResult_MagicStone_4(int64_t delta) {
    ShowResult(ObjResultMagicStone_4, TextResultMagicStone_4, delta);
}

void JPopup::AddResult_MagicStone_5(int64_t delta) {
    ShowResult(ObjResultMagicStone_5, TextResultMagicStone_5, delta);
}

// An index out of range gives null, as an empty slot does. SetActiveGoodsMark counts on that for
// templates without mark frames, but SlotLabel needs a filled slot with a text beneath it.
Ref<SceneObject> JPopup::Slot(int index) const {
    return IsIndexOf(TransformSlots, index) ? TransformSlots[index] : nullptr;
}

void JPopup::ShowSlot(int index, bool show) const {
    Show(Slot(index), show);
}

Ref<Text> JPopup::SlotLabel(int index) const {
    return Slot(index)->FindInChildren<Text>(Search::All);
}

void JPopup::SetSlotText(int index, const std::string& text) const {
    SlotLabel(index)->SetText(text);
}

void JPopup::MoveToFrontRoot() {
    if (UI_RootFront::Instance) Object().SetParent(UI_RootFront::Root, Keep::LocalPlacement);
}

// A second request is ignored: by then the layer of this name may belong to the popup that replaced this one.
void JPopup::TryDestroy() {
    if (isClosing || !IsAlive()) return;
    // RunCloseAction marks a requested close, so that a popup destroyed without one, say along
    // with its scene, does not run ClosedAction.
    isClosing = RunCloseAction = true;
    // The keys are given back before the fade, so a back press during it goes to the layer
    // beneath.
    if (const auto keys = JHardwareKeyListener::Instance) keys->Pop(MyName);
    if (ownBackKey) ownBackKey->SetEnabled(false);
    // FadeOut uses CanvasGroup unchecked and cannot run on a hidden object, so these cases skip
    // the fade.
    if (!CanvasGroup || !Object().IsActive()) return Destroy(Object());

    // From here on taps pass through to the screen beneath, while the popup is still visible.
    CanvasGroup->BlocksPointer = false;
    // Both fades write Alpha, and the fade in would also make the popup interactable again at its
    // end.
    fadingIn.Stop();
    StartRoutine(FadeOut());
}

Ref<JPopup> JPopup::OpenAppendedPopup() {
    return Instantiate(ResAppendedPopup, UI_Root::Root);
}

void JPopup::OnCreate() {
    if (!IdxDispenser::Instance) SceneObject::Create("IdxDispenser")->AddComponent<IdxDispenser>();
    // The number makes the name of the key layer differ from popup to popup: 7 gives "popup_7".
    MyName = Format("popup_{0}", IdxDispenser::Instance->Idx());

    // Until it has faded in the popup takes no touches, but it holds them: a second tap of a hurried hand would
    // otherwise reach the screen beneath, which may open this popup again or close the screen that it belongs to.
    CanvasGroup = GetComponent<class CanvasGroup>();
    if (CanvasGroup) {
        CanvasGroup->Alpha = 0;
        // The template's own setting is kept before it is overwritten, for FadeIn to restore.
        interactableWhenShown = CanvasGroup->Interactable;
        CanvasGroup->Interactable = false;
    }

    const Action<> close{this, [this] {
                             JSoundMgr::Instance()->PlayButtonClick();
                             TryDestroy();
                         }};
    // Buttons that the template lacks are skipped by AddListener.
    for (const Ref<Button>& button : {ButtonOk, ButtonYes, ButtonNo, ButtonClose, ButtonBack})
        AddListener(button, close, false);
    SetCaption(ButtonOk, TextOkButton, "확인");
    SetCaption(ButtonYes, TextYesButton, "확인");
    SetCaption(ButtonNo, TextNoButton, "취소");
}

void JPopup::OnShow() {
    if (!isClosing) fadingIn = StartRoutine(FadeIn());
}

void JPopup::OnStart() {
    // TakeKeys looks at ownBackKey, so HoldOwnBackKey has to be called before OnStart. In
    // OnPopupStart it would come too late, after the popup has taken its usual layer.
    TakeKeys();
    OnPopupStart();
}

void JPopup::HoldOwnBackKey(std::string layer, Action<> action) {
    ownBackKey = UI_BackKey::Attach(*this, std::move(layer), std::move(action));
}

void JPopup::TakeKeys() {
    const auto keys = JHardwareKeyListener::Instance;
    // A popup closed before its first start has already given up its layer, and must not push one
    // that nobody would pop.
    if (isClosing || !keys) return;
    const Action<> confirm{this, [this] { PressConfirm(); }};
    // Enter in a field of the popup submits it, as it does in a form.
    for (const Ref<InputField>& field : Object().FindAllInChildren<InputField>())
        if (!field->MultiLine) field->OnSubmit.Add({this, [this] { PressConfirm(); }});
    // With its own back key layer the popup adds only the confirm action to it and pushes no
    // second layer.
    if (ownBackKey) return ownBackKey->SetConfirm("Confirm", confirm);
    if (LockNextBackKey) {
        // The empty action swallows the back key, so it neither closes this popup nor reaches the
        // layer beneath.
        keys->Push([] {}, MyName);
    } else if (const Ref<Button> button = BackKeyButton()) {
        // The button is fixed here but its visibility is checked at each press, so back does
        // nothing while the button is hidden.
        const auto press = [button] {
            if (button->Object().IsActive()) button->OnClick();
        };
        keys->Push({button, press}, MyName);
    }
    keys->SetConfirm(MyName, "Confirm", confirm);
}

Ref<Button> JPopup::AgreeingButton() const {
    // If OK is wanted but the template has none, the yes button stands in. The result can be null,
    // which PressConfirm checks.
    return UseOkButton && ButtonOk ? ButtonOk : ButtonYes;
}

// Enter does what a tap on the button that agrees does, while a tap would reach it.
void JPopup::PressConfirm() {
    const Ref<Button> button = AgreeingButton();
    if (button && !isClosing) button->Press();
}

void JPopup::OnUpdate() {
    // This timer follows game time while the fades use unscaled time, so a paused game holds back
    // the automatic close but not a fade.
    Timer += Time::Delta;
    if (!AutoClose || Timer < Duration) return;
    // Cleared first, so that the timer asks for the close once.
    AutoClose = false;
    TryDestroy();
}

// Hiding ends the fade that would have destroyed it.
void JPopup::OnHide() {
    if (isClosing) Destroy(Object());
}

void JPopup::OnDestroy() {
    // Runs after the fade, when the popup is really going, so an action that opens the next popup
    // does not overlap with this one.
    if (RunCloseAction) ClosedAction();
    ClosedAction.RemoveAll();
}

Ref<Button> JPopup::BackKeyButton() const {
    // The close button comes first, then OK if it is in use, then No. Yes is never chosen, so back
    // cannot agree to a question.
    if (UseCloseButton && ButtonClose) return ButtonClose;
    return UseOkButton && ButtonOk ? ButtonOk : ButtonNo;
}

void JPopup::SetFiguresActive(bool active) {
    // The search has to include hidden figures, since MakeCostumePreview leaves its figure
    // inactive.
    for (const Ref<SpineRenderer>& figure : Object().FindAllInChildren<SpineRenderer>(Search::All))
        figure->Object().SetActive(active);
}

Routine JPopup::FadeIn() {
    if (CanvasGroup) CanvasGroup->Interactable = false;
    for (float alpha = 0; alpha < 1;) {
        // With a duration of 0.25 and frames of 0.05 alpha rises by 0.2 a frame. A duration of 0
        // goes straight to 1 and avoids the division.
        alpha = DurationAppear > 0 ? Min(1.f, alpha + Time::UnscaledDelta / DurationAppear) : 1;
        if (CanvasGroup) CanvasGroup->Alpha = alpha;
        co_await NextFrame();
    }
    SetFiguresActive(true);
    if (CanvasGroup) CanvasGroup->Interactable = interactableWhenShown;
}

Routine JPopup::FadeOut() {
    // The popup stays as it is for DurationClickKeeping before it starts to fade.
    for (float hold = DurationClickKeeping; hold > 0;) {
        hold -= Time::UnscaledDelta;
        co_await NextFrame();
    }
    SetFiguresActive(false);
    for (float alpha = 1; alpha > 0;) {
        alpha = DurationDisAppear > 0 ? Max(0.f, alpha - Time::UnscaledDelta / DurationDisAppear) : 0;
        // The lower value wins, so a popup closed at 0.4 of its fade in stays at 0.4 until the
        // falling alpha passes it, and does not flash to full.
        CanvasGroup->Alpha = Min(alpha, CanvasGroup->Alpha);
        co_await NextFrame();
    }
    Destroy(Object());
}
