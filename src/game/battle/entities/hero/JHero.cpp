/*
 * Drives the hero frame by frame: the steering is read first, then the handler of the current
 * state runs, and base position, target and missile support are brought up to date last. Steering
 * travels in CurH and CurV, which UpdateKeyInput fills, MoveFixed may turn along a wall and
 * UpdatePos turns into motion. Handlers do their set-up on the first frame of a state and hand
 * over by changing the state. Standing gives way to walking before shooting, and dying runs on a
 * clock until the death is reported to GameMgr.
 */
#include "game/battle/entities/hero/JHero.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/skills/Skills.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/options/JOption.h"

COMPONENT(JHero, JEnemy, AlwaysFire, DashSpeed)

using Entity::GameConstant;

namespace {

// After running this long the hero calls its pets back, and then again at every period.
constexpr float PetRecallTime = 3, PetRecallPeriod = 1;
constexpr float PointerReach = 0.75f;
constexpr float WallProbeRadius = 0.15f, WallProbeLength = 0.7f;
// Both are counted from the start of the dying state: the effect comes at 0.33 s, and the state
// turns to died after 1.5 s, which is when HeroDied is called.
constexpr float DyingEffectTime = 0.33f, DyingTime = 1.5f;

} // namespace

void JHero::OnUpdate() {
    // The handlers use spineRenderer without a check of their own, so nothing may run before it is
    // set.
    if (!spineRenderer) return;
    // This has to come before RunHeroState, whose handlers read CurH and CurV of the same frame.
    UpdateKeyInput();
    RunHeroState();
    state.Update();
    UpdateBasePos();
    UpdateTarget();
    UpdateMissileSupportTime();
}

void JHero::RunHeroState() {
    switch (state.GetState()) {
    case CharState::appear: return Appear();
    case CharState::none: return None();
    case CharState::fire: Fire(); return UpdatePassiveMissileInFire();
    case CharState::move: Move(); return UpdatePassiveMissileInFire();
    case CharState::fire_dummy: return FireDummy();
    case CharState::dash: return Dash();
    case CharState::forced_move: return ForcedMove();
    case CharState::forced_disappear: return ForcedDisappear();
    case CharState::stun: return Stun();
    case CharState::damaged: return Damaged();
    case CharState::dying: return Dying();
    case CharState::died:
        // The state may last for many frames, but the death must be reported once.
        if (state.IsFirstFrame()) GameMgr::Instance->HeroDied(true);
        return;
    default: return;
    }
}

void JHero::StartAction() {
    InitCollisionLayer(false);
    state.ChangeState(CharState::appear);
}

void JHero::ChangeCharState(CharState next, bool lockState) {
    // The abyss's time can run out while the hero is still appearing, and that must end the run too.
    if (next == CharState::dying && state.GetState() == CharState::appear)
        state.ChangeState(next, lockState);
    else
        JEnemy::ChangeCharState(next, lockState);
    if (state.GetState() == CharState::move) JSoundMgr::Instance()->PlayEffectLoopStop();
}

void JHero::SetDir(Vec2 dir) {
    Dir = dir;
    // The horizontal part weighs double here: a dir of (0.6, 0.8) becomes (1.2, 0.8) and,
    // normalized, about (0.83, 0.55).
    RealDir = Vec2(2 * dir.X, dir.Y).Normalized();
    spineRenderer->SetDirection(dir);
}

void JHero::UpdateKeyInput() {
    const Ref<HeroController> controller = HeroController::Instance;
    CurH = controller ? controller->H : 0;
    CurV = controller ? controller->V : 0;
    const bool isSteered = CurH != 0 || CurV != 0;
    controllPointer->SetActive(isSteered);
    if (!isSteered) {
        // One frame without steering starts the count again, so the pets are called back only by
        // an unbroken run.
        IsRunningContinuously = false;
        MovingTimer = 0;
        return;
    }

    MovingTimer += Time::Delta;
    if (MovingTimer >= PetRecallTime) {
        IsRunningContinuously = true;
        // Going back to 3 - 1 = 2 rather than to 0 makes the next recall due after one more
        // second.
        MovingTimer = PetRecallTime - PetRecallPeriod;
        if (Root_Pet::Instance) Root_Pet::Instance->Notify(PetNotiType::back_to_hero);
    }
    // Steering other than zero can only have come from a controller, so the reference is known to
    // be set here.
    const Vec3 deflection = controller->TouchPadStick->Position() - controller->TouchPad->Position();
    controllPointer->SetLocalPosition(deflection.XY() * PointerReach);
}

bool JHero::UpdatePos() {
    IsMoving = CurH != 0 || CurV != 0;
    // Returning before Dir is touched keeps the last direction for a hero that stands still.
    if (!IsMoving) return false;
    // Only the direction of the steering counts, not its strength: (0.3, 0.4) gives a Dir of (0.6,
    // 0.8).
    Dir = Vec2(CurH, CurV).Normalized();
    Move(MoveSpeed());
    spineRenderer->SetDirection(Dir);
    return true;
}

