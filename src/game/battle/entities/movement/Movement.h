// How a character gets about. Its owner drives it once a frame while in its move state; it steers the owner and answers
// whether to go on, rest or attack. Each such stretch is a phase, which lasts MovementTime and up to a quarter of a
// second more.
#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/entities/movement/MovementResult.h"
#include "game/battle/entities/movement/MovementType.h"
#include "game/battle/entities/movement/Route.h"

class JEnemy;

namespace Entity {

class Movement {
public:
    Ref<JEnemy> Parent;
    float MovementTime = 0;
    // The target counts as touched within this distance.
    float Sight = 0;
    // How far short of the target a path ends, at 10 to a cell. For a teleport, the landing radius in cells.
    int AttackRange = 0;
    // A touch ends the phase at once with an attack.
    bool IsSensitive = false;
    // Every phase ends with an attack.
    bool SliceDaikon = false;
    // A wanderer starts chasing within this distance, if it is above 0.
    float TriggerValue = 0;
    // Seconds between a chaser's searches.
    float Value_1 = 0;
    // A wanderer's radius in cells.
    float Value_2 = 0;
    // What a wanderer stays near.
    Vec3 OrgPos;
    bool TargetWasTouched = false, TargetIsTouching = false;

    // The movement of that type, with its Parent, TriggerValue and OrgPos taken from the owner. In the dimension mode
    // everything but a pet runs straight at its target.
    static Shared<Movement> Create(MovementType type, JEnemy& owner);
    virtual ~Movement() = default;

    // 5% more for each of the owner's IncSpeedCnt.
    float Speed() const;
    void SetSpeed(float value) { speed = value; }

    // `bInit` begins a phase, and `bDoneMoveState` makes that phase end at once.
    MovementResult Update(bool bInit, bool bDoneMoveState);
    virtual void Init();
    virtual void SetMoveTimerFullForced() { timer = MovementTime; }
    // Gives back what it has borrowed. It can be used again afterwards.
    void Destroy() { route.Release(); }

protected:
    virtual MovementResult UpdateMovement() { return MovementResult::idle; }
    virtual float GetDistanceParentTarget() const;
    virtual void UpdateTargetTouched();
    // True while the phase is running.
    bool UpdateMovementTime() const { return timer < MovementTime; }
    bool IsFirstFrame() const { return frame == 1; }
    bool IsProvoked() const { return TargetWasTouched && IsSensitive; }

    MovementResult Walk();
    MovementResult StopWith(MovementResult result);
    // Stops, and attacks if it has reason to.
    MovementResult EndPhase(MovementResult otherwise = MovementResult::idle);
    // The usual end of a frame, after the touch test.
    MovementResult WalkOrEndPhase();

    float timer = 0;
    int frame = 0;
    Route route;

private:
    float speed = 0;
};

} // namespace Entity
