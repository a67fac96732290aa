/*
 * Keeps a beam open until AliveTime, pacing its hits for each enemy: Collide starts the period and
 * Move counts it down. Its Power grows with a counter that lives on the parent.
 */
#include "game/battle/missiles/hero/streams/Missile_HeroLaser.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_HeroLaser, Beam, DamagePeriod, MaxTarget, HasHitBuff, MultiHitBuffPower, HitBuffAliveTime,
          HitBuffLimitCount)

void Missile_HeroLaser::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Beam::Init(target, parent);
    PenetrationDic.Clear();
    AddedBuff = false;
}

void Missile_HeroLaser::Move() {
    if (state.IsFirstFrame()) Open();
    Spin();
    PenetrationDic.CountDown();
    Stretch();
    Linger();
    if (HasReached(AliveTime)) state.ChangeState(MissileState::collision);
}

void Missile_HeroLaser::Open() {
    OrgPos = Position();
    BeginAimed();
    // With a MultiHitBuffPower of 1.5 and a support value of 3, the factor is 0.5 * 3 + 1 = 2.5,
    // so a Power of 100 becomes 250.
    if (HasHitBuff)
        Power = RoundToInt(((MultiHitBuffPower - 1) * float(Parent->SupportMissileValue) + 1) * float(Power));
}

void Missile_HeroLaser::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    PenetrationDic.Set(obj.Idx, DamagePeriod);
    // A beam strengthens itself once a launch at most. If the parent refuses, AddedBuff stays
    // false and the next hit asks again.
    if (AddedBuff || !HasHitBuff || !Parent->ApplyMissileSupportValue(1, HitBuffAliveTime, HitBuffLimitCount)) return;
    Power = RoundToInt(MultiHitBuffPower * float(Power));
    AddedBuff = true;
}
