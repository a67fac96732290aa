// What a defeated enemy drops, and how each battle mode changes that.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/loot/ItemCostumeResources.h"
#include "game/battle/loot/ItemGold.h"
#include "game/battle/loot/ItemSingleGold.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Common::StatType;

namespace {

// Gold and stones come in so many pieces.
constexpr int Pieces = 3;
constexpr int StoneOrder = 10;
constexpr int AnyStoneKind = -1;
// A boss battle has no pause in which to collect event items, so they come to the hero after this time.
constexpr float EventItemWait = 3;

// By the dimension mode's difficulty.
constexpr float DimensionFactors[] = {1, 1.3f, 1.7f, 2.2f, 3};
// Indexed by the same difficulty as DimensionFactors. The number divides the regen count, so a
// smaller entry means more stones.
constexpr int RegensPerSkillStone[] = {115, 88, 67, 52, 40};

// The chance of an event item in each kind of battle.
struct EventChances {
    // Fractions between 0 and 1, where 0 means that the item never drops in that kind of battle.
    float Chapter, Infinite, Dimension, Abyss, EliteBoss, DoubleBoss, OtherBoss;

    // The battle types are asked first and the boss modes last, so whatever matches nothing above
    // ends up with OtherBoss.
    float Current() const {
        if (CurrentBattle::Is(BattleType::dungeon)) return Chapter;
        if (CurrentBattle::Is(BattleType::infinite)) return Infinite;
        if (CurrentBattle::Is(BattleType::dodge)) return Dimension;
        if (CurrentBattle::Is(BattleType::abyss)) return Abyss;
        if (CurrentBattle::Is(BossMode::elite)) return EliteBoss;
        return CurrentBattle::Is(BossMode::double_mode) ? DoubleBoss : OtherBoss;
    }
};

constexpr EventChances BallChances{0.01f, 0.01f, 0.005f, 0.04f, 0.02f, 0.01f, 0};
constexpr EventChances PetPaperChances{0.01f, 0.01f, 0.005f, 0.04f, 0.02f, 0.01f, 0.01f};
// The zeros keep the coin out of infinite and dimension battles and leave the elite mode as its
// only source among boss battles.
constexpr EventChances BingoCoinChances{0.01f, 0, 0, 0.04f, 0.02f, 0, 0};

// The first test matters because the draw is compared with <=: a draw of exactly 0 would otherwise
// let a chance of 0 succeed.
bool Chance(float chance) {
    return chance > 0 && Random::Value() <= chance;
}

// The stat raises the chance in proportion and does not add percentage points: 50 on a chance of
// 0.01 gives 0.015.
float RaisedBy(StatType stat, float chance) {
    return chance + JStat::GetAddedAsFloat(stat) * chance * 0.01f;
}

// The dimension mode credits its loot without showing it.
bool IsVisible() {
    return !CurrentBattle::IsDodgeMode();
}

int DimensionDifficulty() {
    return int(DodgeData::Instance->CurDiff);
}

// 0 for a difficulty that does not exist.
float DifficultyFactor() {
    // Outside the dimension mode the factor is neutral and the difficulty is not read.
    if (!CurrentBattle::IsDodgeMode()) return 1;
    return IsIndexOf(DimensionFactors, DimensionDifficulty()) ? DimensionFactors[DimensionDifficulty()] : 0;
}

// 2 when the chapter's daily bonus is this one.
int ChapterBonus(EChapterBonusType bonus) {
    // The result is a multiplier, which callers apply to amounts and to chances alike. Outside
    // chapter battles it stays 1.
    return CurrentBattle::Is(BattleType::dungeon) && JDungeonData::Instance->CurChapterBonusType == bonus ? 2 : 1;
}

bool IsBossNode() {
    const DungeonType node = BattleDataMgr::Instance->GetCurrentData()->CurDungeonType;
    return node == DungeonType::boss || node == DungeonType::boss_single;
}

// Being a boss is not enough: the battle must belong to a chapter and its node must be a boss
// node. Bosses elsewhere get their equipment and pet pieces by the elite or normal tables.
bool IsChapterBoss(const JEnemy& enemy) {
    return enemy.IsBoss && CurrentBattle::Is(BattleType::dungeon) && IsBossNode();
}

bool IsDimensionBoss(const JEnemy& enemy) {
    // The dimension mode marks its bosses in DodgeEnemyType, so IsBoss is not consulted here.
    return CurrentBattle::IsDodgeMode() && enemy.DodgeEnemyType == DodgeEnemyType::boss;
}

bool IsFriendly(const JEnemy& enemy) {
    return enemy.IsSupporter || enemy.IsSummoner;
}

// Items drop only once the player has been shown the screen for them.
bool DropsItemsOf(const JEnemy& enemy, const std::string& questStep) {
    // An enemy worth less than 1 experience drops no items. The event data is tested for null
    // before its quest is asked for.
    return !IsFriendly(enemy) && enemy.AdderExp() >= 1 && JEventData::Instance &&
           JEventData::Instance->GetCheckQuest(questStep);
}

// Null items are skipped, so the result of a Make call can be handed over without a check.
void Register(const Ref<ItemGold>& item) {
    if (item) GameMgr::Instance->AddDroppedStone(item);
}

void Register(const std::vector<Ref<ItemGold>>& items) {
    for (const Ref<ItemGold>& item : items)
        Register(item);
}

void RegisterEventItem(const Ref<ItemGold>& item) {
    Register(item);
    // The item is registered with the battle first and sent to the hero afterwards, and only in a
    // boss battle.
    if (item && CurrentBattle::Is(BattleType::boss)) item->StartSetToHero(EventItemWait);
}

int GoldOf(const JEnemy& enemy) {
    const float factor = DifficultyFactor();
    // A difficulty outside the table gives no gold, not even the base amount.
    if (factor == 0) return 0;
    // The difficulty scales only the extra gold from the stat. With 100 base gold, a stat of 20
    // and a factor of 1.3 the result is 100 + 26 = 126.
    int gold =
        enemy.AdderGold + RoundToInt(JStat::GetAddedAsFloat(StatType::add_gold) * enemy.AdderGold * 0.01f * factor);
    // The three multipliers stack: a bonus stage, the hot time and the chapter bonus together give
    // 3 * 2 * 2 = 12 times the gold.
    if (GameMgr::Instance->IsGoldBonusStage) gold *= 3;
    if (JDungeonData::Instance->IsGoldHotTime()) gold *= 2;
    return gold * ChapterBonus(EChapterBonusType::gold_drop_amount);
}

// The drop is either stones or gold, never both. The stone roll comes first, and gold is made only
// when it fails.
void DropStonesOrGold(const JEnemy& enemy) {
    GameEffect& effects = *GameEffect::Instance;
    const auto [x, y, z] = enemy.GetPos(true);
    if (enemy.IsEnableToDropStone())
        Register(effects.MakeStone(x, y, z, Pieces, enemy.DropStoneCount(), AnyStoneKind, false, true, 1, 0, 0,
                                   StoneOrder, IsVisible()));
    else if (const auto gold = effects.MakeSingleGold(x, y, z, Pieces, GoldOf(enemy), IsVisible(), true, 0, 0))
        GameMgr::Instance->AddDroppedSingleGold(gold);
}

void DropMythicStones(const JEnemy& enemy) {
    if (!enemy.IsEnableToDropMythicStone()) return;
    const auto [x, y, z] = enemy.GetPos(true);
    for (const auto& stone :
         GameEffect::Instance->MakeMythicStone(x, y, z, Pieces, enemy.DropMythicStoneCount(), true, 0, 0))
        GameMgr::Instance->AddDroppedMythicStone(stone);
}

// An enemy leaves either equipment or a pet piece. The piece gets its turn only when no equipment
// was actually dropped.
void DropEquipmentOrPetPiece(const JEnemy& enemy) {
    GameMgr& battle = *GameMgr::Instance;
    const auto [x, y, z] = enemy.GetPos(true);
    const Shared<EquipData> equipment = enemy.IsEnableToDropEquipment() ? enemy.DropEquipment() : nullptr;
    // Equipment counts as dropped only if the draw returned something and the battle accepted it.
    // Otherwise the pet piece is still possible.
    const bool droppedEquipment = equipment && battle.DropEquipment(equipment, x, y, z, IsVisible());

    // The event mode of the infinite battle ends here, after the equipment and before the pet
    // piece.
    if (CurrentBattle::Is(BattleType::infinite) && InfiniteData::Instance->IsEventMode) return;
    if (!enemy.IsEnableToDropPetPiece(droppedEquipment)) return;
    if (const Shared<Pet> piece = enemy.DropPetPiece()) battle.DropPetPiece(piece, x, y, z, IsVisible());
}

// On a kill the seasonal items come between the pet paper and the bingo coin; a boss's level-up has none.
void DropEventTokens(JEnemy& enemy, bool withSeasonalItems) {
    // The events are checked one by one, so those that run at the same time can all drop something
    // from the same enemy.
    if (LimitedEventData::IsRunning(LimitedEvent::drop_gball)) enemy.DropEventBall();
    if (LimitedEventData::IsRunning(LimitedEvent::oh_my_pet)) enemy.DropEventPetPaper();
    if (withSeasonalItems && LimitedEventData::IsRunning(LimitedEvent::xmas_drop)) {
        enemy.DropChristmasOrnament();
        enemy.DropChristmasBossDia();
    }
    if (withSeasonalItems && LimitedEventData::IsRunning(LimitedEvent::magic_drop)) {
        enemy.DropMagicJewellery();
        enemy.DropMagicJewellyBoss();
    }
    if (LimitedEventData::IsRunning(LimitedEvent::bingo_dungeon)) enemy.DropBingoCoin();
}

void DropOrnament(Vec3 at, bool isBossKind) {
    Register(GameEffect::Instance->MakeChristmasOrnament(at.X, at.Y, at.Z, 1, 2, false, true, 0, 0, isBossKind));
}

void DropJewel(Vec3 at, bool isBossKind) {
    Register(GameEffect::Instance->MakeEventMagicJewellery(at.X, at.Y, at.Z, 1, 2, false, true, 0, 0, isBossKind));
}

void DropCostumeResource(const JEnemy& boss, std::string_view column) {
    const BossBattleData& fight = *BossBattleData::Instance;
    // A seasonal boss pays like the one that it stands in for.
    const std::string& row = fight.EventBossId.empty() ? boss.Eid : At(fight.BossIds, 0);
    // The row chooses the boss and the column the kind of reward, so the table alone decides which
    // resource is paid.
    const int id = Tables::GetAsInt("boss_reward", row, column);
    const auto [x, y, z] = boss.GetPos(true);
    // The id is used twice: for the object that appears on the field, and below, with the boss's
    // level, for the battle's own record of the drop.
    GameMgr::Instance->AddDroppedCostumeResources(GameEffect::Instance->MakeCostume_Res(x, y, z, id, false, 0, 0));
    GameMgr::Instance->DropCostumeResources(id, boss.Level);
}

} // namespace

