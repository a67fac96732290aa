// A smaller GameEffect whose pools survive scene loads, for a scene that wants them made only once. It credits no loot.
#pragma once

#include "game/framework/Singleton.h"

class ItemGold;

class GameEffectAllTime : public SingletonAllTime<GameEffectAllTime> {
public:
    using Template = Ref<SceneObject>;
    using Parent = Ref<SceneObject>;

    Template HitEffect, DyingEffect, DyingEffectHero, DyingEffectBoss, BlockMissileEffect, EliteEffect;
    Template SpawnEffect, SpawnHeroEffect, GoldObject, PotionObject;
    std::vector<Template> StoneObjects;

    void Init() {}
    void MakeHitEffect(float x, float y);
    // These two are mirrored unless `bFlip`.
    void MakeDyingEffect(float x, float y, bool isHero, bool bFlip);
    void MakeBossDyingEffect(float x, float y, bool bFlip);
    void MakeBlockMissileEffect(float x, float y);
    void MakeSpawnEffect(float x, float y, const Parent& parent, bool isHero);
    Ref<SceneObject> MakeEliteEffect(const Parent& transform) const;

    int MakeGold(float x, float y, float z, int cnt, int gold, bool applyMulti, float adderOffsetX, float adderOffsetY);
    // A negative `idx` stands for any of the first four kinds.
    std::vector<Ref<ItemGold>> MakeStone(float x, float y, float z, int cnt, int stone, int idx, bool toHero,
                                         bool applyMulti);
    void MakePotion(float x, float y, float z);

private:
    void OnCreate() override;
};
