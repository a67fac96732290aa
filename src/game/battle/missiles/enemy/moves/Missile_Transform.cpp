/*
 * Plays three timed animations on the owner and then puts a prepared enemy in its place. The moves
 * run in order, each switching the state to the next, and share one timer that BeginPhase clears
 * and PhaseHasLasted advances. TransformTarget has to be set through AddSummonPool before the last
 * move; without it the owner still disappears, but nobody takes over.
 */
#include "game/battle/missiles/enemy/moves/Missile_Transform.h"

#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/moves/OwnerShots.h"
#include "game/battle/missiles/enemy/support/Reserves.h"
#include "game/figures/SpineRenderer.h"

COMPONENT(Missile_Transform, Missile, TransformStartTime, TransformEndTime, TransformStartAnimation,
          TransformIdleAnimation, TransformEndAnimation, TransformEnemyId, OPTIONAL(FireMissileRes),
          FireMissilePowerIdx)

void Missile_Transform::AddSummonPool(const Ref<JEnemy>& enemy) {
    // An enemy that is already initialised is neither marked nor enlisted again; it only becomes
    // the target.
    if (!enemy->IsInit) {
        enemy->IsTransformed = true;
        Reserves::Enlist(*enemy, /*isAlly=*/false);
    }
    TransformTarget = enemy;
}

void Missile_Transform::Move() {
    if (state.IsFirstFrame()) {
        CheckParentWithStart();
        Parent->ChangeCharState(CharState::transform);
        OwnerShots::FireAloud(*this, FireMissileRes, FireMissilePowerIdx);
    }
    if (state.IsOverTime(TransformStartTime)) BeginPhase(TransformStartAnimation, false);
    // PhaseHasLasted also advances the timer, so it stands behind the start check, which keeps it
    // from counting too early, and ahead of IsCharAniDone, which would otherwise leave frames
    // uncounted.
    if (HasReached(TransformStartTime) && PhaseHasLasted(DurationOf(TransformStartAnimation)) &&
        Parent->IsCharAniDone())
        state.ChangeState(MissileState::move2);
}

void Missile_Transform::Move2() {
    if (state.IsFirstFrame()) BeginPhase(TransformIdleAnimation, true);
    // The idle animation loops, so the phase is ended by time alone: with the defaults 1.3 - 0.3 =
    // 1 second.
    if (PhaseHasLasted(TransformEndTime - TransformStartTime)) state.ChangeState(MissileState::move3);
}

void Missile_Transform::Move3() {
    if (state.IsFirstFrame()) BeginPhase(TransformEndAnimation, false);
    if (PhaseHasLasted(DurationOf(TransformEndAnimation))) state.ChangeState(MissileState::move4);
}

// A sleeper struck down since the last phase began has not started dying yet, and only then are its missiles called
// off. It dies as it is: a heir would take over its zero hit points, which no missile can take from it.
void Missile_Transform::Move4() {
    if (state.IsFirstFrame() && Parent->Hp() > 0) {
        Summon();
        Parent->TransformDisappear();
    }
    if (!Launcher()->EndAction) EndAtAliveTime();
}

void Missile_Transform::BeginPhase(const std::string& animation, bool loop) {
    RemainTransformTime = 0;
    Parent->SetCharAni(animation, loop);
}

bool Missile_Transform::PhaseHasLasted(float seconds) {
    RemainTransformTime += Time::Delta;
    return RemainTransformTime >= seconds;
}

float Missile_Transform::DurationOf(const std::string& animation) const {
    return Parent->spineRenderer->GetSkeleton()->Data().Duration(animation);
}

void Missile_Transform::Summon() {
    if (!TransformTarget) return;
    JEnemy& heir = *TransformTarget;
    Reserves::MatchBossLevel(heir, *Parent);
    heir.TransformChar(Position());
    Reserves::ShowBossAura(heir);
    heir.SetHp(Parent->Hp());
    heir.SetTransformEnemyUI();

    // The heir takes the owner's own Buff object, so that object has to move under the heir's
    // figure and its Parent has to point to the heir.
    heir.Buff = Parent->Buff;
    heir.Buff->Object().SetParent(heir.Figure(), Keep::LocalPlacement);
    heir.Buff->Parent = TransformTarget;
}
