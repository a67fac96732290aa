// What the hero's shots share: they pass through enemies, jump on to the next one, bounce, split and strike again, as
// far as their template allows, and lose power with every pass and jump.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/hero/bases/SeekingMissile.h"

class PiercingShot : public SeekingMissile {
public:
    // The bounces, passes and jumps that it has without any skill.
    int ReflectCountBundle = 0, PenetrationCountBundle = 0, MultiHitCountBundle = 0;
    bool LockPenetraion = false;
    bool DecDamageOnMultiHit = true;
    // Halts for a moment after a hit that does not end it.
    bool IsStoppedWithPenetration = false;
    float TimeStoppedWithPenetration = 0.1f;
    // May strike one enemy up to LimitMultiHit times, a period apart.
    bool AllowDamagePeriod = false;
    float DamagePeriod = 0.5f;
    int LimitMultiHit = 0;
    // Fires that launcher at every hit. It must be the SubMissile of this one's launcher, to have a pool.
    bool IsDivision = false;
    Ref<MissileOption> DivisionMissile;
    float DivisionMissilePowerMulti = 1;
    Ref<ParticleSystem> DivisionEffect;

    // Those it has passed through, and those it has jumped on from.
    std::vector<std::string> PassedIdxes, MultiHittedIdxes;
    float MultiSpeed = 1;
    int LimitMaxHit = 0, CurHitCount = 0;

    int PassedCount() const { return int(PassedIdxes.size()); }
    int MultiHitCount() const { return int(MultiHittedIdxes.size()); }
    bool DontRemoveMissile() const { return CurHitCount < LimitMaxHit; }

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override;
    int64_t PrepareCollidePower(const std::string& idx) override;
    void OnSolidContact(const ::Collision& contact) override;
    void CollideBlock(Block& block) override;

protected:
    // A frame of the move state, short of moving and ending. False while it waits to start.
    bool Steer();

    // The steps of a hit
    void CountHit(const JObject& obj);
    void CollideDivision(const JObject& obj);
    bool TryJump(const JObject& from, int allowed);
    bool TryPass(const JObject& obj, int allowed);
    void EndOrHalt(JObject& obj, int64_t damage, bool isStopped);

    // The key of its owner's pool of that template.
    std::string PoolOf(const MissileOption& launcher) const;
    int ScaledPower(float factor) const;

    DamagePeriods PenetrationDic;
    OrderedMap<std::string, int> PenetrationByIdx; // strikes
    RoutineHandle halt;

private:
    float DecayFactor(const std::string& idx) const;
    Routine StopWithPenetration(float duration);
};
