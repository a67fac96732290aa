// The hero's dash: it sends the hero off, strikes each enemy on the way once and lets the hero pass through it.
#pragma once

#include "game/battle/missiles/Missile.h"

class JHero;

class Missile_Dash : public Missile {
public:
    float DashSpeed = 15;

    void Collide(JObject& obj, int64_t damage) override;
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}
    // Ends the dash.
    void EndBuff() override;

private:
    void Move() override;

    JHero& Hero() const;
    void SendHeroOff();
    void Splash(const JEnemy& victim, int64_t damage);

    bool IsUpgradeKnockback = false; // once in this object's life
};
