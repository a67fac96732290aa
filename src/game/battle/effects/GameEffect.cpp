/*
 * Holds the templates of battle effects and pickups, readies their pools when created, and shows
 * effects on request. Brief effects go through PlayOnce and return nothing. Lasting ones go
 * through Show, which hands the caller a record to end later, while the elite and shield effects
 * are plain copies outside the pools. Hits, blocked missiles and ordinary deaths are also skipped
 * while GameMgr has effects stopped.
 */
#include "game/battle/effects/GameEffect.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/Spawning.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/figures/SpineRenderer.h"

COMPONENT(GameEffect, Component, HitEffect, DyingEffect, DyingEffectHero, DyingEffectBoss, BlockMissileEffect,
          SpawnEffect, SpawnHeroEffect, HealEffect, ReviveEffect, TeleportEffect, LevelUpEffect, SkillLevelUpEffect,
          GetSkillEffect, GetGoldEffect, VanishGoldEffect, DamageBoxEffect, ControlPointEffect, EliteEffect,
          ShieldEffect, InfernoBossAuraEffect, AuraOptionEffect, AuraOptionCastEffect, FuryEffect, GoldObject,
          SingleGoldObject, DiaObject, SpecialExpEffect, PotionObject, SkillStoneObject, MagicPowerStoneObject,
          MythicStoneObject, ElixirObject, EventBallObject, EventPetPaperObject, EventBingoCoin, EquipmentObject,
          PetPieceObject, CostumeResObject, IngameBonusObject, StoneObjects, EssenceObjects, EventXmasObjects,
          EventMagicJewellery, EventMiracle)

using namespace Spawning;

namespace {

// Without a GameMgr effects count as running, so they can also be shown where no battle is set up.
bool AreEffectsStopped() {
    return GameMgr::Instance && GameMgr::Instance->StopGameEffect;
}

} // namespace

void GameEffect::OnCreate() {
    // This override hides the singleton's own OnCreate, so it has to be called explicitly.
    Singleton::OnCreate();
    // Each number is how many copies of a template are readied: 200 gold pieces, but a single
    // dying hero. A pool whose copies are all out hands them out again in turn, so too low a count
    // takes effects away while they still play. EliteEffect and ShieldEffect are missing because
    // they are never pooled.
    MakePools(*this, {{HitEffect, 60},          {DyingEffect, 30},        {DyingEffectHero, 1},
                      {DyingEffectBoss, 6},     {BlockMissileEffect, 60}, {HealEffect, 60},
                      {ReviveEffect, 3},        {TeleportEffect, 1},      {LevelUpEffect, 3},
                      {SkillLevelUpEffect, 2},  {GetSkillEffect, 2},      {SpawnEffect, 30},
                      {SpawnHeroEffect, 12},    {GoldObject, 200},        {SpecialExpEffect, 50},
                      {SingleGoldObject, 50},   {DiaObject, 3},           {GetGoldEffect, 1},
                      {VanishGoldEffect, 5},    {SkillStoneObject, 5},    {MagicPowerStoneObject, 5},
                      {MythicStoneObject, 5},   {EventBallObject, 5},     {ElixirObject, 5},
                      {EventPetPaperObject, 5}, {EventBingoCoin, 5},      {EquipmentObject, 4},
                      {PetPieceObject, 10},     {CostumeResObject, 10},   {IngameBonusObject, 30},
                      {PotionObject, 3}});
    // From here on most calls pass a whole list of templates with one count, instead of a count
    // beside each template.
    MakePools(*this, StoneObjects, 61);
    MakePools(*this, EventXmasObjects, 10);
    MakePools(*this, EventMagicJewellery, 10);
    MakePools(*this, EventMiracle, 10);
    MakePools(*this, EssenceObjects, 21);
    MakePools(*this, InfernoBossAuraEffect, 4);
    MakePools(*this, AuraOptionEffect, 20);
    MakePools(*this, AuraOptionCastEffect, 2);
    MakePools(*this, {{DamageBoxEffect, 1}, {ControlPointEffect, 1}});
    MakePools(*this, FuryEffect, 2);
}

void GameEffect::MakeHitEffect(float x, float y) {
    if (!AreEffectsStopped()) PlayOnce(*this, HitEffect, {x, y});
}

