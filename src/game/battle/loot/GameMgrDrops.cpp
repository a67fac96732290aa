/*
 * Puts drops into the battle and later sends them to the hero. For equipment and pet pieces, the
 * current battle's data decides first what is granted, and only then are visible items made and
 * added to the dropped lists. The ToHero methods walk those lists and pull in what is still there.
 * In-game bonuses skip the lists and go straight to GameEffect.
 */
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/loot/ItemEquipment.h"
#include "game/battle/loot/ItemGold.h"
#include "game/battle/loot/ItemPetPiece.h"
#include "game/battle/loot/ItemSingleGold.h"
#include "game/battle/skills/Skills.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/pets/Pet.h"
#include "rules/modes/BossRules.h"

namespace {

// Rolls up to 0.8 give tier 0, up to 0.95 tier 1, and the rest tier 2, so 0.9 gives tier 1. With
// even rolls from 0 to 1 that is 80, 15 and 5 percent.
int DrawCoinTier() {
    const float roll = Random::Value();
    return roll <= 0.8f ? 0 : roll <= 0.95f ? 1 : 2;
}

// Empty refs are skipped, and the list itself is left as it is.
template <class Item>
void PullToHero(const std::vector<Ref<Item>>& items) {
    for (const Ref<Item>& item : items)
        if (item) item->SetToHero();
}

} // namespace

// True means that the battle data took the item, even if isvisible is false and nothing appears.
// Missing data or a refusal gives false and leaves no item on the field.
bool GameMgr::DropEquipment(const Shared<EquipData>& data, float x, float y, float z, bool isvisible) {
    if (!data || !BattleDataMgr::Instance->GetCurrentData()->DropEquipment(data)) return false;
    if (isvisible) AddDroppedEquipment(GameEffect::Instance->MakeEquipment(x, y, z, data->eid, data->grade));
    return true;
}

// The battle data sets the number of pieces, and each piece gets its own item on the field.
void GameMgr::DropPetPiece(const Shared<Pet>& data, float x, float y, float z, bool isvisible) {
    if (!data) return;
    const int pieces = BattleDataMgr::Instance->GetCurrentData()->DropPetPiece(data);
    for (int i = 0; isvisible && i < pieces; ++i)
        AddDroppedPetPiece(GameEffect::Instance->MakePetPiece(x, y, z, data->puid, data->grade, false));
}

void GameMgr::DropCostumeResources(int mid, int level) {
    BossBattleData::Instance->DropCostumeResources("cres", mid, level, 0);
}

// Special and sub skills take precedence over extra ones. An empty offer makes nothing for that
// turn of the loop, and an extra skill needs at least one enemy, as the first one is handed to the
// effect.
void GameMgr::DropIngameBonus(bool isExtra, bool isSpecial, bool isSubSkill, float x, float y, float z, int dropCount) {
    for (int i = 0; i < dropCount; ++i) {
        if (isSpecial || isSubSkill) {
            const Skills::Ids offer = Skills::Instance->GetRandomSkill(isSubSkill, isSubSkill, isSpecial, isExtra);
            if (!offer.empty()) GameEffect::Instance->MakeIngameBonusSkill(x, y, z, offer, isSpecial);
        } else if (isExtra && !Enemies.empty()) {
            const std::string sid = Skills::Instance->GetRandomSkill(true, false, false, true).front();
            GameEffect::Instance->MakeIngameBonusExtraSkill(x, y, z, Enemies.front(), sid);
        }
    }
}

// Takes the first enemy as the boss: its level sets the number of coins and its position is where
// they start. Each coin draws its own tier.
void GameMgr::DropIngameBonus() {
    if (Enemies.empty()) return;
    const JEnemy& boss = *Enemies.front();
    const auto [x, y, z] = boss.GetPos();
    const int count = BossRules::CoinsAt(boss.Level);
    for (int i = 0; i < count; ++i)
        GameEffect::Instance->MakeIngameBonus(x, y, z, DrawCoinTier(), i);
}

void GameMgr::DropIngameSpecialExp(float x, float y, float z) {
    GameEffect::Instance->MakeSpecialExp(x, y, z, 1);
}

void GameMgr::DroppedStoneToHero() {
    PullToHero(DroppedStones);
}

void GameMgr::DroppedMythicStoneToHero() {
    PullToHero(DroppedMythicStones);
}

void GameMgr::DroppedEquipmentToHero() {
    PullToHero(DroppedEquipments);
}

void GameMgr::DroppedPetPieceToHero() {
    PullToHero(DroppedPetPieces);
}

void GameMgr::DroppedGoldToHero() {
    PullToHero(DroppedGolds);
}