// Most steps make their own roll, so one enemy can leave several kinds of loot. Stones or gold
// come first, and the mode decides only about the later steps.
void JEnemy::DropLoot() {
    const auto [x, y, z] = GetPos(true);
    DropStonesOrGold(*this);
    DropMythicStones(*this);
    if (DropPotionCount() > 0) GameEffect::Instance->MakePotion(x, y, z, true);
    DropEquipmentOrPetPiece(*this);

    const bool isInfinite = CurrentBattle::Is(BattleType::infinite);
    // An infinite battle gives magic power stones but no skill stones, a dimension battle can give
    // both, and the others give skill stones only.
    if (isInfinite || CurrentBattle::Is(BattleType::dodge)) DropMagicPowerStone();
    if (!isInfinite) DropSkillStone();
    DropEventTokens(*this, true);
    if (IsBoss && !CurrentBattle::Is(BattleType::abyss) && !CurrentBattle::Is(BattleType::boss)) DropElixir();
    if (IsDimensionBoss(*this)) GameMgr::Instance->DropIngameSpecialExp(x, y, z);
}

// Only the elite and double modes pay resources and event tokens here. The miracle item is tried
// in every mode because its method checks the mode itself.
void JEnemy::DropLevelUpLoot() {
    if (CurrentBattle::Is(BossMode::elite) || CurrentBattle::Is(BossMode::double_mode)) {
        DropCostumeResources();
        DropEventTokens(*this, false);
    }
    DropMiracleEventItem();
}

