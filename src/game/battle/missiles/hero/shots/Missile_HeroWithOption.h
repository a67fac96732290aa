// The usual main shot. It moves at every physics step, may hit the same enemies again after a bounce, and on every
// so-manyth firing lets its hits fire a further launcher.
#pragma once

#include "game/battle/missiles/hero/bases/OptionShot.h"

class Missile_HeroWithOption : public OptionShot {
public:
    // It must be a SubMissile of this one's launcher, to have a pool.
    Ref<MissileOption> MythicAppendedMissile;
    float MythicAppendedMissileFrequency = 3, MythicAppendedMissilePowerMulti = 1;
    bool MythicAppendedMissileFromPlayer = false; // otherwise it starts at the victim
    bool Movable = false;

    bool UseMythicAppnededMissile() const { return isMythicFiring && IsOriginMissile; }

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;
    void ReflectMissile(Vec2 normal) override;
    void EndBuff() override { halt.Stop(); }

protected:
    // What a kind adds to a hit on a character.
    virtual void OnStruck(JEnemy& victim) {}
    // Whether the hero's count of shots, this one included, is a multiple of that.
    static bool IsEveryNthShot(float frequency);

private:
    void Move() override;
    void OnPhysicsStep() override;

    void FireMythicAt(JEnemy& victim);

    bool isMythicFiring = false;
};
