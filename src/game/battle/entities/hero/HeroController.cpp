/*
 * Keeps the steering direction in H and V, fed by three sources that must not overwrite each
 * other. OnUpdate polls keys and game pads but stands back while a pointer is held or has just
 * been released; the pointer handlers run a touch from StartTouch through UpdateTouch to EndTouch.
 * The drawn stick follows whichever source is active. Refresh has to run before the pad is used,
 * because it supplies the joystick type, the dead zone and the resting place to which the stick
 * returns.
 */
#include "game/battle/entities/hero/HeroController.h"

#include "base/math/Numeric.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/hud/UI_Game.h"
#include "game/framework/JConfig.h"
#include "game/player/options/JOption.h"
#include "game/ui/JApp.h"

COMPONENT(HeroController, Component, MinTouchDistance, TouchRadius, RegionMinX, RegionMinY, RegionMaxX, RegionMaxY,
          TouchPad, TouchPadStick, TouchPadImage, TouchPadStickImage, TouchPadDisableColor, TouchPadEnableColor,
          TouchPadStickDisableColor, TouchPadStickEnableColor, TransformLeft, TransformRight)

namespace {

#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
constexpr bool IsPhone = true;
#else
constexpr bool IsPhone = false;
#endif

// Halving the vertical part makes diagonals follow the slant of the map.
constexpr float MapSlant = 0.5f;
constexpr float CrossDeadZone = 0.05f, StickDeadZone = 0.1f;
// How far keys push the drawn stick, as a share of the pad's radius.
constexpr float KeyDeflection = 0.7f;

float StickAxis(std::string_view name) {
    const float tilt = Input::Axis(name);
    // Small tilts are cut off without rescaling the rest: 0.09 becomes 0, while 0.1 stays 0.1.
    return Abs(tilt) < StickDeadZone ? 0 : tilt;
}

void ReadCheatKeys() {
    if (!JConfig::Instance || !JConfig::Instance->IsDev) return;
    if (Input::WasKeyPressed(Key::K)) GameMgr::Instance->KillAllEnemy();
    if (Input::WasKeyPressed(Key::P)) Entity::GameTest::DontDamaged = true;
}

} // namespace

void HeroController::OnCreate() {
    Singleton::OnCreate();
    if (TouchPadImage) TouchPad->SetSprite(TouchPadImage);
    if (TouchPadStickImage) TouchPadStick->SetSprite(TouchPadStickImage);
    ShowTouched(false);
}

void HeroController::OnStart() {
    UseRealPad = Input::IsPadConnected();
    EnableTouch |= IsPhone;
    const float pixelsPerUnit = UI_Game::Instance ? UI_Game::Instance->GetScreenMultiValue() : 1;
    // The bounds are scaled in place, so this must happen only once; a second pass would multiply
    // them again.
    for (float* bound : {&RegionMinX, &RegionMinY, &RegionMaxX, &RegionMaxY})
        *bound *= pixelsPerUnit;
    Refresh();
}

void HeroController::OnUpdate() {
    if (Lock || Input::IsPointerHeld() || Input::WasPointerReleased()) return;
    if (!EnableTouch)
        ReadKeys();
    else if (!OnTouching)
        UpdateRealPad(true);
}

void HeroController::ReadKeys() {
    H = Input::Axis("Horizontal");
    V = Input::Axis("Vertical") * MapSlant;
    // The letters that share the axes with the arrows move nothing by themselves.
    if (!Input::IsButtonHeld("Arrows")) {
        // Clearing both axes first stops the hero when neither the arrows nor a game pad give a
        // direction.
        H = V = 0;
        // Drawing is left to the call below, which runs for keys and game pad alike.
        UpdateRealPad(false);
    }
    UpdatePadRendererByKey();
    ReadCheatKeys();
}

void HeroController::UpdateRealPad(bool updatePadRendering) {
    if (!UseRealPad) return;
    const Vec2 cross{Input::Axis("Horizontal_pad"), Input::Axis("Vertical_pad")};
    const bool isAcross = Abs(cross.X) > CrossDeadZone, isUpright = Abs(cross.Y) > CrossDeadZone;
    if (isAcross) H = cross.X;
    if (isUpright) V = cross.Y;
    // The analogue stick is read only while the cross is idle on both axes, so the cross wins when
    // both are used.
    if (!isAcross && !isUpright) {
        H = StickAxis("Horizontal_Joystick");
        V = StickAxis("Vertical_Joystick") * MapSlant;
    }
    if (updatePadRendering) UpdatePadRendererByKey();
}

void HeroController::UpdatePadRendererByKey() {
    // Only the direction shows, not its strength: H = 1 and V = 0 puts the stick 125 * 0.7 = 87.5
    // to the right of its resting place.
    TouchPadStick->Object().SetLocalPosition(orgPos + Vec2(H, V).Normalized() * TouchRadius * KeyDeflection);
}

void HeroController::OnPotentialDrag(const PointerEvent& event) {
    // Pointers with an Id of 1 or more are ignored here and in the other handlers, so a further
    // finger neither moves nor ends the touch.
    if (event.Id < 1 && IsEnableTouchPos(event.Position)) StartTouch(event.Position);
}

void HeroController::OnDrag(const PointerEvent& event) {
    if (event.Id < 1 && OnTouching) UpdateTouch(event.Position);
}

