// The battle scene's effects, and the spawners that put loot on the field. All of them come from pools that are made
// with the wave. Most loot is credited when it is spawned, visible or not, and its pickup only shows the gain.
#pragma once

#include "game/battle/effects/EffectPool.h"
#include "game/framework/Singleton.h"

class ItemCostumeResources;
class ItemEquipment;
class ItemGold;
class ItemIngameBonus;
class ItemPetPiece;
class ItemSingleGold;
class JEnemy;

class GameEffect : public Singleton<GameEffect> {
public:
    using Template = Ref<SceneObject>;
    using Parent = Ref<SceneObject>;
    using Items = std::vector<Ref<ItemGold>>;

    Template HitEffect, DyingEffect, DyingEffectHero, DyingEffectBoss, BlockMissileEffect, SpawnEffect, SpawnHeroEffect;
    Template HealEffect, ReviveEffect, TeleportEffect, LevelUpEffect, SkillLevelUpEffect, GetSkillEffect;
    Template GetGoldEffect, VanishGoldEffect, DamageBoxEffect, ControlPointEffect, EliteEffect, ShieldEffect;
    std::vector<Template> InfernoBossAuraEffect, AuraOptionEffect, AuraOptionCastEffect, FuryEffect;

    Template GoldObject, SingleGoldObject, DiaObject, SpecialExpEffect, PotionObject;
    Template SkillStoneObject, MagicPowerStoneObject, MythicStoneObject, ElixirObject;
    Template EventBallObject, EventPetPaperObject, EventBingoCoin;
    Template EquipmentObject, PetPieceObject, CostumeResObject, IngameBonusObject;
    std::vector<Template> StoneObjects, EssenceObjects, EventXmasObjects, EventMagicJewellery, EventMiracle;

    // Effects that play once, at a point or following a parent: GameEffect.cpp
    void MakeHitEffect(float x, float y);
    void MakeDyingEffect(float x, float y, bool isHero, const Parent& parent = {}, bool bFlip = false);
    void MakeBossDyingEffect(float x, float y, bool bFlip = false);
    void MakeBlockMissileEffect(float x, float y);
    void MakeVanishGoldEffect(float x, float y);
    void MakeGetGoldEffect(float x, float y, const Parent& parent);
    void MakeHealEffect(float x, float y, const Parent& parent);
    void MakeReviveEffect(float x, float y, const Parent& parent);
    void MakeTeleportEffect(float x, float y, const Parent& parent);
    void MakeLevelUpEffect(float x, float y, const Parent& parent);
    void MakeGetSkillEffect(float x, float y, const Parent& parent);
    void MakeSkillLevelUpEffect(float x, float y, const Parent& parent);
    void MakeSpawnEffect(float x, float y, const Parent& parent, bool isHero = false);
    // The glint on the hero when it gains something.
    void MakePickUpEffect();

    // Effects that last until their LoopingEnd
    Shared<EffectObject> MakeDamageBoxEffect(float x, float y, const Parent& parent);
    Shared<EffectObject> MakeControlPointEffect(float x, float y, const Parent& parent);
    Shared<EffectObject> MakeFuryEffect(int step, float x, float y, const Parent& parent);
    Shared<EffectObject> MakeInfernoBossAura(int Idx, float x, float y, const Parent& parent);
    Shared<EffectObject> MakeAuraCastOption(int Idx, float x, float y, const Parent& parent);
    Shared<EffectObject> MakeAuraOption(int Idx, float x, float y, const Parent& parent);

    // Marks that live as long as their parent
    Ref<SceneObject> MakeEliteEffect(const Parent& transform) const;
    Ref<SceneObject> MakeShieldEffect(const Parent& transform) const;

