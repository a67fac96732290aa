// A character's two reactions to a hit: a knock-back, which pushes its body, and a vibration, which shakes only its
// figure. The heavier it is, the less of either.
#pragma once

#include "engine/scene/Component.h"

class JObject;

class JAction : public Component {
public:
    // What is this heavy cannot be knocked back.
    static constexpr float ImmovableMass = 999;

    // The figure.
    Ref<SceneObject> Target;
    Ref<JObject> Parent;
    // On the physics clock.
    double LatestKnockbackTime = -__builtin_inf();

    void Knockback(Vec3 dir, float duration, float speed, float mass);
    void Vibe(float mass);

private:
    Routine Push(Vec2 dir, float duration, float speed);
    Routine Shake(float mass);
};
