/*
 * Drives one extra skill's button in battle: its place, its cooldown gauges, its charges and its
 * firing. The skill's timer and charges live in the ExtraSkillInfo that Info looks up, while the
 * button itself remembers only whether it is on and ready. OnUpdate either fires on a key press or
 * redraws the gauges, and a timer that has run out adds a charge and makes the button ready. A
 * touch comes in through FireButton and ends in the same PointerDown as a key.
 */
#include "game/battle/hud/controls/UI_SkillControlIcon.h"

#include "base/math/Numeric.h"
#include "engine/animation/Skeleton.h"
#include "engine/input/Input.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/framework/data/Tables.h"
#include "game/player/options/JOption.h"
#include "game/ui/Parts.h"
#include "game/ui/widgets/UI_Gauge.h"

// Fires at the press, as a click would come too late in a fight.
class FireButton : public Button {
    void OnPointerDown(const PointerEvent& event) override {
        Button::OnPointerDown(event);
        // The button has to sit below its UI_SkillControlIcon in the scene, as the owner is found
        // among the parents.
        if (IsEnabled() && IsInteractable()) Object().FindInParents<UI_SkillControlIcon>()->PointerDown();
    }
};

COMPONENT(FireButton, Button)
COMPONENT(UI_SkillControlIcon, Component, ButtonFire, GaugeCooltime, GaugeCooltime_2, TextCount, ImageIcon, EffectReady)

namespace {

constexpr Vec2 DefaultRowStart{-335, 135};
constexpr float RowPitch = 200;

} // namespace

// Null without the skill manager. OnUpdate and UpdateCooltimeGauge stop on a null result, while
// UpdateStackCount and SetReady need an entry.
Shared<ExtraSkillInfo> UI_SkillControlIcon::Info() const {
    return Skill_Extra::Instance ? Skill_Extra::Instance->GetSkillInfo(ToText(Sid)) : Shared<ExtraSkillInfo>();
}

void UI_SkillControlIcon::OnStart() {
    Hud::HideBetweenFlashes(EffectReady);
    Refresh();
}

void UI_SkillControlIcon::Refresh() {
    if (JOption::Instance) return SetControllerPositionAndScale();
    // Without options the buttons run to the right: the first at x -335, the second at -135.
    Rect().SetAnchoredPosition(DefaultRowStart + Vec2(RowPitch * float(Idx), 0));
}

// With two stored places, button 2 takes x -335 and button 3 takes -535. A button without a stored
// size keeps scale 1.
void UI_SkillControlIcon::SetControllerPositionAndScale() {
    const OptionData& option = JOption::Instance->Option;
    const auto& places = option.skillPositionList;
    // Buttons beyond the layout line up to the left of its default column.
    const Vec2 spare = DefaultRowStart - Vec2(RowPitch * float(Idx - Count(places)), 0);
    Rect().SetAnchoredPosition(IsIndexOf(places, Idx) ? JOption::SkillPlaceOnScreen(places[Idx]) : spare);
    const float scale = IsIndexOf(option.skillSizeList, Idx) ? option.skillSizeList[Idx] : 1;
    Object().SetLocalScale({scale, scale, 1});
    SetTransparency(option.ButtonTransparency);
}

// The first button answers A, the second S, besides the gamepad's shoulders. The hero steers by the arrows, and the
// letters that share their axes move nothing by themselves.
bool UI_SkillControlIcon::WasKeyPressed() const {
    if (Idx > 1) return false;
    return Input::WasButtonPressed(Idx == 0 ? "Joystick_Dash" : "Joystick_Howl") ||
           Input::WasKeyPressed(Idx == 0 ? Key::A : Key::S);
}

void UI_SkillControlIcon::OnUpdate() {
    const Shared<ExtraSkillInfo> info = Info();
    if (!IsOn || !info) return;
    // A stacking skill can fire from a held charge even while the next one is loading.
    const bool canFire = ReadyToFire || (info->IsInfiniteSkill && info->StackCount > 0);
    if (canFire && ButtonFire->IsEnabled() && WasKeyPressed())
        PointerDown();
    else if (!canFire || (info->IsInfiniteSkill && info->StackCount < info->MaxStackCount))
        UpdateCooltimeGauge();
}

void UI_SkillControlIcon::PointerDown() {
    Ui::ClickSound();
    // The click sounds even if the skill refuses. Whatever Fire returns becomes the new readiness.
    if (Skill_Extra::Instance->EnableToFire(Sid)) SetReady(Skill_Extra::Instance->Fire(ToText(Sid)));
}