bool JEnemy::IsEnableToDropStone() const {
    if (IsFriendly(*this) || IsDimensionBoss(*this)) return false;
    // A boss has no usual chance, so it drops these stones only on a bonus stage.
    const float usual = IsBoss ? 0 : IsElite ? 0.02f : 0.01f;
    // The bonus stage replaces the usual chance instead of adding to it, and rank then makes no
    // difference. The chapter bonus can still double it to 0.2.
    const float chance = GameMgr::Instance->IsStoneBonusStage ? 0.1f : usual;
    return Chance(chance * ChapterBonus(EChapterBonusType::mstone_drop_percent));
}

int JEnemy::DropStoneCount() const {
    // The count is 10 to 20 percent of the enemy's gold, times the difficulty. 1000 gold at a
    // factor of 2.2 gives 220 to 440 stones, while 2 gold rounds to 0.
    return RoundToInt(Random::Range(0.1f, 0.2f) * DifficultyFactor() * AdderGold);
}

bool JEnemy::IsEnableToDropMythicStone() const {
    constexpr int Inferno = 3;
    // Only hostile bosses from this difficulty upward qualify.
    if (!IsBoss || IsFriendly(*this) || JDungeonData::Instance->CurDiff < Inferno) return false;
    if (GameMgr::Instance->IsInfiniteMode || GameMgr::Instance->IsDodgeMode) return false;
    // On a boss node the stone is certain; any other boss has a chance of one in ten.
    return IsBossNode() || Chance(0.1f);
}

