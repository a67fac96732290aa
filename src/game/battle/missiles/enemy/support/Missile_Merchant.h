// The zone around the merchant. The hero's touch pauses the battle and opens the shop, once.
#pragma once

#include "game/battle/missiles/Missile.h"

class JPopup_MerchantShop;

class Missile_Merchant : public Missile {
public:
    Ref<JPopup_MerchantShop> ResPopup;

    void Collide(JObject& obj, int64_t damage) override { EnterCollision(); }
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}
    // The merchant leaves.
    void TryToDestroy();

private:
    void Move() override {}
    void Collision() override;
};
