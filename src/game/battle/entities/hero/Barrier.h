// The hero's two protections. A barrier absorbs one hit; the phoenix absorbs every hit until its time is up, and goes
// first when both are running.
#pragma once

#include "engine/scene/Component.h"

class JEnemy;

class Barrier : public Component {
public:
    Ref<JEnemy> Parent;
    Ref<SceneObject> ObjBarrier, ObjPhoenix;
    // Seconds left.
    float TimerBarrier = 0, TimerPhoenix = 0;

    // These replace the time that was left.
    void InitBarrier(float duration);
    void InitPhoenix(float duration);
    void DecBarrier();
    // Brings the looks and the character's IsPhoenix in line with the times.
    void Refresh();

private:
    void OnUpdate() override;
};