void UI_SkillControlIcon::UpdateCooltimeGauge() {
    const Shared<ExtraSkillInfo> info = Info();
    if (!info) return;
    // With 3 of 12 seconds left this is 0.25, so the first gauge shows 0.25 and the second 0.75. A
    // skill without a cooldown counts as finished instead of dividing by zero.
    const float left = info->CoolTime > 0 ? Clamp01(info->Timer / info->CoolTime) : 0;
    // A held charge keeps the first gauge's look: only the next charge's progress moves.
    if (!info->IsInfiniteSkill || info->StackCount < 1) GaugeCooltime->SetPercentage(left, true, 1);
    GaugeCooltime_2->SetPercentage(1 - left, true, 1);
    if (info->Timer > 0) return;
    // The charge is counted first, so that SetReady sees a full stack and flashes at once.
    UpdateStackCount();
    SetReady(true);
}

void UI_SkillControlIcon::UpdateStackCount() {
    ExtraSkillInfo& info = *Info();
    if (!info.IsInfiniteSkill || info.StackCount >= info.MaxStackCount) return;
    SetCount(++info.StackCount);
    // Adding the cooldown, rather than setting it, carries over any time the timer ran below zero:
    // -0.02 becomes 4.98 with a cooldown of 5. A full stack starts no new round.
    if (info.StackCount < info.MaxStackCount) info.Timer += info.CoolTime;
}

void UI_SkillControlIcon::SetReady(bool isReady) {
    ReadyToFire = isReady;
    const ExtraSkillInfo& info = *Info();
    // A stacking skill flashes only when its last charge is in: with a maximum of 3, at the third.
    if (isReady && (!info.IsInfiniteSkill || info.StackCount >= info.MaxStackCount)) Hud::Flash(EffectReady);
}

// Below 1, a stacking skill shows its own count, even 0, and another skill shows nothing.
void UI_SkillControlIcon::SetCount(int cnt) {
    const Shared<ExtraSkillInfo> info = Info();
    TextCount->SetText(cnt >= 1 ? ToText(cnt) : info && info->IsInfiniteSkill ? ToText(info->StackCount) : "");
}

void UI_SkillControlIcon::SetIcon(const std::string& sid) {
    ImageIcon->SetSprite(GameMgr::Instance->GetExtraSkillSprite(Tables::GetAsString("skill", sid, "icon_res")));
}

void UI_SkillControlIcon::SetOn(bool isOn) {
    // The button's flag stops touches through FireButton, and IsOn stops keys through OnUpdate.
    ButtonFire->Interactable = IsOn = isOn;
    if (!isOn) ShowSpent();
}

void UI_SkillControlIcon::ShowSpent() {
    GaugeCooltime->SetPercentage(1, true, 1);
    GaugeCooltime_2->SetPercentage(0, true, 1);
    ReadyToFire = false;
}

void UI_SkillControlIcon::SetTransparency(int transparency) {
    const std::string sid = ToText(Sid);
    // Only these two skills follow the option; 30 percent transparency gives them an alpha of 0.7.
    if (sid == Skill_Extra::DashId || sid == Skill_Extra::HowlId) UpdateAlpha(float(100 - transparency) / 100);
}

void UI_SkillControlIcon::UpdateAlpha(float alpha) {
    GetComponent<CanvasGroup>()->Alpha = alpha;
}

// Takes a place in the parent's space, as the settings screen's handles have it, not an anchored
// one as in SetControllerPositionAndScale.
void UI_SkillControlIcon::UpdateTransform(Vec3 position) {
    Object().SetLocalPosition(position);
}

void UI_SkillControlIcon::UpdateScale(float scale) {
    Object().SetLocalScale({scale, scale, 1});
}

// Flips about the parent's origin, so x 150 becomes -150, and a second call restores it.
Vec3 UI_SkillControlIcon::ReverseTransform() {
    const Vec3 mirrored = Object().LocalPosition() * Vec3(-1, 1, 1);
    UpdateTransform(mirrored);
    return mirrored;
}

void UI_SkillControlIcon::SetActiveInput(bool active) {
    // OnUpdate tests this too, so keys stop along with touches. IsOn and the gauges stay as they
    // are, unlike with SetOn.
    ButtonFire->SetEnabled(active);
    GetComponent<CanvasGroup>()->BlocksPointer = active;
}
