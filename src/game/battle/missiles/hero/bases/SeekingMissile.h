// What the hero's homing kinds share: they pick the nearest enemy that they can still turn towards, and follow it for a
// while. Those that lose their target keep curving gently towards where they last saw it.
#pragma once

#include "game/battle/missiles/Homing.h"
#include "game/battle/missiles/Missile.h"

class SeekingMissile : public Missile, public Homing {
public:
    bool IsGuided = false;
    bool MaxRotationDegreeIncrease = false; // the turn rate grows by a fifth every second
    float CurMaxRotationDegree = 0;
    bool TracingTargetLost = false;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void InitGuided();
    void LostTarget() { TracingTargetLost |= IsGuided; }

    // Whether it is beyond the turning circle. Nobody is while the present target is out of sight, or there is none.
    bool IsEnableGuidedTarget(const JEnemy& enemy) const;
    Ref<JEnemy> GetNearestEnemy() const;
    // Keeps the target, and answers false, when nobody is eligible.
    bool InitGuidedTarget();

protected:
    virtual void UpdateGuided();
    virtual bool SeesThroughWalls() const { return false; }
    virtual bool IsCloseToTarget() const;

    void UpdateGuided_Target();
    void UpdateGuided_Dir() { SetDir(Steered(Dir, CurMaxRotationDegree)); }
    void UpdateGuided_DirLostTarget();
    // Looks at the target if that is due, and turns.
    void Pursue();
    void StopHomingIfDone();
    void UpdateTurnRate();
    bool HasLivingTarget() const;

private:
    bool HasClearSight() const;

    float RotationDegreeChangeTimer = 1; // runs on from one launch to the next
};
