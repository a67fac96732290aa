/*
 * Spawns the pickups whose gain isn't credited by the spawner. Plain items are taken from their
 * pool, initialised and then placed, usually with a scatter around the drop point. The in-game
 * bonuses share one template and go through TakeBonus, which ties a grant to the pickup; the grant
 * runs when the pickup is taken and reads the coin index or skill id from it then. That is why the
 * spawners can fill in a bonus after TakeBonus has returned.
 */
#include "game/battle/effects/GameEffect.h"

#include "base/math/Numeric.h"
#include "game/battle/effects/Spawning.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/hud/world/UI_DamagePool.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/loot/ItemCostumeResources.h"
#include "game/battle/loot/ItemGold.h"
#include "game/battle/loot/ItemIngameBonus.h"
#include "game/battle/loot/ItemPetPiece.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"

using namespace Spawning;

namespace {

void PlayDropSound() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->DropEquipment);
}

// Its result is passed to equipment and pet pieces as their last Init argument; for equipment that
// is the ishide flag.
bool IsDimension() {
    return BattleDataMgr::Instance->CurBattleType == BattleType::dodge;
}

// `grant` is given the pickup when it is taken.
template <class Grant>
Ref<ItemIngameBonus> TakeBonus(const Template& source, Vec3 point, Grant grant) {
    PlayDropSound();
    const Shared<EffectObject> pooled = Show(source, point.XY());
    const Ref<ItemIngameBonus> bonus = PreparePickup(pooled, point).As<ItemIngameBonus>();
    bonus->effect = pooled;
    // This replaces the callback that PreparePickup has set, so it must also return the object to
    // the pool, or the pool would not get it back. The grant runs first, while the pickup still
    // holds its own data.
    bonus->callback = {bonus, [self = bonus.Get(), grant] {
                           grant(*self);
                           self->effect->ReturnToPool();
                       }};
    return bonus;
}

void GrantCoin(const ItemIngameBonus& bonus) {
    constexpr Vec3 offset = Entity::GameConstant::DamageFontOffset;
    const int64_t coin = BossBattleData::Instance->GetBonusCoinByIndex(bonus.Index);
    // The coin is recorded before the check below, so it counts even when the hero has no bar or
    // there is no damage pool to show the number.
    BossBattleData::Instance->GetBonusCoinList.push_back(coin);
    if (const Ref<UI_Enemy> bar = GameMgr::Instance->Hero->ui; bar && UI_DamagePool::Instance)
        UI_DamagePool::Instance->RunBonusCoin(coin, offset.X, offset.Y, offset.Z, bar->Object());
}

void GrantSkill(const ItemIngameBonus& bonus) {
    // The skill's pool is set up before the skill is added, so it is there by the time the hero
    // can use the skill.
    Skills::Instance->MyHero->InitPoolImmediately(bonus.Sid);
    Skills::Instance->AddSkill(bonus.Sid);
    GameMgr::Instance->Hero->ActionWithAddSKill(bonus.Sid);
}

} // namespace

Ref<ItemGold> GameEffect::MakeSpecialExp(float x, float y, float z, int specialExp, float adderOffsetX,
                                         float adderOffsetY) {
    const Ref<ItemGold> item = DropCounted(SpecialExpEffect, {{x, y, z}, {adderOffsetX, adderOffsetY}}, specialExp);
    // Set after DropCounted, because Manner is not given this flag here.
    item->ToGround = true;
    return item;
}

Ref<ItemGold> GameEffect::MakeMiracleItem(float x, float y, float z, int idx, int, bool lateToHero, float lateToTime,
                                          bool toHero, float adderOffsetX, float adderOffsetY) {
    PlayDropSound();
    // Callers count from 1 and the list from 0: idx 1 takes the first template, while idx 0
    // becomes -1 and gives null. The drop sound has already played by then.
    const int kind = idx - 1;
    if (!IsIndexOf(EventMiracle, kind)) return nullptr;
    // The amount handed to the pickup is the kind and not a count; the dropCount of the caller has
    // no effect.
    const Ref<ItemGold> item = DropCounted(EventMiracle[kind], {{x, y, z}, {adderOffsetX, adderOffsetY}}, kind,
                                           {.IsBox = toHero, .AutoToHero = toHero}, WideScatter);
    if (lateToHero) item->StartSetToHero(lateToTime);
    return item;
}

