/*
 * Stays on its owner and, from EraseTime for EraseDuration, sweeps a circle for enemy missiles
 * about ten times a second. Move runs that sweep beside a separate hit window for characters, and
 * Erase decides for each missile found whether it ends.
 */
#include "game/battle/missiles/enemy/areas/Missile_Eraser.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_Eraser, Missile, StartTime, EndTime, EraseTime, EraseDuration, EraseRange, StartFromParentPos,
          OPTIONAL(SpineAnimation))

namespace {

constexpr float ErasePeriod = 0.1f;

} // namespace

void Missile_Eraser::OnCreate() {
    Missile::OnCreate();
    IsEnable = false;
}

void Missile_Eraser::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    IsEnable = RunErase = false;
    EraseTimer = 0;
    // Starts full, so that the first erasing frame sweeps at once.
    ErasePeriodTimer = ErasePeriod;
    ErasedList.clear();
    PlayIdle(SpineAnimation);
}

void Missile_Eraser::Move() {
    if (state.IsFirstFrame()) {
        Begin();
        if (StartFromParentPos) SetPosition(Parent->GetPos(true));
    }
    if (!RunErase && HasReached(EraseTime)) UpdateErasing();
    UpdateHitWindow(StartTime, EndTime);
    SetPosition(Targeting::AimPoint(*Parent));
    EndAtAliveTime();
}

void Missile_Eraser::UpdateErasing() {
    EraseTimer += Time::Delta;
    ErasePeriodTimer += Time::Delta;
    if (ErasePeriodTimer >= ErasePeriod) {
        // One sweep a frame at most, with the rest carried over: a timer at 0.35 sweeps, keeps
        // 0.25 and sweeps again on the next frame.
        ErasePeriodTimer -= ErasePeriod;
        EraseMissile(EraseRange);
    }
    // Set after the sweep, so even an EraseDuration of 0 gets one.
    RunErase = EraseTimer >= EraseDuration;
}

void Missile_Eraser::EraseMissile(float range) {
    const int count = OverlapCircle(Position().XY(), range, Entity::GameConstant::LayerEnemyMissile);
    for (int i = 0; i < count; ++i) {
        if (colliders[i]->Tag() != "missile_enemy") continue;
        const Ref<Missile> missile = colliders[i]->Object().FindInChildren<Missile>();
        // One that went with an earlier missile's launcher is hidden by now.
        if (missile && missile->Object().IsActive()) Erase(*missile);
    }
}

void Missile_Eraser::Erase(Missile& missile) {
    const Ref<MissileOption> launcher = missile.Launcher();
    // ErasedList keeps an Idx that was already erased from being handled again by a later sweep.
    if (missile.IsWallAttribute || (launcher && !launcher->DestroyOnExtraSkill) || Contains(ErasedList, missile.Idx))
        return;
    // This comes before the next test, so a supporter's missile, a melee one or one without a
    // launcher still has its EndBuff called, but is not destroyed here.
    missile.EndBuff();
    if (missile.Parent->IsSupporter || !launcher || launcher->IsMeleeAttack) return;
    // The flag is true only when the owner's current launcher is the one that fired this missile.
    missile.CheckParentAndDestroyForced(missile.Parent->CurMissile == launcher);
    ErasedList.push_back(missile.Idx);
}
