/*
 * Plays one-shot battle effects and drops gold, stones and potions, all from pools that OnCreate
 * makes. Effects go through PlayOnce, which borrows an object and starts the wait for its end,
 * while pickups go through the drop functions of Spawning. The amount of a drop is settled here
 * first and then shared out over the pickups.
 */
#include "game/battle/effects/GameEffectAllTime.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/Spawning.h"

COMPONENT(GameEffectAllTime, Component, HitEffect, DyingEffect, DyingEffectHero, DyingEffectBoss, BlockMissileEffect,
          EliteEffect, SpawnEffect, SpawnHeroEffect, GoldObject, PotionObject, StoneObjects)

using namespace Spawning;

namespace {

constexpr int RandomStoneKinds = 4;

void Face(const Shared<EffectObject>& effect, bool bFlip) {
    // The sign is set from the absolute value because a pooled object can still carry the sign of
    // its last use. Without bFlip a scale of -2 stays -2, where a plain negation would turn the
    // object over at each reuse.
    Vec3 scale = effect->instance->LocalScale();
    scale.X = bFlip ? Abs(scale.X) : -Abs(scale.X);
    effect->instance->SetLocalScale(scale);
}

} // namespace

void GameEffectAllTime::OnCreate() {
    SingletonAllTime::OnCreate();
    MakePools(*this, {{HitEffect, 60},
                      {DyingEffect, 30},
                      {DyingEffectHero, 1},
                      {DyingEffectBoss, 6},
                      {BlockMissileEffect, 60},
                      {SpawnEffect, 20},
                      {SpawnHeroEffect, 12},
                      {GoldObject, 100},
                      {PotionObject, 3}});
    // Each stone kind gets a pool of 21 to itself. EliteEffect has no pool, since MakeEliteEffect
    // instantiates a new copy on each call.
    MakePools(*this, StoneObjects, 21);
}

void GameEffectAllTime::MakeHitEffect(float x, float y) {
    PlayOnce(*this, HitEffect, {x, y});
}

void GameEffectAllTime::MakeDyingEffect(float x, float y, bool isHero, bool bFlip) {
    Face(PlayOnce(*this, isHero ? DyingEffectHero : DyingEffect, {x, y}), bFlip);
}

void GameEffectAllTime::MakeBossDyingEffect(float x, float y, bool bFlip) {
    Face(PlayOnce(*this, DyingEffectBoss, {x, y}), bFlip);
}

void GameEffectAllTime::MakeBlockMissileEffect(float x, float y) {
    PlayOnce(*this, BlockMissileEffect, {x, y});
}

void GameEffectAllTime::MakeSpawnEffect(float x, float y, const Parent& parent, bool isHero) {
    PlayOnce(*this, isHero ? SpawnHeroEffect : SpawnEffect, {x, y}, parent);
}

Ref<SceneObject> GameEffectAllTime::MakeEliteEffect(const Parent& transform) const {
    return Instantiate(EliteEffect, transform);
}

int GameEffectAllTime::MakeGold(float x, float y, float z, int cnt, int gold, bool applyMulti, float adderOffsetX,
                                float adderOffsetY) {
    const int total = Multiplied(gold, applyMulti);
    DropSplit(GoldObject, {{x, y, z}, {adderOffsetX, adderOffsetY}}, cnt, total);
    return total;
}

std::vector<Ref<ItemGold>> GameEffectAllTime::MakeStone(float x, float y, float z, int cnt, int stone, int idx,
                                                        bool toHero, bool applyMulti) {
    // The random factor counts only with applyMulti: 100 stones at a multiplier of 2 and a draw of
    // 0.75 make 150, while without applyMulti the total stays 100.
    const int total = Multiplied(stone, applyMulti, Random::Range(0.5f, 1.f));
    const int kind = idx >= 0 ? idx : Random::Range(0, RandomStoneKinds);
    return DropSplit(At(StoneObjects, kind), {{x, y, z}}, cnt, total, {.AutoToHero = toHero, .IsStone = true});
}

void GameEffectAllTime::MakePotion(float x, float y, float) {
    DropPotion(PotionObject, {x, y});
}