float JEnemy::DropMythicStoneCount() const {
    // The amount stays a fraction and is not rounded here: 1000 gold gives between 5 and 10.
    return Random::Range(0.005f, 0.01f) * AdderGold;
}

int JEnemy::DropPotionCount() const {
    return IsBoss || Chance(0.02f) ? 1 : 0;
}

bool JEnemy::IsEnableToDropEquipment() const {
    return DropsItemsOf(*this, "menuequip");
}

Shared<EquipData> JEnemy::DropEquipment() const {
    // The chapter boss is tested before the elite flag, so an elite chapter boss draws from the
    // boss table.
    if (IsChapterBoss(*this)) return Common::Gacha::DropEquipmentBoss();
    return IsElite ? Common::Gacha::DropEquipmentElite() : Common::Gacha::DropEquipmentNormal();
}

bool JEnemy::IsEnableToDropPetPiece(bool forcedSkip) const {
    return !forcedSkip && DropsItemsOf(*this, "shoppet_menupet");
}

Shared<Pet> JEnemy::DropPetPiece() const {
    // Null tells DropEquipmentOrPetPiece that there is no piece, so a chapter boss never leaves
    // one.
    if (IsChapterBoss(*this)) return nullptr;
    return IsElite ? Common::Gacha::DropPetPieceElite() : Common::Gacha::DropPetPieceNormal();
}

void JEnemy::DropMagicPowerStone() {
    // A boss skips the roll. For the others the stat raises a base chance of 0.01 for elites and
    // 0.005 for normal enemies.
    if (!IsBoss && !Chance(RaisedBy(StatType::add_mps, IsElite ? 0.01f : 0.005f))) return;
    int count = 1;
    // A boss on a boss node gives 5 outside the infinite mode. Otherwise an elite boss gives 2 and
    // a plain one 1.
    if (IsBoss) count = IsBossNode() && !GameMgr::Instance->IsInfiniteMode ? 5 : IsElite ? 2 : 1;
    const auto [x, y, z] = GetPos(true);
    Register(GameEffect::Instance->MakeMagicPowerStone(x, y, z, 1, count, true, 0, 0, IsVisible()));
}

