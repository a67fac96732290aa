/*
 * Picks the hero's target and keeps the skill timers. A search collects the enemy colliders within
 * range, drops those that cannot be shot at, and keeps the nearest one that the caller's wall test
 * accepts. The two GetTarget methods differ in that test. Timers fall by Time::Delta at each call,
 * so their update methods belong in a once-a-frame step.
 */
#include "game/battle/skills/Skill.h"

#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/hero/JHero.h"

#include <limits>

COMPONENT(Skill, Component, OPTIONAL(MyHero))

namespace {

using Entity::GameConstant;

constexpr float BodyLineRadius = 0.23f, GroundLineRadius = 0.2f;
// A line stops this far short of its target.
constexpr float LineMargin = 0.1f;

Vec2 CenterOf(const JEnemy& character) {
    return character.GetPos(true, true).XY();
}

bool IsShootable(const JEnemy& enemy) {
    return !enemy.IsSupporter && !enemy.IsTrap && enemy.IsAlive() && !enemy.IsCloaking && enemy.BodyForMissile &&
           enemy.BodyForMissile->IsEnabled() && !enemy.IsJumped;
}

// `accepts` is given an enemy and the line from the hero's centre to its own.
template <class Test>
Ref<JEnemy> NearestShootable(const JHero& hero, float range, Test accepts) {
    // The array's fixed size limits how many colliders one search can consider.
    Ref<Collider> colliders[JObject::MaxOverlaps];
    const int count = Physics::OverlapCircle(hero.GetPos().XY(), range, MaskOf(GameConstant::LayerEnemy), colliders);

    Ref<JEnemy> nearest;
    float least = std::numeric_limits<float>::max();
    for (int i = 0; i < count; ++i) {
        const Ref<JEnemy> enemy = colliders[i]->Object().FindInChildren<JEnemy>();
        if (!enemy || !IsShootable(*enemy)) continue;
        const Vec2 line = CenterOf(*enemy) - CenterOf(hero);
        // Distance is compared first, so the costlier wall casts are spared for enemies no nearer
        // than the best so far. Of two at equal distance the first found stays.
        if (line.Length() >= least || !accepts(*enemy, line)) continue;
        nearest = enemy;
        least = line.Length();
    }
    return nearest;
}

} // namespace

// A multi of 2 halves the wait. The timer may end slightly below zero, and RefillCooltime adds to
// it, so the excess carries over: -0.02 plus 3 gives 2.98.
bool SpecialSkillInfo::UpdateCooltime(float multi) {
    if (timer > 0) timer -= Time::Delta * multi;
    return timer <= 0;
}

void Skill::OnCreate() {
    if (!MyHero) MyHero = Object().FindInChildren<JHero>();
}

// MyHero and IsHaveStopOnMoving are left as they are.
void Skill::Clear() {
    MySkills.clear();
    Missiles.clear();
    OnFire = false;
    LockTimer = 0;
}

Ref<JEnemy> Skill::GetTarget(float range, bool skipWall) const {
    return NearestShootable(*MyHero, range, [&](const JEnemy&, Vec2 line) {
        return skipWall || IsReachableTarget(line.Normalized(), line.Length());
    });
}

Ref<JEnemy> Skill::GetTargetAppended(float range, bool skipWall) const {
    return NearestShootable(*MyHero, range, [&](const JEnemy& enemy, Vec2 line) {
        if (enemy.IsPhoenix) return false;
        // The ground line is tried only when the body line is blocked. At a distance of 5 the cast
        // covers 4.9.
        if (skipWall || IsReachableTarget(line.Normalized(), line.Length() - LineMargin)) return true;
        const Vec2 groundLine = (enemy.GetPos(true) - MyHero->GetPos()).XY();
        return IsReachableTargetAppended(groundLine.Normalized(), groundLine.Length() - LineMargin);
    });
}

bool Skill::IsReachableTarget(Vec2 dir, float distance) const {
    // Needs a unit dir. The start moves to the edge of the body while the distance stays, so a
    // body size of 0.5 and a distance of 5 end 5.5 from the centre.
    const Vec2 origin = CenterOf(*MyHero) + dir * MyHero->charInfo->GetBodySize();
    return !Physics::CircleCast(
        origin, BodyLineRadius, dir, distance,
        MaskOf(GameConstant::LayerWall, GameConstant::LayerWallForEnemy, GameConstant::LayerWallMissile));
}

// LayerWallForEnemy is not in this mask, so such a wall blocks the body line but not this one.
bool Skill::IsReachableTargetAppended(Vec2 dir, float distance) const {
    return !Physics::CircleCast(MyHero->GetPos().XY(), GroundLineRadius, dir, distance,
                                MaskOf(GameConstant::LayerWall, GameConstant::LayerWallMissile));
}

float Skill::GetCooltime(const std::string& sid) const {
    const SpecialSkillInfo* info = MySkills.TryGet(sid);
    if (!info) return 1;
    // With 3 of 12 seconds left this gives 0.25. The cool time must not be zero.
    return info->timer / info->cooltime;
}

float Skill::GetRemainCooltime(const std::string& sid) const {
    const SpecialSkillInfo* info = MySkills.TryGet(sid);
    return info ? info->timer : 0;
}

void Skill::UpdateLocktime() {
    // Steps once past zero and then rests; EnableToFire accepts zero and below.
    if (LockTimer >= 0) LockTimer -= Time::Delta;
}
