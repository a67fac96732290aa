/*
 * Runs a windowed missile that can do two more things once in a launch: release its child, and
 * look for a further enemy. Move opens it on the first frame, updates the window and timers, then
 * tests both times. LeapTo settles what a leap does. Init rearms both flags, so a reused missile
 * can do them again.
 */
#include "game/battle/missiles/hero/bases/LeapingMissile.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(LeapingMissile, WindowedMissile, ChildMissileTime, ChainReaction, ChainRange, ChainReactionCheckTime,
          MaxChainReactionCount)

void LeapingMissile::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    WindowedMissile::Init(target, parent);
    ChainReactionedCount = 0;
    RunChildMissile = RunChainReaction = false;
}

void LeapingMissile::Move() {
    if (state.IsFirstFrame()) Open();
    UpdateWindow();
    damageTimer.CountDown();
    if (HasReached(ChildMissileTime) && !std::exchange(RunChildMissile, true)) ReleaseChildMissile();
    UpdateLeap();
    EndAtAliveTime();
}

void LeapingMissile::UpdateLeap() {
    if (!ChainReaction || ChainReactionedCount >= MaxChainReactionCount) return;
    // The flag is set by the look itself, so a look that finds nobody is not repeated.
    if (!HasReached(ChainReactionCheckTime) || std::exchange(RunChainReaction, true)) return;
    if (const Ref<JEnemy> next = GetTarget(ChainRange)) LeapTo(next);
}

Ref<JEnemy> LeapingMissile::GetTarget(float range) {
    return Targeting::NearestExposed(*this, Position(), range, ChainSoFar(), Position());
}

SceneObject& LeapingMissile::FireAgainAt(const Ref<JEnemy>& next) {
    return Parent->MakeMissile(next, Power, GetMissilePoolName())->Object();
}

std::vector<std::string> LeapingMissile::ChainSoFar() const {
    std::vector<std::string> idxes = HittedIdxes;
    // The target may not have been struck yet; without this the leap could choose it again.
    if (Target && !HasHit(*Target)) idxes.push_back(Target->Idx);
    return idxes;
}
