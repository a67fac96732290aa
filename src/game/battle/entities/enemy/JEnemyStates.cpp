// The state machine, and the states in which a character neither attacks nor dies.
#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/effects/EffectPool.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skills.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/options/JOption.h"

using Entity::MovementResult;

namespace {

constexpr float WakingDistance = 3;

// The way out through the portal, which is slower after the last wave.
struct ExitPace {
    float Pull, WalkTime, TeleportDelay, FadeDelay;
};

ExitPace CurrentExitPace() {
    return GameMgr::Instance->CheckFinalWave() ? ExitPace{4, 0.8f, 0.3f, 0.28f} : ExitPace{9, 0.5f, 0.1f, 0.08f};
}

// An entrance can only end in none, a stun cannot be broken by damaged, and death runs one way:
// dying_fire, dying, died, then restart. Disappear also ends in died. States without a case may go
// anywhere.
bool Allows(CharState current, CharState next) {
    using enum CharState;
    switch (current) {
    case appear: return next == none;
    case stun: return next != damaged;
    case dying_fire: return next == dying;
    case dying:
    case disappear: return next == died;
    case died: return next == restart;
    default: return true;
    }
}

// A boss rests for its pattern's delay, a burrower until it has dug in, and anyone else until its timer is over.
bool IsRested(const JEnemy& enemy) {
    const float time = enemy.state.GetStateTime();
    if (enemy.Controller) return time >= enemy.Controller->CurPattern->Delay;
    return enemy.CloakingOnMoving ? enemy.IsCharAniDone() : enemy.Timer.IsTimerOver(time);
}

void PlayRest(JEnemy& enemy, bool restartsDigging) {
    // Digging in is played without a loop because IsRested waits for the animation to end. A
    // character with a controller rests by its pattern's delay and plays the plain idle.
    if (enemy.CloakingOnMoving && !enemy.Controller)
        enemy.SetCharAni(CharAni::idle_c, false, restartsDigging);
    else
        enemy.SetCharAni(CharAni::idle, !enemy.CloakingOnMoving);
}

void MoveOnWhenRested(JEnemy& enemy) {
    if (!IsRested(enemy)) return;
    if (enemy.CloakingOnMoving) enemy.Cloaking(true);
    enemy.ChangeCharState(CharState::move);
}

MovementResult RunBehaviour(JEnemy& enemy) {
    const GameMgr& battle = *GameMgr::Instance;
    // Once the hero is dead the behaviour is not even run.
    if (battle.IsHeroDied) return MovementResult::idle;
    const bool isFirstFrame = enemy.state.IsFirstFrame();
    const MovementResult result = enemy.Controller
                                      ? enemy.Controller->UpdateMovement(isFirstFrame, enemy.CloakingOnMoving)
                                      : enemy.mover->Update(isFirstFrame, enemy.IsFirstMoving);
    // The behaviour has already run for this frame; only its result is replaced. A test map turns
    // every result into idle, while StopEnemySkill suppresses attacks alone.
    const bool isHeldBack = GameMap::Instance->IsTestMap || (battle.StopEnemySkill && result == MovementResult::attack);
    return isHeldBack ? MovementResult::idle : result;
}

void BeginAttack(JEnemy& enemy) {
    const MissileOption& launcher = enemy.SelectedAttack();
    enemy.ChangeCharState(launcher.IsMeleeAttack ? CharState::fire_melee : CharState::fire);
    // The attack begun here was chosen earlier, while resting, so the forced index is kept for a
    // later choice.
    if (!launcher.UseForcedNextAttack) return;
    enemy.IsForcedNextAttack = true;
    enemy.ForcedNextAttackIdx = launcher.ForcedNextAttackIdx;
}

void SwitchMovement(JEnemy& enemy, MovementType type) {
    enemy.Movement = type;
    enemy.InitMovement();
}

// An enemy in around_tracing changes only its own movement; any other sets off the enemies within
// WakingDistance of it.
void Wake(JEnemy& enemy) {
    if (enemy.Movement == MovementType::around_tracing)
        SwitchMovement(enemy, MovementType::tracing_smart);
    else
        GameMgr::Instance->TriggerEnemiesToTracing(enemy.GetPos().XY(), WakingDistance);
}

void ReturnToWandering(JEnemy& ally) {
    // The first of the two that the ally has registered wins. With neither, it keeps its present
    // movement.
    for (const MovementType type : {MovementType::summoner_around, MovementType::summoner_around_freely})
        if (ally.Movements.contains(EnumName(type))) return SwitchMovement(ally, type);
}

// Results without a case leave the character in its present state, so it goes on moving next
// frame.
void React(JEnemy& enemy, MovementResult result) {
    switch (result) {
    case MovementResult::idle: return enemy.ChangeCharState(CharState::none);
    case MovementResult::attack: return BeginAttack(enemy);
    case MovementResult::arrive: return enemy.ChangeCharState(CharState::disappear);
    case MovementResult::trigger: return Wake(enemy);
    case MovementResult::trigger_summoner: return SwitchMovement(enemy, MovementType::summoner_tracing);
    case MovementResult::trigger_rollback: return enemy.ChangeMovement(MovementType::around, "default");
    case MovementResult::summoner_rest: return ReturnToWandering(enemy);
    default: return;
    }
}

void TeleportAway(JEnemy& hero, float delay) {
    if (JOption::Instance && JOption::Instance->Option.damageBox) hero.BodyForMissileObj->instance->SetActive(false);
    const Action<> flash{&hero, [&hero] {
                             // The position is read when the flash goes off, so the effect appears
                             // where the hero is after the delay.
                             const Vec3 at = hero.GetPos(true);
                             GameEffect::Instance->MakeTeleportEffect(at.X, at.Y, hero.Object());
                         }};
    BookingMgr::Instance->Add({nullptr, [flash] { flash(); }}, delay);
    CurrentBattle::Play(&JSoundMgr::HeroDisappear);
}

} // namespace