    // Counted loot: GameEffectLoot.cpp. An amount is split over `cnt` pickups, `applyMulti` applies the chapter's gold
    // multiplier, and the offsets widen the scatter. MakeGold only returns the total, for the caller to credit.
    int MakeGold(float x, float y, float z, int cnt, int gold, bool applyMulti = true, float adderOffsetX = 0,
                 float adderOffsetY = 0, int oderInLayer = 0);
    Ref<ItemSingleGold> MakeSingleGold(float x, float y, float z, int cnt, int gold, bool isvisible, bool applyMulti,
                                       float adderOffsetX = 0, float adderOffsetY = 0);
    Ref<ItemGold> MakeDia(float x, float y, float z, int dia, float adderOffsetX = 0, float adderOffsetY = 0);
    Items MakeSkillStone(float x, float y, float z, int cnt, int stone, bool toHero, bool applyMulti,
                         float adderOffsetX = 0, float adderOffsetY = 0, int oderInLayer = 0, bool isVisible = true);
    // A negative `idx` stands for any of the five kinds.
    Items MakeStone(float x, float y, float z, int cnt, int stone, int idx, bool toHero, bool applyMulti,
                    float baseMulti = 1, float adderOffsetX = 0, float adderOffsetY = 0, int oderInLayer = 0,
                    bool isvisible = true);
    Items MakeMagicPowerStone(float x, float y, float z, int cnt, int stone, bool applyMulti, float adderOffsetX = 0,
                              float adderOffsetY = 0, bool isvisible = true);
    Items MakeMythicStone(float x, float y, float z, int cnt, float stone, bool applyMulti, float adderOffsetX = 0,
                          float adderOffsetY = 0);
    Items MakeEssence(float x, float y, float z, int cnt, int idx, bool toHero, bool applyMulti, float baseMulti = 1,
                      float adderOffsetX = 0, float adderOffsetY = 0);
    Ref<ItemGold> MakeElixir(float x, float y, float z, int cnt, int stone, bool toHero, bool applyMulti,
                             float adderOffsetX = 0, float adderOffsetY = 0);
    Ref<ItemGold> MakeEventBall(float x, float y, float z, int cnt, int stone, bool toHero, bool applyMulti,
                                float adderOffsetX = 0, float adderOffsetY = 0, bool isvisible = true);
    Ref<ItemGold> MakeEventPetPaper(float x, float y, float z, int cnt, int stone, bool toHero, bool applyMulti,
                                    float adderOffsetX = 0, float adderOffsetY = 0, bool isvisible = true);
    Ref<ItemGold> MakeChristmasOrnament(float x, float y, float z, int cnt, int stone, bool toHero, bool applyMulti,
                                        float adderOffsetX = 0, float adderOffsetY = 0, bool isboss = false);
    Ref<ItemGold> MakeEventMagicJewellery(float x, float y, float z, int cnt, int stone, bool toHero, bool applyMulti,
                                          float adderOffsetX = 0, float adderOffsetY = 0, bool isboss = false);
    Ref<ItemGold> MakeEventBingoCoin(float x, float y, float z, int cnt, bool toHero, bool applyMulti,
                                     float adderOffsetX = 0, float adderOffsetY = 0);

    // Pickups for which the spawner credits nothing: GameEffectPickups.cpp
    Ref<ItemGold> MakeSpecialExp(float x, float y, float z, int specialExp, float adderOffsetX = 0,
                                 float adderOffsetY = 0);
    // Here `idx` counts from 1; there is no pickup for one out of range.
    Ref<ItemGold> MakeMiracleItem(float x, float y, float z, int idx, int dropCount, bool lateToHero, float lateToTime,
                                  bool toHero, float adderOffsetX = 0, float adderOffsetY = 0);
    void MakePotion(float x, float y, float z, bool isvisible = true);
    Ref<ItemCostumeResources> MakeCostume_Res(float x, float y, float z, int eid, bool toHero, float adderOffsetX = 0,
                                              float adderOffsetY = 0);
    Ref<ItemEquipment> MakeEquipment(float x, float y, float z, int eid, int grade);
    Ref<ItemPetPiece> MakePetPiece(float x, float y, float z, int eid, int grade, bool toHero, float adderOffsetX = 0,
                                   float adderOffsetY = 0);
    // A score coin, a skill to learn, and an extra skill that is fired once.
    Ref<ItemIngameBonus> MakeIngameBonus(float x, float y, float z, int score_index, int loop_index,
                                         bool applyMulti = true, float adderOffsetX = 0, float adderOffsetY = 0);
    Ref<ItemIngameBonus> MakeIngameBonusSkill(float x, float y, float z, const std::vector<std::string>& skillList,
                                              bool isChangeSkill, bool applyMulti = true, float adderOffsetX = 0,
                                              float adderOffsetY = 0);
    Ref<ItemIngameBonus> MakeIngameBonusExtraSkill(float x, float y, float z, const Ref<JEnemy>& target,
                                                   const std::string& skillId, bool applyMulti = true,
                                                   float adderOffsetX = 0, float adderOffsetY = 0);

private:
    void OnCreate() override;
};
