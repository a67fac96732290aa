/*
 * Builds the movement for a type and holds the frame step that movements share. Update begins a
 * phase when asked, advances the timer and the frame count, then hands over to the subclass's
 * UpdateMovement, which steers the owner and picks an answer. The touch flags decide whether that
 * answer is an attack, so they have to be refreshed before IsProvoked or EndPhase reads them.
 */
#include "game/battle/entities/movement/Movement.h"

#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/movement/PetMovements.h"
#include "game/battle/flow/GameMgr.h"

namespace Entity {
namespace {

// Keeps enemies that appeared together from moving in step.
constexpr float LongestHeadStart = 0.25f;

Shared<Movement> MakeOfType(MovementType type) {
    using enum MovementType;
    using Manner = Movement_Around::Manner;
    switch (type) {
    case tracing: return MakeShared<Movement_Tracing>();
    case tracing_smart: return MakeShared<Movement_SmartTracing>();
    case around_lazy: return MakeShared<Movement_Around>(Manner{.Lazy = true});
    case around_freely: return MakeShared<Movement_Around>(Manner{.Freely = true});
    case around_teleport: return MakeShared<Movement_AroundTeleport>();
    case tracing_teleport: return MakeShared<Movement_TracingTeleport>();
    case straight: return MakeShared<Movement_Straight>();
    case summoner_tracing: return MakeShared<Movement_Summoner>();
    case summoner_around: return MakeShared<Movement_SummonerAround>(Manner{});
    case summoner_around_freely: return MakeShared<Movement_SummonerAround>(Manner{.Freely = true});
    case skip_wall: return MakeShared<Movement_Pet>();
    case range: return MakeShared<Movement_Pet_Range>();
    case melee: return MakeShared<Movement_Pet_Melee>();
    case around_to_hero: return MakeShared<Movement_Pet_AroundToHero>();
    case return_to_hero: return MakeShared<Movement_Pet_ToHero>();
    // Serves `around`, and also `none`, `tracing_insight` and `around_tracing`, which have no case
    // of their own.
    default: return MakeShared<Movement_Around>(Manner{});
    }
}

} // namespace

Shared<Movement> Movement::Create(MovementType type, JEnemy& owner) {
    const bool runsStraight = !owner.IsPet && GameMgr::Instance && GameMgr::Instance->IsDodgeMode;
    const Shared<Movement> movement = runsStraight ? MakeShared<Movement_SimpleTracing>() : MakeOfType(type);
    movement->Parent = owner;
    movement->TriggerValue = owner.TriggerValue;
    movement->OrgPos = owner.GetPos();
    return movement;
}

float Movement::Speed() const {
    // A speed of 4 with an IncSpeedCnt of 3 gives 4 + 4 * 15 * 0.01 = 4.6.
    return speed + speed * float(Parent->IncSpeedCnt * 5) * 0.01f;
}

MovementResult Movement::Update(bool bInit, bool bDoneMoveState) {
    if (bInit) {
        Init();
        // Must follow Init, which would overwrite the filled timer.
        if (bDoneMoveState) SetMoveTimerFullForced();
    }
    timer += Time::Delta;
    // Init sets it to 0, so the first update of a phase sees 1, as IsFirstFrame expects.
    ++frame;
    return UpdateMovement();
}

void Movement::Init() {
    timer = Random::Range(-LongestHeadStart, 0.f);
    frame = 0;
}

float Movement::GetDistanceParentTarget() const {
    // Infinitely far, so that no finite Sight counts a missing target as touched.
    if (Parent->Target.IsEmpty()) return __builtin_inff();
    return Distance(Parent->GetPos().XY(), Parent->Target->GetPos().XY());
}

void Movement::UpdateTargetTouched() {
    TargetIsTouching = GetDistanceParentTarget() <= Sight;
    // Stays set once the target has been touched, even after it leaves; Init does not clear it.
    TargetWasTouched |= TargetIsTouching;
}

MovementResult Movement::Walk() {
    Parent->Move(Speed());
    return MovementResult::moving;
}

MovementResult Movement::StopWith(MovementResult result) {
    Parent->Stop();
    return result;
}

MovementResult Movement::EndPhase(MovementResult otherwise) {
    // Asks whether the target is touched now; an earlier touch is not enough.
    return StopWith(SliceDaikon || TargetIsTouching ? MovementResult::attack : otherwise);
}

MovementResult Movement::WalkOrEndPhase() {
    if (IsProvoked()) return StopWith(MovementResult::attack);
    return UpdateMovementTime() ? Walk() : EndPhase();
}

} // namespace Entity
