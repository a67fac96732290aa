// A standing burst that hurts everyone in it once, whatever walls there are.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Splash : public Missile {
public:
    bool TracingTarget = false;
    int LimitedTargetCount = 0; // 0 is no limit
    // Those whom its maker had hit already. It is the hit list that spares them.
    std::vector<std::string> collided_idxes;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void AddCollidedIdx(const std::string& idx) { collided_idxes.push_back(idx); }
    // Enters the maker's own victim in both lists.
    void Spare(const JObject& obj);

    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

private:
    void Move() override;
};
