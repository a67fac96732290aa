/*
 * Limits a breath to its first few victims, and hands the chain's hit list on when it leaps.
 */
#include "game/battle/missiles/hero/streams/Missile_HeroFireBreath.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/battle/missiles/enemy/areas/Missile_Animation.h"

COMPONENT(Missile_HeroFireBreath, LeapingMissile, PenetrationCountBundle, LockPenetration)

bool Missile_HeroFireBreath::IsCollidable(const JObject& obj) const {
    // With a PenetrationCountBundle of 2, three enemies can be listed; a fourth is then refused,
    // while the three are admitted again after each period.
    const int mostVictims = LockPenetration ? 1 : PenetrationCountBundle + 1;
    return (HasHit(obj) || Count(HittedIdxes) < mostVictims) && !PenetrationDic.IsRunning(obj.Idx) && CanHit();
}

void Missile_HeroFireBreath::LeapTo(const Ref<JEnemy>& next) {
    for (const Ref<Missile_Animation>& heir : FireAgainAt(next).FindAllInChildren<Missile_Animation>())
        heir->AddHittedIdxesWithChainCount(ChainSoFar());
}
