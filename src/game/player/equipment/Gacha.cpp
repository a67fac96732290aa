/*
 * Draws equipment and pet pieces for chests, the merchant, monsters, bosses and auto clears.
 * RollItem draws a grade, then a part, then a kind of rarity 1 for that part, and
 * EquipData::Create rolls the options; a pet piece takes a rarity, then a pet. Monster drops first
 * have to pass a chance made up of battle mode, chapter bonus and subscriptions, and then take
 * their grade weights from a chapter. Player, battle and run are read from singletons, so these
 * must describe the current run before a drop is asked for.
 */
#include "game/player/equipment/Gacha.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "rules/items/ChestRules.h"

namespace Common::Gacha {
namespace {

// Weights of grades 1 to 5
const Rates RateGachaGrade = {945, 315, 63, 20, 0};
// Weights count against their own sum, here 990, so grade 5 comes up in about 4% of draws.
const Rates RateSpecialGrade = {0, 0, 760, 190, 40};
// Grade 3 has no weight here, so a tenth draw gives at least grade 4, and grade 5 in one case out
// of ten.
const Rates RateTenthSpecialGrade = {0, 0, 0, 900, 100};

// Weights of head, armour, weapon, wing, ring and necklace
const Rates RateGachaNormalPosNum = {20, 20, 20, 20, 10, 10};
const Rates RateGachaEventPosNum = {0, 0, 0, 0, 5, 5};
// GachaSpecial_Lucky applies these to each kind of item, not to a part as a whole.
const Rates RateLimitedAccessoryPosNum = {20, 20, 20, 20, 30, 30};

// Weights of pet rarities 1 to 5
const Rates RateMonsterPet = {90, 45, 12, 3, 1};
const Rates RateItemBoxPet = {90, 45, 12, 0, 0};
const Rates RateBossPet = {81, 27, 9, 3, 1};

// The grades of an eleven-fold draw follow one of ChestRules::ElevenDrawPatterns. A player's first has the best.
const Rates RateElevenDrawPattern = {30, 30, 20, 10};
// An index from 0, so this is the second pattern of the list.
constexpr int FirstElevenDrawPattern = 1;

constexpr int DrawnRarity = 1; // chests and monsters give nothing rarer
constexpr int AnyPart = -1;
constexpr int BestDrawnGrade = 5;
constexpr int BestDroppedGrade = 4;
constexpr int LuckyWeightPercent = 130;

const Rates& OrDefault(const Rates& custom, const Rates& fallback) {
    return custom.empty() ? fallback : custom;
}

Shared<EquipData> RollItemOf(int grade, int posNum) {
    // The table must hold a kind of rarity 1 for this part, since one is picked from the list
    // straight away.
    return EquipData::Create(JRandom::Select(GetCandidates(DrawnRarity, posNum)), grade);
}

Shared<EquipData> RollItem(int bestGrade, const Rates& gradeRates, bool accessoriesOnly = false) {
    const int grade = GetGachaGrade(1, bestGrade, gradeRates);
    return RollItemOf(grade, GetRandPosNum(accessoriesOnly));
}

Shared<Pet> RollPetPiece(const Rates& rarityRates) {
    const int rare = JRandom::SelectIdxByRate(rarityRates) + 1;
    return PetData::Create(JRandom::Select(GetPetPieceCandidates(rare)), rare);
}

int RollSpecialGrade(bool applyUpgrade, int fixedGrade) {
    // The counter doesn't include the draw in progress: at 9 this is draw 10, which uses the
    // better weights. Without applyUpgrade the number is 0, which the test for > 0 keeps from
    // passing as a multiple of ten.
    const int drawNumber = applyUpgrade ? JUser::Instance->SingleSpecialGachaCount + 1 : 0;
    const bool isTenth = drawNumber > 0 && drawNumber % 10 == 0;
    // Drawn even when the grade is fixed, so that both cases take the same steps of the generator.
    const int grade = GetGachaGrade(1, BestDrawnGrade, isTenth ? RateTenthSpecialGrade : RateSpecialGrade);
    // A fixedGrade below 1 means that no grade is fixed.
    return fixedGrade >= 1 ? fixedGrade : grade;
}

bool IsPlaying(BattleType type) {
    return BattleDataMgr::Instance->CurBattleType == type;
}

// The chance outside the infinite tower, which a chapter's bonus of that kind doubles.
float StageChance(float chance, EChapterBonusType bonus) {
    const bool hasBonus = IsPlaying(BattleType::dungeon) && JDungeonData::Instance->CurChapterBonusType == bonus;
    return hasBonus ? 2 * chance : chance;
}

float TowerChance() {
    const InfiniteData& run = *InfiniteData::Instance;
    // An arcade run outside event mode has 1.7 * 0.005 = 0.0085; other runs have 1.7 * 0.0075 =
    // 0.01275.
    return 1.7f * (run.IsArcadeMode && !run.IsEventMode ? 0.005f : 0.0075f);
}

// Makes up for the floors that the run skipped.
float SkipFactor() {
    const int choice = InfiniteData::Instance->InfiniteSkipIndex;
    return choice == 2 ? 1.5f : choice == 3 ? 2.f : 1.f;
}

float RareDropChance(EChapterBonusType bonus) {
    // Skipped floors count only in the tower and the chapter bonus only outside it. Skip choice 3
    // gives 2 * 0.01275 = 0.0255, and a chapter with the matching bonus 2 * 0.0075 = 0.015.
    return IsPlaying(BattleType::infinite) ? SkipFactor() * TowerChance() : StageChance(0.0075f, bonus);
}

bool Drops(float chance) {
    float factor = 1;
    if (JPurchase::Instance && JPurchase::Instance->IsSubscribing) factor += 0.2f;
    // The two subscriptions add up: with both, a chance of 0.0075 becomes 0.0075 * 1.4 = 0.0105.
    // Before the store exists, the factor stays 1.
    if (JPurchase::Instance && JPurchase::Instance->IsSubscribingPremium) factor += 0.2f;
    return Random::Value() < chance * factor;
}

Rates CurrentChapterRates() {
    return Tables::GetEquipmentDropRate(JDungeonData::Instance->CurChapter(), JDungeonData::Instance->OrgDiff);
}

// `boost` multiplies the weights of all grades but the first.
Rates BestChapterRates(int boost = 1) {
    // Chapter and difficulty come from the player's progress and not from JDungeonData, so these
    // weights don't depend on a chapter being in play.
    const int diff = JUser::Instance->LastCleardDiff();
    return Tables::GetEquipmentDropRate(JUser::Instance->GetMaxClearedChapterByDiff(diff), diff, 1, boost);
}

Shared<Pet> DropMonsterPetPiece() {
    return Drops(RareDropChance(EChapterBonusType::pet_drop_percent)) ? RollPetPiece(RateMonsterPet) : nullptr;
}

} // namespace

Shared<EquipData> GachaNormal() {
    // With grades above 2 cut off, the weights 945 and 315 are left: three in four are grade 1.
    return RollItem(2, RateGachaGrade);
}

Shared<EquipData> GachaSpecial(bool applyUpgrade, int fixedGrade, int fixedEquipPos, const Rates& customRates) {
    const int grade = RollSpecialGrade(applyUpgrade, fixedGrade);
    // Part 0 is the head, so only a negative fixedEquipPos leaves the part to chance. The custom
    // weights are for parts here, whereas GachaMerchant takes weights of grades.
    return RollItemOf(grade, fixedEquipPos >= 0 ? fixedEquipPos : GetRandPosNum(false, customRates));
}

Shared<EquipData> GachaSpecial_Lucky(bool applyUpgrade, int fixedGrade, const Rates& customRates) {
    const int grade = RollSpecialGrade(applyUpgrade, fixedGrade);
    const std::vector<int> eids = GetCandidates(DrawnRarity, AnyPart);
    Rates weights;
    // Each kind gets the weight of its part, so a part with more kinds comes up more often than
    // its weight alone suggests.
    for (int eid : eids) {
        const TableRow kind = Tables::Get("equipment").Row(eid);
        const int weight = At(OrDefault(customRates, RateGachaNormalPosNum), kind.Int("pos_num"));
        const bool isLucky = Contains(JUser::Instance->LuckyEquipEidList, kind.Key());
        // Multiplied before the division to stay in whole numbers: 20 becomes 26 and 10 becomes
        // 13.
        weights.push_back(isLucky ? weight * LuckyWeightPercent / 100 : weight);
    }
    return EquipData::Create(JRandom::SelectByRate(eids, weights), grade);
}

std::vector<Shared<EquipData>> GachaSpecial11(bool isLimitAcc) {
    // Drawn before the counter is looked at, so a player's first draw takes the same steps of the
    // generator as later ones.
    const int drawn = JRandom::SelectIdxByRate(RateElevenDrawPattern);
    const int pattern = JUser::Instance->MultiSpecialGachaCount == 0 ? FirstElevenDrawPattern : drawn;
    const Rates& partRates = isLimitAcc ? RateLimitedAccessoryPosNum : RateGachaNormalPosNum;
    std::vector<Shared<EquipData>> items;
    for (int grade : ChestRules::ElevenDrawPatterns[pattern])
        items.push_back(GachaSpecial_Lucky(false, grade, partRates));
    return items;
}

Shared<EquipData> GachaMerchant(const Rates& customRates) {
    return RollItem(BestDrawnGrade, customRates);
}

Shared<EquipData> DropEquipmentNormal() {
    if (!JUser::Instance) return nullptr;
    const bool inTower = IsPlaying(BattleType::infinite);
    if (!Drops(inTower ? TowerChance() : StageChance(0.005f, EChapterBonusType::equip_drop_percent))) return nullptr;
    // The tower and dodge mode use the player's best chapter with doubled weights above grade 1;
    // other modes use the chapter in play.
    const Rates rates = inTower || IsPlaying(BattleType::dodge) ? BestChapterRates(2) : CurrentChapterRates();
    // Only a tower run in event mode limits the parts to rings and necklaces.
    return RollItem(BestDroppedGrade, rates, inTower && InfiniteData::Instance->IsEventMode);
}

Shared<EquipData> DropEquipmentElite() {
    if (!Drops(RareDropChance(EChapterBonusType::equip_drop_percent))) return nullptr;
    // Unlike normal monsters, elites get no doubled grade weights in the tower; their advantage
    // there is the skip factor in the chance.
    return RollItem(BestDroppedGrade, IsPlaying(BattleType::infinite) ? BestChapterRates() : CurrentChapterRates());
}

Shared<EquipData> DropEquipmentBoss() {
    // No chance is tested, so a boss gives an item each time.
    return RollItem(BestDroppedGrade, CurrentChapterRates());
}

Shared<Pet> DropPetPieceNormal() {
    return DropMonsterPetPiece();
}

Shared<Pet> DropPetPieceElite() {
    return DropMonsterPetPiece();
}

Shared<Pet> DropPetPieceItemBox() {
    return RollPetPiece(RateItemBoxPet);
}

Shared<Pet> DropPetPieceBoss() {
    return RollPetPiece(RateBossPet);
}

AbyssAutoClearDrop DropAbyssAutoClear(bool isEquip) {
    // Only one of the two fields is filled, as isEquip decides; the other keeps its default.
    AbyssAutoClearDrop drop;
    if (isEquip)
        drop.Item = RollItem(BestDroppedGrade, BestChapterRates());
    else
        drop.PetPiece = RollPetPiece(RateBossPet);
    return drop;
}

int GetGachaGrade(int min, int max, const Rates& customRates) {
    // A copy, because the weights outside min to max are set to 0 below. They are zeroed and not
    // removed, so that index + 1 is still the grade.
    Rates weights = OrDefault(customRates, RateGachaGrade);
    for (int grade = 1; grade <= Count(weights); ++grade)
        if (grade < min || grade > max) weights[grade - 1] = 0;
    return JRandom::SelectIdxByRate(weights) + 1;
}

int GetRandPosNum(bool isEvent, const Rates& customRates) {
    // Custom weights take precedence, and isEvent then has no effect.
    return JRandom::SelectIdxByRate(OrDefault(customRates, isEvent ? RateGachaEventPosNum : RateGachaNormalPosNum));
}

std::vector<int> GetCandidates(int rare, int posNum) {
    std::vector<int> eids;
    for (const TableRow& kind : Tables::Get("equipment"))
        if (kind.Int("rare") == rare && (posNum < 0 || kind.Int("pos_num") == posNum)) eids.push_back(kind.Id());
    return eids;
}

std::vector<int> GetPetPieceCandidates(int rare) {
    std::vector<int> puids;
    for (const TableRow& pet : Tables::Get("pet"))
        if (pet.Int("rare") == rare) puids.push_back(pet.Id());
    return puids;
}

Rates GetPetPieceDropRate() {
    return RateBossPet;
}

} // namespace Common::Gacha
