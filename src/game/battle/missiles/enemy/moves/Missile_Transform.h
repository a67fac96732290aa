// Turns its owner into another enemy, made in advance, who takes over its place, health and status effects.
// The four moves are the three animations and the swap.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Transform : public Missile {
public:
    // When the first animation starts. The second lasts for the difference.
    float TransformStartTime = 0.3f, TransformEndTime = 1.3f;
    std::string TransformStartAnimation, TransformIdleAnimation, TransformEndAnimation;
    std::string TransformEnemyId;
    Ref<JEnemy> TransformTarget;
    // Fired as it begins.
    Ref<MissileOption> FireMissileRes;
    int FireMissilePowerIdx = 1;

    void AddSummonPool(const Ref<JEnemy>& enemy);
    void Summon();

private:
    void Move() override;
    void Move2() override;
    void Move3() override;
    void Move4() override;

    void BeginPhase(const std::string& animation, bool loop);
    // Counts this frame, and tells whether the phase has lasted so long.
    bool PhaseHasLasted(float seconds);
    float DurationOf(const std::string& animation) const;

    float RemainTransformTime = 0; // counts up
};
