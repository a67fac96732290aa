// A stream from the hero that can release its child on time, and fire its own launcher once more at a further enemy.
#pragma once

#include "game/battle/missiles/hero/bases/WindowedMissile.h"

class LeapingMissile : public WindowedMissile {
public:
    float ChildMissileTime = 0;
    bool ChainReaction = false;
    float ChainRange = 0, ChainReactionCheckTime = 0;
    int MaxChainReactionCount = 5, ChainReactionedCount = 0;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    // The nearest enemy to leap to, or none.
    Ref<JEnemy> GetTarget(float range);

protected:
    void Move() override;
    virtual void LeapTo(const Ref<JEnemy>& next) {}

    // The object of the new launcher.
    SceneObject& FireAgainAt(const Ref<JEnemy>& next);
    // Its victims and its target.
    std::vector<std::string> ChainSoFar() const;

private:
    void UpdateLeap();

    bool RunChildMissile = false, RunChainReaction = false;
};