void JEnemy::DropSkillStone() {
    const float chance = RaisedBy(StatType::add_sstone, IsElite ? 0.05f : 0.01f);
    // Both kinds of boss skip the roll, because a dimension boss is known by its own type and not
    // by IsBoss.
    const bool isCertain = IsBoss || IsDimensionBoss(*this);
    if (!isCertain && !Chance(chance * ChapterBonus(EChapterBonusType::soulstone_drop_percent))) return;

    int count = 1;
    if (IsBoss) count = IsBossNode() ? 10 : IsElite ? 5 : 1;
    const bool inDimension = CurrentBattle::IsDodgeMode();
    // In the dimension mode this replaces the count by rank. 120 regens give 120 / 115 + 1 = 2
    // stones at the lowest difficulty and 120 / 40 + 1 = 4 at the highest. The added 1 means that
    // there is always at least one.
    if (inDimension && IsIndexOf(RegensPerSkillStone, DimensionDifficulty()))
        count = DodgeData::Instance->RegenCount / RegensPerSkillStone[DimensionDifficulty()] + 1;
    // In the dimension mode only the listed bosses show their stones; those of other enemies are
    // made and registered unseen.
    const bool isVisible = !inDimension || Contains(DodgeData::BossEnemyIds, Eid);
    const auto [x, y, z] = GetPos(true);
    Register(GameEffect::Instance->MakeSkillStone(x, y, z, 1, count, inDimension, true, 0, 0, StoneOrder, isVisible));
}

void JEnemy::DropElixir() {
    const auto [x, y, z] = GetPos(true);
    if (Chance(0.05f)) Register(GameEffect::Instance->MakeElixir(x, y, z, 1, 1, false, true, 0, 0));
}

void JEnemy::DropChristmasOrnament() {
    if (GameMgr::Instance->IsChristmasStage() && Chance(0.5f)) DropOrnament(GetPos(true), false);
}

// A boss on such a stage drops this without a roll, on top of whatever DropChristmasOrnament gave
// for the same kill.
void JEnemy::DropChristmasBossDia() {
    if (GameMgr::Instance->IsChristmasStage() && IsBoss) DropOrnament(GetPos(true), true);
}

void JEnemy::DropMagicJewellery() {
    if (GameMgr::Instance->IsMagicJewelleryStage() && Chance(0.5f)) DropJewel(GetPos(true), false);
}

void JEnemy::DropMagicJewellyBoss() {
    if (GameMgr::Instance->IsMagicJewelleryStage() && IsBoss) DropJewel(GetPos(true), true);
}

void JEnemy::DropEventBall() {
    // The chance depends only on the kind of battle, not on the enemy's rank.
    if (!Chance(BallChances.Current())) return;
    const auto [x, y, z] = GetPos(true);
    RegisterEventItem(GameEffect::Instance->MakeEventBall(x, y, z, 1, 1, false, true, 0, 0, IsVisible()));
}

void JEnemy::DropEventPetPaper() {
    if (!Chance(PetPaperChances.Current())) return;
    const auto [x, y, z] = GetPos(true);
    RegisterEventItem(GameEffect::Instance->MakeEventPetPaper(x, y, z, 1, 1, false, true, 0, 0, IsVisible()));
}

void JEnemy::DropBingoCoin() {
    if (!Chance(BingoCoinChances.Current())) return;
    const auto [x, y, z] = GetPos(true);
    RegisterEventItem(GameEffect::Instance->MakeEventBingoCoin(x, y, z, 1, false, true, 0, 0));
}

void JEnemy::DropCostumeResources() {
    // The two rolls are independent, so one level-up can pay both kinds of resource, one of them
    // or none.
    if (Chance(0.12f)) DropCostumeResource(*this, "svalue_a" + std::to_string(Random::Range(1, 4)));
    if (Chance(0.01f)) DropCostumeResource(*this, "svalue_b");
}

void JEnemy::DropMiracleEventItem() {
    // The first argument rises by one every ten levels: level 37 gives 37 / 10 + 1 = 4.
    if (CurrentBattle::Is(BossMode::miracle) && Chance(0.12f))
        GameMgr::Instance->AddMiracleItem(Level / 10 + 1, Random::Range(0, 3));
}