void JHero::MoveFixed() {
    const Vec2 heading = Vec2(CurH, CurV).Normalized();
    if (!TouchedNoVisitable || heading == Vec2()) return;

    // Between two kinds of obstacle there is no one wall to follow.
    CastHit hits[2];
    const LayerMask obstacles = MaskOf(GameConstant::LayerNoVisitable, GameConstant::LayerNoVisitableGrounded);
    // The buffer has room for two hits so that a second obstacle can be told from a single one.
    // With none or two the steering stays as it is.
    if (Physics::CircleCast(Position().XY(), WallProbeRadius, heading, WallProbeLength, obstacles, hits) != 1) return;

    // The normal turned by a quarter runs along the wall, and the sign is chosen to keep to the
    // side steered to. A normal of (0, -1) gives the tangent (1, 0): a heading of (0.6, 0.8)
    // slides to (1, 0), and (-0.6, 0.8) to (-1, 0). A heading straight into the wall has a dot
    // product of 0 and takes the tangent as it is.
    const Vec2 tangent{-hits[0].Normal.Y, hits[0].Normal.X};
    const Vec2 slide = Dot(heading, tangent) >= 0 ? tangent : -tangent;
    CurH = slide.X;
    CurV = slide.Y;
}

void JHero::Appear() {
    if (state.IsFirstFrame()) BeginAppearing();
    // Until the fade has ended the hero stays in this state, and the steps below, among them the
    // release of the controller, wait for it.
    if (!Companionship::FadeIn(*this)) return;
    IsStorable = false;
    ActionStarted = true;
    ChangeCharState(CharState::none);
    HeroController::Instance->Lock = false;
    ApplySpecialStatAfterAppear();
}

void JHero::BeginAppearing() {
    if (!GameMgr::Instance->IsTestMap) ui->SetEnable(true);
    Companionship::BeginAppearing(*this);
    ApplySpecialStatsWithStart();
    if (BodyForMissileObj)
        BodyForMissileObj->instance->SetActive(JOption::Instance && JOption::Instance->Option.damageBox);
    // A shield skill that is already owned is put up again at each appearance; without one the
    // call returns at once.
    ActionFlotingShild();
}

void JHero::None() {
    if (state.IsFirstFrame()) SetCharAni(CharAni::idle, true);
    // Steering is asked first, so a steered hero walks even when it has a target.
    if (UpdatePos())
        ChangeCharState(CharState::move);
    else if (Target)
        ChangeCharState(CharState::fire);
}

void JHero::Move() {
    if (state.IsFirstFrame()) {
        SetCharAni(CharAni::move, true);
        Skills::Instance->OnFire(false);
        JSoundMgr::Instance()->PlayEffectLoop(JSoundMgr::Instance()->HeroMoving, 1);
    }
    // This must precede UpdatePos, which moves by the CurH and CurV that it rewrites.
    MoveFixed();
    if (!UpdatePos()) {
        Stop();
        ChangeCharState(CharState::fire);
    }
    timerFire += Time::Delta;
}

// Plays the attack animation without making a shot, and leaves the state only when steered.
void JHero::FireDummy() {
    if (state.IsFirstFrame()) SetCharAni(CharAni::attack, true);
    if (UpdatePos()) ChangeCharState(CharState::move);
}

void JHero::Dash() {
    if (state.IsFirstFrame()) {
        SetCharAni(CharAni::move, true);
        // A hero without a direction would dash nowhere, so it goes the way its figure faces:
        // right when flipped, otherwise left.
        if (Dir == Vec2()) Dir = {spineRenderer->IsFlip ? 1.f : -1.f, 0};
    }
    Move(DashSpeed);
    timerFire += Time::Delta;
    if (!Timer.IsTimerOver(state.GetStateTime())) return;
    Stop();
    state.ChangeState(CharState::none);
}

void JHero::Damaged() {
    if (state.IsFirstFrame()) {
        Stop();
        SetCharAni(CharAni::damage, false);
        Skills::Instance->OnFire(false);
    }
    if (IsCharAniDone()) ChangeCharState(CharState::none);
    timerFire += Time::Delta;
}

void JHero::Dying() {
    if (state.IsFirstFrame()) {
        const Ref<JSoundMgr> sound = JSoundMgr::Instance();
        sound->PlayEffectLoopStop();
        SetCharAni(CharAni::dying, false);
        Stop();
        Skills::Instance->OnFire(false);
        sound->PlayEffect(sound->HeroDying);
    }
    if (state.IsOverTime(DyingEffectTime)) {
        GameEffect::Instance->MakeDyingEffect(Position().X, Position().Y, true, {}, spineRenderer->IsFlip);
        ui->SetEnable(false);
    }
    if (state.GetStateTime() > DyingTime) ChangeCharState(CharState::died);
}
