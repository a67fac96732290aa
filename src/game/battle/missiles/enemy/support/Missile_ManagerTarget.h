// An unseen missile that picks distinct enemies near its owner and deals them out to the others of its launcher.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_ManagerTarget : public Missile {
public:
    float Range = 5;
    // Picks so many by itself, without waiting for InitTarget.
    bool MakeTargetSelf = false;
    int SelfTargetCount = 0;
    std::vector<Ref<JEnemy>> Targets;  // still to be dealt, nearest first
    std::vector<std::string> Targeted; // dealt or struck

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void InitTarget(int count);
    // Deals the next one; none when there are no more.
    Ref<JEnemy> GetTarget();
    // The nearest enemy that may be picked, or none.
    Ref<JEnemy> GetTarget(Vec3 basePos, float range, const std::vector<std::string>& excepts, bool skipWall);
    // All that are spoken for.
    std::vector<std::string> GetExceptsTarget() const;
    void AddTargeted(const std::string& idx) { Targeted.push_back(idx); }
    // From its owner.
    bool IsReachableTarget(Vec2 dir, float distance) const;

private:
    void Move() override { EndAtAliveTime(); }
};
