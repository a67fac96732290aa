// A pet's round: it chases its target, goes home to the hero when that fails, and wanders about the hero until it is
// sent to fight again.
#pragma once

#include "game/battle/entities/movement/ChasingMovements.h"
#include "game/battle/entities/movement/WanderingMovements.h"

namespace Entity {

// Gives up when the phase ends without a touch, and at once when there is no way to the target.
class Movement_Pet : public Movement_SmartTracing {
    MovementResult UpdateMovement() override;
};

// These differ only in the sight and range that their pets give them.
using Movement_Pet_Melee = Movement_Pet;
using Movement_Pet_Range = Movement_Pet;

// Its phase lasts until the hero is near.
class Movement_Pet_ToHero : public Movement_SmartTracing {
    MovementResult UpdateMovement() override;
    Vec3 Goal() const override;
};

// Never attacks.
class Movement_Pet_AroundToHero : public Wandering {
public:
    Movement_Pet_AroundToHero() : Wandering({}) {}

private:
    MovementResult UpdateMovement() override;
    void UpdateTargetTouched() override;
    Vec3 Center() const override;
    Vec3 RestingPoint() const override { return Center(); }
};

} // namespace Entity
