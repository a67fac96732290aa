// The main shots that weapons bring. Each adds one thing to the usual one. A launcher that a kind appends must be a
// SubMissile of its own launcher, and a kind whose template names none leaves its effect out.
#pragma once

#include "game/battle/missiles/hero/shots/Missile_HeroWithOption.h"

// These two differ only by their templates.
class Missile_HeroMainSkill_DeathClaw : public Missile_HeroWithOption {};
class Missile_HeroMainSkill_ShootingStar : public Missile_HeroWithOption {};

// Every hit stacks attack speed and critical chance on the hero for a few seconds.
class Missile_HeroMainSkill_DoubleBlade : public Missile_HeroWithOption {
public:
    float AtkSpeedUp = 1, CriRateUp = 1;
    int BuffOverlapLimit = 24;

private:
    void OnStruck(JEnemy& victim) override;
};

// Every so-manyth shot explodes on whatever it hits.
class Missile_HeroMainSkill_FireBall : public Missile_HeroWithOption {
public:
    Ref<MissileOption> AppendedMissile;
    int AppendedMissileFrequency = 4;
    float AppendedMissilePowerMulti = 2;
    bool UseAppnededMissile = false;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

private:
    void OnStruck(JEnemy& victim) override;
};

// Shatters into shards, which come before it in its launcher.
class Missile_HeroMainSkill_IceSpear : public Missile_HeroWithOption {
public:
    std::vector<Ref<Missile>> AppendedMissiles;
    bool DontAddMyIdxToSubMissile = false; // the shards may hit its own victim

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

private:
    void OnStruck(JEnemy& victim) override;
};

// May leave a missile on its victim, which comes before it in its launcher.
class Missile_HeroMainSkill_LightningBolt : public Missile_HeroWithOption {
public:
    Ref<Missile> AppendedMissile;
    int SummonRate = 20; // in percent

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

private:
    void OnStruck(JEnemy& victim) override;
};

// Every so-manyth shot is critical; none at 0.
class Missile_HeroMainSkill_PhoenixRing : public Missile_HeroWithOption {
public:
    int AdderCriFrequency = 2;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
};

// Drops a storm on the enemy nearest to its victim, or else on the victim.
class Missile_HeroMainSkill_ThunderStorm : public Missile_HeroWithOption {
public:
    Ref<MissileOption> AppendedMissile;
    float AppendedMissilePowerMulti = 0.5f;

private:
    void OnStruck(JEnemy& victim) override;
};

// May raise a tempest, which is its launcher's appended special skill.
class Missile_HeroMainSkill_WindSlash : public Missile_HeroWithOption {
public:
    Ref<MissileOption> AppendedMissile; // only kept hidden

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

private:
    void OnStruck(JEnemy& victim) override;
};