void JEnemy::StartAction() {
    ActionStarted = true;
    // Sets the state directly, without the check in Allows, so it works from any state.
    state.ChangeState(IsBigBoss() ? CharState::appear : CharState::forced_idle);
}

// A change that Allows refuses is dropped silently; a caller that depends on it must look at the
// state afterwards.
void JEnemy::ChangeCharState(CharState next, bool lockState) {
    if (Allows(state.GetState(), next)) state.ChangeState(next, lockState);
}

// A state without a case does nothing here. One of these is forced_disappear, which ForcedMove
// enters.
void JEnemy::RunState() {
    switch (state.GetState()) {
    case CharState::appear: return Appear();
    case CharState::forced_idle: return ForcedIdle();
    case CharState::stopped: return Stopped();
    case CharState::none: return None();
    case CharState::fire: return Fire();
    case CharState::fire_melee: return Melee();
    case CharState::dash: return Dash();
    case CharState::attack_idle: return AttackIdle();
    case CharState::move: return Move();
    case CharState::stun: return Stun();
    case CharState::damaged: return Damaged();
    case CharState::dying_fire: return Dying_Fire();
    case CharState::dying: return Dying();
    case CharState::died: return Died();
    case CharState::disappear: return Disappear();
    case CharState::restart: return Restart();
    case CharState::transformstart: return TransformStart();
    default: return;
    }
}

void JEnemy::Appear() {
    if (state.IsFirstFrame() && Controller && Controller->appearPattern) {
        const AppearPattern& entrance = *Controller->appearPattern;
        if (!entrance.AppearAni.empty()) SetCharAni(entrance.AppearAni, false);
        if (entrance.AppearParticle) Instantiate(entrance.AppearParticle, Object());
    }
    // The entrance lasts as long as the current animation, and with no appear pattern none is
    // started here.
    if (!IsCharAniDone()) return;
    IsPhoenix = false;
    ChangeCharState(CharState::none);
}

void JEnemy::ForcedIdle() {
    if (state.IsFirstFrame()) {
        SetCharAni(CloakingOnMoving ? CharAni::idle_c : CharAni::idle, !CloakingOnMoving);
        // A burrower is frozen on its digging animation and must be released below before the
        // state ends, or the rest that follows could not play it out.
        if (CloakingOnMoving) spineRenderer->Pause(true);
    }
    if (state.GetStateTime() < Entity::GameConstant::ForcedIdleTime) return;
    if (CloakingOnMoving)
        spineRenderer->Pause(false);
    else if (IsBoss)
        IsFirstMoving = false;
    state.ChangeState(CharState::none);
}

void JEnemy::Stopped() {
    if (state.IsFirstFrame()) SetCharAni(CloakingOnMoving ? CharAni::idle_c : CharAni::idle, !CloakingOnMoving);
}

