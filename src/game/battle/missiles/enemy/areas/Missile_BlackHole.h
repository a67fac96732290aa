// An area that drags to its centre those who were near when it opened. The great bosses do not budge.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_BlackHole : public Missile {
public:
    float Range = 3, PullSpeed = 2;
    float StartTime = 0.1f, EndTime = 2;
    bool StartFromParentPos = false;
    bool TargetReverse = false; // pulls its owner's side
    Ref<Skeleton> SpineAnimation;
    Ref<Missile> SubMissile;
    float SubMissileFireTime = 1;
    std::vector<Ref<JEnemy>> Targets;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    std::vector<Ref<JEnemy>> GetTargets(float range);
    int GetTargetLayer() const;

private:
    void OnCreate() override;
    void Move() override;

    void UpdateWindow();
    void Pull();

    bool hasReleasedSubMissile = false;
};