// A hidden potion is counted at once, since there will be no pickup to take. The height is not
// used in either case.
void GameEffect::MakePotion(float x, float y, float, bool isvisible) {
    if (isvisible)
        DropPotion(PotionObject, {x, y});
    else
        ItemGold::CountPotion();
}

Ref<ItemCostumeResources> GameEffect::MakeCostume_Res(float x, float y, float z, int eid, bool toHero,
                                                      float adderOffsetX, float adderOffsetY) {
    PlayDropSound();
    const Spot spot{{x, y, z}, {adderOffsetX, adderOffsetY}};
    const Ref<ItemCostumeResources> item = TakePickup<ItemCostumeResources>(CostumeResObject, spot.Point);
    item->Init(eid, toHero);
    item->AutoToHero = toHero;
    // The item was taken at the exact point; this second placement applies the scatter, which is
    // wider than the default and grows with the offsets.
    item->PlaceAt(spot.Scattered(WideScatter));
    return item;
}

Ref<ItemEquipment> GameEffect::MakeEquipment(float x, float y, float z, int eid, int grade) {
    PlayDropSound();
    return DropEquipment(EquipmentObject, {x, y, z}, eid, grade, IsDimension());
}

Ref<ItemPetPiece> GameEffect::MakePetPiece(float x, float y, float z, int eid, int grade, bool toHero,
                                           float adderOffsetX, float adderOffsetY) {
    PlayDropSound();
    const Spot spot{{x, y, z}, {adderOffsetX, adderOffsetY}};
    const Ref<ItemPetPiece> item = TakePickup<ItemPetPiece>(PetPieceObject, spot.Point);
    item->Init(eid, grade, toHero, IsDimension());
    item->AutoToHero = toHero;
    item->PlaceAt(spot.Scattered(WideScatter));
    return item;
}

Ref<ItemIngameBonus> GameEffect::MakeIngameBonus(float x, float y, float z, int score_index, int loop_index, bool,
                                                 float, float) {
    // The grant is bound before InitCoin has run, which works because GrantCoin reads Index only
    // when the coin is taken.
    const Ref<ItemIngameBonus> bonus = TakeBonus(IngameBonusObject, {x, y, z}, GrantCoin);
    bonus->InitCoin(score_index, loop_index);
    // The map picks the place around the drop point, so the offsets a caller passes have no
    // effect. The two skill bonuses below skip this step and stay at the point itself.
    bonus->PlaceAt(GameMap::Instance->GetRandomDropPosition({x, y, z}, 1));
    return bonus;
}

Ref<ItemIngameBonus> GameEffect::MakeIngameBonusSkill(float x, float y, float z,
                                                      const std::vector<std::string>& skillList, bool isChangeSkill,
                                                      bool, float, float) {
    const Ref<ItemIngameBonus> bonus = TakeBonus(IngameBonusObject, {x, y, z}, GrantSkill);
    bonus->InitSkillList(skillList, isChangeSkill);
    return bonus;
}

Ref<ItemIngameBonus> GameEffect::MakeIngameBonusExtraSkill(float x, float y, float z, const Ref<JEnemy>& target,
                                                           const std::string& skillId, bool, float, float) {
    // The target is captured now, but the skill id is read from the pickup when it is taken. The
    // skill's pool is set up before the shot, and unlike in GrantSkill the skill is not added to
    // the hero's skills.
    const Ref<ItemIngameBonus> bonus = TakeBonus(IngameBonusObject, {x, y, z}, [target](const ItemIngameBonus& taken) {
        Skills::Instance->MyHero->InitPoolImmediately(taken.Sid);
        Skill_Extra::Instance->FireVolatile(taken.Sid, target);
    });
    bonus->InitSkill(skillId);
    return bonus;
}
