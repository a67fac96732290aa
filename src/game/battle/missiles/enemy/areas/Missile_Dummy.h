// A further hit area of its ParentMissile, whose hits count as that one's.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Dummy : public Missile {
public:
    bool IsCollidable(const JObject& obj) const override { return ParentMissile->IsCollidable(obj); }
    int64_t PrepareCollidePower(const std::string& idx) override { return ParentMissile->PrepareCollidePower(idx); }
    void Collide(JObject& obj, int64_t damage) override { ParentMissile->Collide(obj, damage); }
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

private:
    void Move() override;
};
