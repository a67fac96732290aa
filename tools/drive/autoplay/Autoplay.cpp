/*
 * Plays the game in a loop of short decisions until the goal is met or the time is up. In each,
 * the pilot sets the movement keys and the driver then runs a few frames with them; every so many
 * decisions WayOn may also name a button to tap. A run that gives up logs the state of the fight.
 */
#include "drive/autoplay/Autoplay.h"

#include "base/Log.h"
#include "base/text/Format.h"

#include "drive/Driver.h"
#include "drive/Gestures.h"
#include "drive/autoplay/MenuSense.h"
#include "drive/autoplay/Pilot.h"
#include "engine/frame/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/pointer/HitTest.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"

namespace {

constexpr int FramesPerDecision = 4;
// With 4 frames a decision, a tap is tried every 32 frames.
constexpr int DecisionsPerTap = 8;

// Where everybody stands in a fight that did not end, and how they are.
void DescribeFight() {
    if (!GameMgr::Instance || !GameMgr::Instance->Hero) return;
    const auto describe = [](std::string_view who, const JEnemy& actor) {
        const Vec3 place = actor.GetPos();
        const bool isBarred = GameMap::Instance && GameMap::Instance->IsNoVisitablePos(place);
        Log::Info(Format("autoplay left {0} {1} at {2:F1} {3:F1}{4} with {5} of {6} hp, {7}", who, actor.Eid, place.X,
                         place.Y, isBarred ? " (off the floor)" : "", actor.Hp(), actor.MaxHp(),
                         actor.state.GetState()));
    };
    describe("the hero", *GameMgr::Instance->Hero);
    for (const Ref<JEnemy>& enemy : GameMgr::Instance->Enemies)
        if (enemy && enemy->IsAlive()) describe("the enemy", *enemy);
}

} // namespace

bool Autoplay(Driver& driver, const std::function<bool()>& isGoalMet, float seconds, bool isIdle) {
    Pilot pilot(isIdle);
    WayOn way;
    // Unscaled time lets the deadline pass even while the game's own clock is slowed or stopped.
    const double start = Time::UnscaledNow, deadline = start + seconds;
    const auto report = [&](bool isMet) {
        Log::Info(Format("autoplay {0} after {1:F0} s", isMet ? "met its goal" : "gave up", Time::UnscaledNow - start));
        if (!isMet) DescribeFight();
        return isMet;
    };
    // The goal is tested before the deadline, so one met during the last frames still counts.
    for (int decision = 1; !isGoalMet(); ++decision) {
        if (Time::UnscaledNow > deadline) return report(false);
        pilot.Steer();
        driver.RunFrames(FramesPerDecision);
        // The frames just run may have met the goal, and a tap now could lead away from it.
        if (decision % DecisionsPerTap != 0 || isGoalMet()) continue;
        if (const Ref<SceneObject> target = way.Next()) Gestures::TapAt(driver, HitTest::ScreenCenter(*target));
    }
    return report(true);
}
