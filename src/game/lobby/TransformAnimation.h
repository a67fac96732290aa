// Makes its object react, with a shake around where it stands or a bounce in size. Starting either cuts short whatever
// was running.
#pragma once

#include "engine/scene/Component.h"

class TransformAnimation : public Component {
public:
    float _time = 0.2f;
    float _distance = 0.1f;        // in the world
    float _delayBetweenShakes = 0; // 0 for one jolt a frame
    float _maxScale = 1.2f;
    float _scaleOffSet = 0.1f; // how near a scale counts as reached

    void Begin() { Begin(_time); }
    void Begin(float time);
    // The last bounce of a series is a little higher.
    void BeginBounce(bool isLast);

private:
    Routine Shake(float time);
    Routine Bounce(bool isLast);
    void SetScale(float scale);
    void ApproachScale(float target);

    Vec3 _startPos;
};