void JEnemy::None() {
    if (state.IsFirstFrame()) {
        Stop();
        // The attack is picked at the start of the rest, so it is already known when a behaviour
        // later answers with attack.
        DecideNextAttack();
        PlayRest(*this, true);
        // IdleTime goes into the first argument for a static timer and into the second otherwise,
        // with the other left at 0. With a controller the pattern's delay decides and this timer
        // is not read.
        Timer.Set(IsStaticTimer ? IdleTime : 0, IsStaticTimer ? 0 : IdleTime, false);
    }
    MoveOnWhenRested(*this);
}

void JEnemy::AttackIdle() {
    if (state.IsFirstFrame()) {
        DecideNextAttack();
        Stop();
        // An ally that may attack only once gives up its life here, after that attack.
        if (IsSummoner && AttackOnceSummoner) SetHp(0);
        PlayRest(*this, false);
        Timer.Set(AttackIdleTime, 0, false);
    }
    MoveOnWhenRested(*this);
}

void JEnemy::Move() {
    DriveMovement();
    UpdateMovingMissile();
}

MovementResult JEnemy::DriveMovement() {
    // Must come before IsFirstMoving is cleared below, because the mover is handed that flag.
    const MovementResult result = RunBehaviour(*this);
    React(*this, result);
    if (state.IsFirstFrame()) {
        IsFirstMoving = false;
        // Idle and attack lead out of the move state, so starting the walk for them would disturb
        // the next state's animation.
        if (result != MovementResult::idle && result != MovementResult::attack)
            SetCharAni(CloakingOnMoving ? CharAni::move_c : CharAni::move, true);
    }
    return result;
}

void JEnemy::Dash() {
    if (state.IsFirstFrame()) {
        SetCharAni(CharAni::move, true);
        // Without a direction the dash would stand still, so it takes the side the figure faces: a
        // flipped figure goes right.
        if (Dir == Vec2()) Dir = {spineRenderer->IsFlip ? 1.f : -1.f, 0};
    }
    Move(Speed);
    // Dash does not set the timer itself; whoever starts the dash must do it.
    if (!Timer.IsTimerOver(state.GetStateTime())) return;
    Stop();
    state.ChangeState(CharState::none);
}

// Nothing here ends the stun, so the change of state has to come from elsewhere.
void JEnemy::Stun() {
    if (!state.IsFirstFrame()) return;
    Stop();
    SetCharAni(CharAni::idle, true);
}

void JEnemy::Damaged() {
    if (state.IsFirstFrame()) {
        Stop();
        SetCharAni(CharAni::damage, false);
    }
    if (IsCharAniDone()) ChangeCharState(CharState::none);
}

void JEnemy::ForcedMove() {
    if (state.IsFirstFrame()) {
        SetCharAni(CharAni::move, true);
        Stop();
        SetDir((ForcedTargetPos - GetPos(true)).Normalized().XY());
    }
    const ExitPace pace = CurrentExitPace();
    // Each frame covers a share of the distance that is left, so the walk slows as it nears the
    // target: a pull of 9 and a frame of 0.02 s cover 18%. The position is set directly and z is
    // kept.
    body->SetPosition({Lerp(Position().XY(), ForcedTargetPos.XY(), pace.Pull * Time::Delta), body->Position().Z});
    // The walk ends by time, whether or not the target has been reached.
    if (state.GetStateTime() > pace.WalkTime) ChangeCharState(CharState::forced_disappear);
}

void JEnemy::ForcedDisappear() {
    const ExitPace pace = CurrentExitPace();
    if (state.IsFirstFrame()) {
        SetCharAni(CharAni::idle, true);
        if (Skills::Instance) Skills::Instance->OnFire(false);
        Stop();
        if (IsHero()) TeleportAway(*this, pace.TeleportDelay);
        if (IsPet && Aura) Aura->SetEnabled(false);
        SetShadow(false);
    }
    const float time = state.GetStateTime();
    // With a delay of 0.08 the fade starts at 0.96 and reaches 0 at 0.72 s; after the last wave it
    // starts at 0.86 and ends at about 0.85 s. Max keeps the alpha from going negative after that.
    if (time > pace.FadeDelay) spineRenderer->SetAniAlpha(Max(0.f, pace.FadeDelay + 1 - 1.5f * time));
}
