/*
 * Runs a banner that slides in, fades and ends itself, a title that pulses on request, and a
 * holder that makes cards. The banner's OnUpdate and Close both end in Finish, which calls
 * CloseAction once.
 */
#include "game/battle/hud/cards/SkillWidgets.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/framework/JLog.h"
#include "game/ui/widgets/UI_Infomation.h"

COMPONENT(UI_SkillLevelup, Component, Icon, ObjectRoot, CanvasGroup, Duration, METHOD(Close))
COMPONENT(UI_SkillIconViewer, Component, Title)
COMPONENT(UI_SkillSelection, Component, IconRes)

namespace {

constexpr float BannerStartY = -450, BannerSpeed = 1600, BannerFadeTime = 1, ShortestBannerTime = 0.5f;
constexpr float PulseGrowth = 0.2f, HalfPulseTime = 0.15f;

} // namespace

void UI_SkillLevelup::OnCreate() {
    Hud::Show(Icon->Infomation, false);
    // The place set in the template is the goal of the slide, so it has to be read before the
    // banner is moved down.
    OrgPos = ObjectRoot->LocalPosition();
    ObjectRoot->SetLocalPosition({0, BannerStartY});
}

void UI_SkillLevelup::Init(const std::string& sid, int, int newLevel) {
    Icon->Init(sid, newLevel, false, false, false);
    Icon->ButtonSkill->SetEnabled(false);
}

void UI_SkillLevelup::OnUpdate() {
    Timer += Time::UnscaledDelta;
    Vec3 position = ObjectRoot->LocalPosition();
    // Min stops the banner at its goal whatever the frame length. A rise of 450 takes about 0.28
    // s.
    position.Y = Min(OrgPos.Y, position.Y + BannerSpeed * Time::UnscaledDelta);
    ObjectRoot->SetLocalPosition(position);
    // With a Duration of 2, the banner is opaque up to 2 s, at half at 2.5 s and gone at 3 s.
    CanvasGroup->Alpha = Clamp01(1 - (Timer - Duration) / BannerFadeTime);
    if (Timer > Duration + BannerFadeTime) Finish();
}

void UI_SkillLevelup::Close() {
    JLog::Simple("try to close!!");
    if (Timer >= ShortestBannerTime) Finish();
}

void UI_SkillLevelup::Finish() {
    // Disabling marks the banner as finished, so a late Close cannot call CloseAction again.
    if (!IsEnabled()) return;
    SetEnabled(false);
    Destroy(Object());
    CloseAction();
}

void UI_SkillIconViewer::SetIcon(const std::string&, const std::string& title, bool performance) {
    Title->SetText(title);
    if (!performance) return;
    // A pulse still running would set the scale against the new one.
    StopAllRoutines();
    StartRoutine(Pulse());
}

Routine UI_SkillIconViewer::Pulse() {
    for (float elapsed = 0; elapsed < 2 * HalfPulseTime; elapsed += Time::Delta) {
        // Grows from 1 to 1.2 in 0.15 s and shrinks back by 0.3 s.
        const float scale = 1 + PulseGrowth * PingPong(elapsed / HalfPulseTime, 1);
        Object().SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
    // The last frame rarely falls on the exact end, so the scale is put right here.
    Object().SetLocalScale(1);
}

void UI_SkillSelection::AddSkillCandidate(const std::string& sid, int lv) {
    Instantiate(IconRes)->Init(sid, lv, false, false, false);
}
