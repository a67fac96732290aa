// The movements that head for something: the target, or the way out of the map.
#pragma once

#include "game/battle/entities/movement/Movement.h"

namespace Entity {

// Charges at where the target stood when the phase began.
class Movement_Tracing : public Movement {
    MovementResult UpdateMovement() override;
};

// Runs straight at the target, and aims again every Value_1 seconds and on arrival.
class Movement_SimpleTracing : public Movement {
public:
    void Init() override;

private:
    MovementResult UpdateMovement() override;

    float updateTime = 0;
};

// Follows a path to the target, and searches again every Value_1 seconds and at the path's end.
class Movement_SmartTracing : public Movement {
public:
    void Init() override;

protected:
    MovementResult UpdateMovement() override;
    virtual Vec3 Goal() const;
    // Steers for one frame. With `searchesNow` it does not wait for the next search to fall due.
    void FollowPath(bool searchesNow);

private:
    bool UpdateRetarget();
    void InitTarget();

    float updateTime = 0;
};

// A summoned ally's chase after the nearest enemy.
class Movement_Summoner : public Movement_SmartTracing {
    MovementResult UpdateMovement() override;
};

// Walks to the nearest exit, and never attacks.
class Movement_Straight : public Movement {
    MovementResult UpdateMovement() override;
    void RefreshTarget();
};

} // namespace Entity
