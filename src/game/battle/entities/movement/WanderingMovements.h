// The movements that pick a free cell at random, and walk or jump there.
#pragma once

#include "game/battle/entities/movement/Movement.h"

#include <optional>
#include <vector>

namespace Entity {

// Walks from one cell to another within Value_2 cells of a centre; without a radius it stands still.
class Wandering : public Movement {
public:
    struct Manner {
        // It picks only one destination a phase.
        bool Lazy = false;
        // The centre is wherever it stands, not OrgPos.
        bool Freely = false;
    };

    explicit Wandering(Manner manner) : manner(manner) {}

protected:
    virtual Vec3 Center() const;
    virtual std::optional<Vec3> PickDestination();
    // What it steers at, without turning, when it has nowhere to go.
    virtual Vec3 RestingPoint() const;

    // Steers for one frame and runs the touch test.
    void Wander();
    bool HasTrigger() const { return TriggerValue > 0; }
    bool IsTriggered() const { return HasTrigger() && TriggerValue >= GetDistanceParentTarget(); }
    MovementResult WalkUnlessRooted() { return Value_2 > 0 ? Walk() : MovementResult::moving; }

private:
    void SetNextTargetPos();
    void RefreshTarget();

    Manner manner;
};

// An enemy's wandering. A flyer crosses pits and walls but does not land on them.
class Movement_Around : public Wandering {
public:
    using Wandering::Wandering;

    // The phases in which it holds an attack back are shorter.
    float ForcedMovementTime() const { return MovementTime / float(suppressAttackCount + 1); }

private:
    MovementResult UpdateMovement() override;
    std::optional<Vec3> PickDestination() override;
    MovementResult AttackUnlessOutOfReach();

    int suppressAttackCount = 0;
};

// A summoned ally's wandering, on the lookout for enemies.
class Movement_SummonerAround : public Wandering {
public:
    using Wandering::Wandering;

private:
    MovementResult UpdateMovement() override;
    void UpdateTargetTouched() override;
};

// Waits out the phase, even the first, and then jumps.
class Teleporting : public Movement {
public:
    void SetMoveTimerFullForced() override {}

protected:
    // Picks where to land; it stays where it is when there is no such place.
    void ChooseLanding(const std::vector<Vec3>& candidates);

    std::vector<Vec3> worldPosCandidates;
    std::optional<Vec3> curTargetPos;
};

// Lands within Value_2 cells of OrgPos, on a point chosen as the phase begins. The points are those of its first phase
// for the rest of its life.
class Movement_AroundTeleport : public Teleporting {
    MovementResult UpdateMovement() override;

    bool hasCandidates = false;
};

// Lands within AttackRange cells of where the target is at the end of the phase.
class Movement_TracingTeleport : public Teleporting {
    MovementResult UpdateMovement() override;
};

} // namespace Entity