// The parent and the last flag are accepted but ignored: the effect is placed by position alone
// and not hung under the one who dies.
void GameEffect::MakeDyingEffect(float x, float y, bool isHero, const Parent&, bool) {
    if (!AreEffectsStopped()) PlayOnce(*this, isHero ? DyingEffectHero : DyingEffect, {x, y});
}

// Unlike an ordinary death, a boss's is shown even while effects are stopped.
void GameEffect::MakeBossDyingEffect(float x, float y, bool) {
    PlayOnce(*this, DyingEffectBoss, {x, y});
}

void GameEffect::MakeBlockMissileEffect(float x, float y) {
    if (!AreEffectsStopped()) PlayOnce(*this, BlockMissileEffect, {x, y});
}

void GameEffect::MakeVanishGoldEffect(float x, float y) {
    PlayOnce(*this, VanishGoldEffect, {x, y});
}

// This and the parented effects below do not check whether effects are stopped, so a caller that
// wants them silent has to check for itself.
void GameEffect::MakeGetGoldEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, GetGoldEffect, {x, y}, parent);
}

void GameEffect::MakeHealEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, HealEffect, {x, y}, parent);
}

void GameEffect::MakeReviveEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, ReviveEffect, {x, y}, parent);
}

void GameEffect::MakeTeleportEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, TeleportEffect, {x, y}, parent);
}

void GameEffect::MakeLevelUpEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, LevelUpEffect, {x, y}, parent);
}

void GameEffect::MakeGetSkillEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, GetSkillEffect, {x, y}, parent);
}

void GameEffect::MakeSkillLevelUpEffect(float x, float y, const Parent& parent) {
    PlayOnce(*this, SkillLevelUpEffect, {x, y}, parent);
}

// Heroes have a template and pool of their own, so a crowd of spawning enemies cannot use up their
// copies.
void GameEffect::MakeSpawnEffect(float x, float y, const Parent& parent, bool isHero) {
    PlayOnce(*this, isHero ? SpawnHeroEffect : SpawnEffect, {x, y}, parent);
}

void GameEffect::MakePickUpEffect() {
    // GameMgr must exist by now; only the hero may be missing, and then nothing is shown.
    const Ref<JHero> hero = GameMgr::Instance->Hero;
    if (!hero) return;
    const Vec3 position = hero->GetPos(true);
    // The effect hangs under the hero's figure, so it follows the hero while it plays. The depth
    // from GetPos is dropped.
    MakeGetGoldEffect(position.X, position.Y, hero->spineRenderer->Object());
}

// The caller receives the record and is the one to end it, with LoopingEnd, since no duration is
// given here.
Shared<EffectObject> GameEffect::MakeDamageBoxEffect(float x, float y, const Parent& parent) {
    return Show(DamageBoxEffect, {x, y}, parent);
}

Shared<EffectObject> GameEffect::MakeControlPointEffect(float x, float y, const Parent& parent) {
    return Show(ControlPointEffect, {x, y}, parent);
}

Shared<EffectObject> GameEffect::MakeFuryEffect(int step, float x, float y, const Parent& parent) {
    // `step` picks the template from the list, so each step can look different. The makers below
    // use `Idx` in the same way.
    return Show(At(FuryEffect, step), {x, y}, parent);
}

Shared<EffectObject> GameEffect::MakeInfernoBossAura(int Idx, float x, float y, const Parent& parent) {
    return Show(At(InfernoBossAuraEffect, Idx), {x, y}, parent);
}

Shared<EffectObject> GameEffect::MakeAuraCastOption(int Idx, float x, float y, const Parent& parent) {
    return Show(At(AuraOptionCastEffect, Idx), {x, y}, parent);
}

Shared<EffectObject> GameEffect::MakeAuraOption(int Idx, float x, float y, const Parent& parent) {
    const Shared<EffectObject> effect = Show(At(AuraOptionEffect, Idx), {x, y}, parent);
    // Done after Show has placed the effect, so it ends up at its parent's origin whatever x and y
    // were.
    effect->instance->SetLocalPosition({});
    return effect;
}

Ref<SceneObject> GameEffect::MakeEliteEffect(const Parent& transform) const {
    // A fresh copy is made on each call and belongs to no pool. It goes when its parent does, or
    // when the caller destroys it.
    return Instantiate(EliteEffect, transform);
}

Ref<SceneObject> GameEffect::MakeShieldEffect(const Parent& transform) const {
    // Like the elite effect, this is a plain scene object with no record, so LoopingEnd does not
    // apply to it.
    return Instantiate(ShieldEffect, transform);
}
