/*
 * Slides the lobby's bars, texts and event node off the screen and back. TakeHomePositions records
 * where they belong and has to run before any move, since SlidingParts pairs those places with
 * each part's way out. MoveUI then either places the parts at once or starts Slide, which moves
 * them frame by frame with the back key locked. OnHide releases that lock if the lobby disappears
 * in the middle.
 */
#include "game/lobby/UI_LobbyMain.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Lobby.h"
#include "game/ui/topbar/UI_TopBar.h"

#include <cmath>
#include <utility>

namespace {

constexpr float SlideTime = 0.75f;
constexpr Vec3 Up{0, 5, 0}, Down{0, -5, 0}, Left{-5, 0, 0};

// Turns about the world's origin at a steady rate while the distance from it changes evenly.
Vec3 AlongArc(Vec3 from, Vec3 to, float t) {
    // From (4, 0) to (0, 2) at t = 0.5, the angle is half of 90 degrees and the length 3, which
    // gives about (2.12, 2.12).
    const float fromLength = std::hypot(from.X, from.Y), toLength = std::hypot(to.X, to.Y);
    // A point at the origin has no direction to turn from, so it goes straight. At the end the
    // target is returned without rounding from sine and cosine.
    if (t >= 1 || fromLength == 0 || toLength == 0) return Lerp(from, to, t);
    // The signed angle between the two directions, from their cross and dot products; it takes the
    // shorter way round.
    const float turn = std::atan2(from.X * to.Y - from.Y * to.X, from.X * to.X + from.Y * to.Y);
    const float angle = std::atan2(from.Y, from.X) + turn * t, length = Lerp(fromLength, toLength, t);
    return {std::cos(angle) * length, std::sin(angle) * length, Lerp(from.Z, to.Z, t)};
}

} // namespace

void UI_LobbyMain::TakeHomePositions() {
    OrgPosTopBar = UI_TopBar::Instance->Position();
    OrgPosEventNode = EventHandler->Position();
    OrgPosHeroNode = UI_Lobby::Instance->SlotHero->Position();
    OrgPosBottomObjs = TransformBottomObjs->Position();
    OrgPosTopObjs = TransformTopObjs->Position();
    OrgPosBottomTxts = TransformBottomTxts->Position();
    OrgPosTopTxts = TransformTopTxts->Position();
}

std::vector<UI_LobbyMain::SlidingPart> UI_LobbyMain::SlidingParts() const {
    return {{UI_TopBar::Instance->Object(), OrgPosTopBar, Up},
            {EventHandler->Object(), OrgPosEventNode, Left},
            {TransformBottomObjs, OrgPosBottomObjs, Down},
            {TransformBottomTxts, OrgPosBottomTxts, Down},
            {TransformTopObjs, OrgPosTopObjs, Up},
            {TransformTopTxts, OrgPosTopTxts, Up}};
}

void UI_LobbyMain::MoveUI(bool toOutside, bool atOnce, float delay, const Action<>& callback) {
    if (!atOnce) {
        StartRoutine(Slide(toOutside, delay, callback));
        return;
    }
    for (const SlidingPart& part : SlidingParts())
        part.Object->SetPosition(toOutside ? part.Object->Position() + part.Offset : part.Home);
}

// The flag remembers that the lock is the lobby's own, so that OnHide does not release one set
// elsewhere.
void UI_LobbyMain::LockBackKey(bool locked) {
    locksBackKey = locked;
    JHardwareKeyListener::Instance->IsLocked = locked;
}

void UI_LobbyMain::OnHide() {
    if (std::exchange(locksBackKey, false) && JHardwareKeyListener::Instance)
        JHardwareKeyListener::Instance->IsLocked = false;
}

Routine UI_LobbyMain::Slide(bool toOutside, float delay, Action<> callback) {
    if (!toOutside) EventHandler->Refresh();
    LockBackKey(true);
    if (delay > 0) co_await Seconds(delay);

    // Collected after the delay, so a part coming back starts from where it stands by then.
    const std::vector<SlidingPart> parts = SlidingParts();
    std::vector<Vec3> starts;
    for (const SlidingPart& part : parts)
        starts.push_back(toOutside ? part.Home : part.Object->Position());
    if (toOutside) EventHandler->ObjNewbieQuest->SetActive(false);
    for (float t = 0; t < 1;) {
        // A frame of 0.015 seconds adds 0.02, so the slide takes about 50 of them. The clamp makes
        // the last step exactly 1, which lands each part on its target.
        t = Clamp01(t + Time::Delta / SlideTime);
        for (size_t i = 0; i < parts.size(); ++i) {
            const SlidingPart& part = parts[i];
            part.Object->SetPosition(AlongArc(starts[i], toOutside ? part.Home + part.Offset : part.Home, t));
        }
        co_await NextFrame();
    }

    if (!toOutside) EventHandler->Refresh();
    // Runs with the parts in place and the back key still locked.
    if (callback) callback();
    LockBackKey(false);
}
