/*
 * Decides whom a pet goes for and whether it fights, returns to the hero or wanders about him.
 * UpdateTarget calls RefreshTarget at a fixed period, and that sets Target and then picks the
 * movement. NoAttackMoving and LockMovement guard the switches, and JPet::Move reports the arrival
 * that lets a returning pet go on. The remaining methods test whether a line to an enemy is free.
 */
#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/skills/Skills.h"

using Entity::GameConstant;

namespace {

// Farther than this from the hero, a pet comes back before it takes on a new target.
constexpr float LeashLength = 4;
// This is the size of the cast's buffer, so no more hits than this are looked at.
constexpr int MostHitsOnLine = 16;

} // namespace

std::string JPet::KeyOf(MovementType type) {
    if (type == MovementType::return_to_hero) return "to_hero";
    return type == MovementType::around_to_hero ? "around_hero" : EnumName(type);
}

void JPet::BackToHero() {
    // NoAttackMoving is true both on the way back and while wandering, so the repeated calls from
    // RefreshTarget do not start the return over again.
    if (LockMovement || NoAttackMoving) return;
    ChangeMovement(MovementType::return_to_hero, KeyOf(MovementType::return_to_hero));
    NoAttackMoving = true;
}

void JPet::GoToFight() {
    // A pet that is already fighting is left alone, so its movement is not restarted at every
    // refresh.
    if (LockMovement || !NoAttackMoving) return;
    ChangeMovement(Movement, KeyOf(Movement));
    NoAttackMoving = false;
}

void JPet::StartAround() {
    // NoAttackMoving stays true while it wanders, which is what lets GoToFight call it away later.
    if (!LockMovement && NoAttackMoving)
        ChangeMovement(MovementType::around_to_hero, KeyOf(MovementType::around_to_hero));
}

// Only arriving undoes the lock, so a pet that is wandering must be sent on its way too.
void JPet::ComeBackBeforeFighting() {
    if (LockMovement) return;
    // BackToHero would return at once if this were still true. For the same reason the lock is set
    // last, after the movement has changed.
    NoAttackMoving = false;
    BackToHero();
    CallbackDoneBackToHero = {this, [this] { LockMovement = false; }};
    LockMovement = true;
}

bool JPet::LeaderInRange(float range) const {
    // Height is left out, and a distance equal to the range still counts as inside.
    return Distance(Leader->GetPos().XY(), GetPos().XY()) <= range;
}

void JPet::UpdateTarget() {
    if (!ActionStarted) return;
    TargetRefreshTimer += Time::Delta;
    if (TargetRefreshTimer < GameConstant::SummoneTargetRefreshPeriod) return;
    RefreshTarget();
    // What the timer has beyond the period is kept and counts towards the next refresh.
    TargetRefreshTimer -= GameConstant::SummoneTargetRefreshPeriod;
}

bool JPet::HasValidTarget() const {
    return Target && Companionship::IsTargetable(*Target) && !Contains(NoWayTargetList, Target);
}

// It goes for the enemy nearest to the hero, and keeps a target for as long as that is valid.
void JPet::RefreshTarget() {
    // The loop ranks enemies by DistanceFromTarget, so the distances are brought up to date first.
    GameMgr::Instance->UpdateEnemyDistance();
    Companionship::Choice choice;
    for (const Ref<JEnemy>& enemy : GameMgr::Instance->Enemies)
        if (Companionship::IsTargetable(*enemy) && !enemy->IsPhoenix && enemy->DodgeEnemyType != DodgeEnemyType::nondie)
            choice.Consider(enemy, enemy->DistanceFromTarget, [&] { return IsEnableToShotTarget(*enemy); });

    if (!choice.Enemy) {
        // With no enemy to choose, the hero becomes the target, so Target is not left null.
        Target = Leader;
        return BackToHero();
    }
    if (!HasValidTarget()) {
        Target = choice.Enemy;
        // The leash is checked only when a new target is taken. A pet 5 cells from the hero keeps
        // that target but returns first, and a refresh after its arrival can send it to fight.
        if (!LeaderInRange(LeashLength)) return ComeBackBeforeFighting();
    }
    // While the hero keeps running, a pet that is returning or wandering is not sent off to fight.
    if (!Leader->IsRunningContinuously) GoToFight();
}

void JPet::RefreshMissileTarget(float range) {
    MissileTarget = nullptr;
    const int count = OverlapCircle(GetPos().XY(), range, GameConstant::LayerEnemyMissile);
    // The search stops at the first missile with the right tag, which need not be the nearest; if
    // there is none, MissileTarget stays null.
    for (int i = 0; i < count && !MissileTarget; ++i)
        if (colliders[i]->Tag() == "missile_enemy") MissileTarget = colliders[i]->GetComponent<Missile>();
}

bool JPet::IsEnableToShotTarget(const JEnemy& target) const {
    return Companionship::HasClearLine(*this, target, Skills::Instance->MainSkillRange);
}

bool JPet::IsEnableToShotTargetForSkipWall(const JEnemy& target) const {
    return Companionship::HasClearLine(*this, target, Sight);
}

bool JPet::IsEnableToShotTargetForRange(const JEnemy& target) const {
    return FindFirstOnLine(target, Companionship::ShotRadius, Companionship::LineOfFireLayers()) ==
           FindResult::first_Enemey;
}

JPet::FindResult JPet::IsEnableToShotTargetForMelee(const JEnemy& target) const {
    // For melee the pet has to walk there, so ground that cannot be walked on is included and the
    // sweep is as wide as its solid body.
    const LayerMask layers = Companionship::LineOfFireLayers() | MaskOf(GameConstant::LayerNoVisitableGrounded);
    return FindFirstOnLine(target, BodyForMap->Radius, layers);
}

JPet::FindResult JPet::FindFirstOnLine(const JEnemy& target, float radius, LayerMask layers) const {
    const Vec3 from = GetPos(true, true);
    const Vec2 dir = (target.GetPos(true, true) - from).Normalized().XY();
    CastHit hits[MostHitsOnLine];
    // The sweep starts one body size ahead of the pet's position and runs for Sight, however near
    // the target is.
    const int count = Physics::CircleCast(from.XY() + dir * charInfo->GetBodySize(), radius, dir, Sight, layers, hits);

    bool isBehindWall = false;
    // The order of the hits decides. A wall and then an enemy gives first_Wall, an enemy and then
    // a wall gives first_Enemey, and a wall alone gives not_Find. The first enemy hit settles it,
    // even if it is not the target.
    for (const CastHit& hit : std::span(hits, count)) {
        isBehindWall |= hit.Collider->Tag() == "map_collider";
        if (hit.Collider->Layer() == GameConstant::LayerEnemy)
            return isBehindWall ? FindResult::first_Wall : FindResult::first_Enemey;
    }
    return FindResult::not_Find;
}