// Both the end of a drag and the lifting of the pointer lead here. OnTouching lets only the first
// of them end the touch.
void HeroController::Release(const PointerEvent& event) {
    if (event.Id < 1 && OnTouching) EndTouch();
}

void HeroController::StartTouch(Vec2 pos) {
    if (PadType == JoystickType::Lock) {
        // A locked pad measures from its own centre, so a touch beside it already has an offset.
        TouchCenter = Camera::MainView().WorldToScreen(TouchPad->Position().XY());
    } else {
        TouchCenter = pos;
        PlaceOnScreen(*TouchPad, pos);
    }
    TouchPadStick->SetPosition(TouchPad->Position());
    ShowTouched(true);
    H = V = 0;
    OnTouching = true;
}

void HeroController::UpdateTouch(Vec2 pos) {
    const Vec2 offset = pos - TouchCenter;
    const Vec2 dir = offset.Normalized();
    const float distance = offset.Length();
    // Once set, this holds until the touch ends, so a finger that slides back towards the centre
    // keeps steering.
    UpdateTouchOn |= distance > CurMinTouchDistance;

    // With a radius of 125 and a finger 200 to the right, the centre moves 75 to the right and the
    // stick sits under the finger. The other types keep their centre and hold the stick at 125.
    if (PadType == JoystickType::Move && distance > TouchRadius) {
        TouchCenter = pos - dir * TouchRadius;
        PlaceOnScreen(*TouchPad, TouchCenter);
    }
    PlaceOnScreen(*TouchPadStick, TouchCenter + dir * Min(distance, TouchRadius));

    if (!UpdateTouchOn) return;
    const bool followsSlant = JOption::Instance && JOption::Instance->Option.diagonalType == 1;
    // The direction has full length at any distance, so pushing further does not steer harder.
    H = dir.X;
    V = followsSlant ? dir.Y * MapSlant : dir.Y;
}

void HeroController::EndTouch() {
    if (PadType != JoystickType::Lock) TouchPad->Object().SetLocalPosition(orgPos);
    TouchPadStick->Object().SetLocalPosition(orgPos);
    ShowTouched(false);
    UpdateTouchOn = OnTouching = false;
    H = V = 0;
}

void HeroController::ShowTouched(bool isTouched) {
    TouchPad->Color = isTouched ? TouchPadEnableColor : TouchPadDisableColor;
    TouchPadStick->Color = isTouched ? TouchPadStickEnableColor : TouchPadStickDisableColor;
}

void HeroController::PlaceOnScreen(Image& image, Vec2 screenPos) const {
    // Only X and Y come from the screen; the image keeps its depth.
    image.SetPosition({Camera::MainView().ScreenToWorld(screenPos), image.Position().Z});
}

void HeroController::Refresh() {
    if (JOption::Instance) {
        const OptionData& option = JOption::Instance->Option;
        PadType = JoystickType(option.joystick);
        // A higher sensitivity shrinks the dead zone: at 2, the usual 50 pixels become 25.
        CurMinTouchDistance = MinTouchDistance / option.joystickSensitive;
        SetControllerPosition();
    }
    // While a finger holds the pad, it is not where it rests.
    if (!OnTouching) orgPos = TouchPad->Object().LocalPosition();
}

// Reads JOption without a check, so it may be called only once that exists; Refresh makes sure of
// it.
void HeroController::SetControllerPosition() {
    TouchPad->Object().SetParent(TransformLeft, Keep::LocalPlacement);
    TouchPadStick->Object().SetParent(TransformLeft, Keep::LocalPlacement);
    const Vec2 screenCenter = Vec2(Common::JApp::GetRealWidth(), Common::JApp::GetRealHeight()) / 2;
    // The anchors count from the centre: on a 1920 by 1080 screen, a place of (300, 250) becomes
    // (-660, -290), and the right anchor gets (660, -290).
    UpdateJoystickTransform(JOption::StickPlaceOnScreen(JOption::Instance->Option.joystickPosition) - screenCenter);
}

void HeroController::UpdateJoystickTransform(Vec3 newPos) {
    TransformLeft->SetLocalPosition(newPos);
    TransformRight->SetLocalPosition({-newPos.X, newPos.Y, newPos.Z});
}

// Only the left anchor moves, and a second call brings it back.
Vec3 HeroController::ReverseTransform() {
    const Vec3 mirrored = TransformLeft->LocalPosition() * Vec3(-1, 1, 1);
    TransformLeft->SetLocalPosition(mirrored);
    return mirrored;
}

void HeroController::SetActiveInput(bool active) {
    SetEnabled(active);
    GetComponent<Image>()->SetEnabled(active);
    if (active)
        Object().SetAsFirstSibling();
    else
        Object().SetAsLastSibling();
}

bool HeroController::IsEnableTouchPos(Vec2 pos) const {
    return Bounds{{RegionMinX, RegionMinY}, {RegionMaxX, RegionMaxY}}.Contains(pos);
}

void HeroController::ChangeTouchRegion() {
    const Vec2 screen = Screen::Size();
    // On a screen 1920 wide, a limit below 1920 grows to 1920, and otherwise it drops to 960. The
    // lower bounds stay as they are.
    RegionMaxX = RegionMaxX < screen.X ? screen.X : screen.X / 2;
    RegionMaxY = screen.Y;
}
