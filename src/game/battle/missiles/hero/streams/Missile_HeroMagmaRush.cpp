/*
 * Strikes with one pause shared by all enemies, and passes the chain's victims on to the streams
 * that a leap fires.
 */
#include "game/battle/missiles/hero/streams/Missile_HeroMagmaRush.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(Missile_HeroMagmaRush, LeapingMissile)

void Missile_HeroMagmaRush::Collide(JObject& obj, int64_t damage) {
    damageTimer.Start(DamagePeriod);
    // Adding a known victim again would count it twice in the chain.
    if (!HasHit(obj)) AddHittedIdxWithChainCount(obj.Idx);
}

void Missile_HeroMagmaRush::AddHittedIdxesWithChainCount(const std::vector<std::string>& targets) {
    Append(HittedIdxes, targets);
    // The count follows the whole list, so a stream with an empty list that is given three earlier
    // victims stands at 3.
    ChainReactionedCount = Count(HittedIdxes);
}

void Missile_HeroMagmaRush::LeapTo(const Ref<JEnemy>& next) {
    CurrentBattle::Play(&JSoundMgr::ThunderBolt);
    for (const auto& heir : FireAgainAt(next).FindAllInChildren<Missile_HeroMagmaRush>(Search::All))
        heir->AddHittedIdxesWithChainCount(ChainSoFar());
}
