/*
 * Pins the numbers behind the player's progress: the refill of a pool over time, the prices and
 * caps of equipment, lab, skills, pets and costumes, and the currency keys. The rules are plain
 * functions and constants that get their whole input as arguments; Refill alone also writes back
 * to the count and time it is given. The tests walk tables of cases, so a changed formula shows up
 * as a wrong number. Where two functions describe one thing, they are also checked against each
 * other.
 */
#include "rules/LabRules.h"
#include "rules/RefillRules.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/PetRules.h"
#include "rules/items/SkillRules.h"

#include <gtest/gtest.h>

// The cases describe one point every three minutes, up to 150. From 10 with 4 minutes gone, one
// point is added and the last use moves by 3 minutes, so the odd minute still counts toward the
// next point. The pool is full after 140 · 3 = 420 minutes.
TEST(RefillRules, PaysOutWholePeriodsAndKeepsTheRest) {
    using RefillRules::Minute;
    constexpr int64_t UsedAt = 1'700'000'000'000;
    const struct {
        // MinutesToFull counts from the original UsedAt, not from now, so a count of 10 gives 420
        // whether 2 or 4 minutes have passed. At the cap the last use stops at the period that
        // filled the pool: 149 with 900 minutes gone moves it by 3 only. A clock set back by 30
        // minutes gives 420 - 30 = 390.
        int Count, MinutesSinceUse, NewCount, MinutesLastUseMoves, MinutesToFull;
    } cases[] = {
        {148, 7, 150, 6, 6},   {10, 4, 11, 3, 420}, {10, 3, 11, 3, 420},
        {149, 900, 150, 3, 3}, {10, 2, 10, 0, 420}, {10, -30, 10, -30, 390}, // set back, the last use counts as now
    };
    for (const auto& expected : cases) {
        int count = expected.Count;
        int64_t usedAt = UsedAt;
        const int64_t now = UsedAt + expected.MinutesSinceUse * Minute;
        EXPECT_EQ(Refill(RefillRules::Stamina, count, usedAt, now), UsedAt + expected.MinutesToFull * Minute);
        EXPECT_EQ(count, expected.NewCount);
        EXPECT_EQ(usedAt, UsedAt + expected.MinutesLastUseMoves * Minute);
        // CountAt gets the values from before the refill and must reach the same count as Refill
        // did.
        EXPECT_EQ(CountAt(RefillRules::Stamina, expected.Count, UsedAt, now), expected.NewCount);
    }
}

// A count above the cap is not cut down, and the 0 returned means that there is no time to wait
// for. A last use of 0 marks a pool that was never used, which gains nothing however late it is.
// The overfull pool has a last use of 1, so it is its count and not that mark that stops the
// refill.
TEST(RefillRules, LeavesAnOverfullOrUnusedPoolAlone) {
    int overfull = 300, unused = 0;
    int64_t usedAt = 1, never = 0;
    EXPECT_EQ(Refill(RefillRules::Stamina, overfull, usedAt, 1'700'000'000'000), 0);
    EXPECT_EQ(Refill(RefillRules::Stamina, unused, never, 1'700'000'000'000), 0);
    EXPECT_EQ(overfull, 300);
    EXPECT_EQ(unused, 0);
}

TEST(EquipmentRules, CapsAndPrices) {
    using namespace EquipmentRules;
    // Grade 7 starts at 80 and gains 5 levels an awakening, 80 + 20 · 5 = 180. Grade 6 stays at 70
    // whatever the awakenings, and the unknown grade 8 falls back to 10.
    EXPECT_EQ(GetMaxLevel(7, 20), 180);
    EXPECT_EQ(GetMaxLevel(6, 20), 70);
    EXPECT_EQ(GetMaxLevel(8, 0), 10);
    EXPECT_EQ(EnchantGold(0, 1), 200);
    EXPECT_EQ(EnchantGold(9, 6), 24'000);
    EXPECT_EQ(EnchantGold(9, 7), 42'000);
    // A reset gives back what the levels cost: at grade 2 that is 400 + 800 + 1,200 = 2,400 for
    // three levels.
    EXPECT_EQ(InitGold(3, 2), 2'400);
    EXPECT_EQ(InitPrice(4, 5), 40);
    EXPECT_EQ(AwakenMythicStone(3), 750);
    EXPECT_EQ(AwakenMythicStone(4), 1'800);
    EXPECT_EQ(AwakenEssence(4), 4'200);
    EXPECT_EQ(DisassembleGold(0, 1), 2'000);
    // The grade's own share triples from 2,000 at grade 1 to 18,000 at grade 3, and the gold spent
    // on levels comes on top: 18,000 + 33,000 = 51,000.
    EXPECT_EQ(DisassembleGold(10, 3), 51'000);
    EXPECT_EQ(DisassembleStone(0, 7), 4'374);
    // The code reads in decimal as the id, two digits of grade and three of level: 40701, 05, 040.
    // A signed 32-bit integer cannot hold it.
    EXPECT_EQ(ItemCode(40701, 5, 40), 4'070'105'040);
}

// For enchanting and resets the stones are a hundredth of the gold: 42,000 gold and 420 stones
// from level 9 at grade 7. The awakening prices take the number of awakenings already done, so the
// first is 0 and the fourth is 3.
TEST(EquipmentRules, EveryWorkshopPriceByLevelAndGrade) {
    using namespace EquipmentRules;
    const struct {
        const char* Rule;
        int Value, Expected;
    } cases[] = {
        {"cap of grade 0", GetMaxLevel(0, 0), 10},
        {"cap of grade 5", GetMaxLevel(5, 3), 60},
        {"cap of a mythic awakened twice", GetMaxLevel(7, 2), 90},
        {"stones from level 0 at grade 1", EnchantStone(0, 1), 2},
        {"stones from level 9 at grade 6", EnchantStone(9, 6), 240},
        {"stones from level 9 at grade 7", EnchantStone(9, 7), 420},
        {"gold from level 0 at grade 7", EnchantGold(0, 7), 4'200},
        {"stones back from level 3 at grade 2", InitStone(3, 2), 24},
        {"nothing back from level 0", InitGold(0, 5), 0},
        {"gold back from a reset of level 1 at grade 1", InitGold(1, 1), 200},
        {"stones back from a reset of level 1 at grade 1", InitStone(1, 1), 2},
        {"gold back from a reset of level 10 at grade 5", InitGold(10, 5), 55'000},
        {"stones back from a reset of level 10 at grade 5", InitStone(10, 5), 550},
        {"gold back from a reset of level 10 at grade 6", InitGold(10, 6), 132'000},
        {"stones back from a reset of level 10 at grade 6", InitStone(10, 6), 1'320},
        {"gold back from a reset of level 10 at grade 7", InitGold(10, 7), 231'000},
        {"stones back from a reset of level 10 at grade 7", InitStone(10, 7), 2'310},
        {"reset price, grade 5 level 7", InitPrice(5, 7), 70},
        {"reset price, grade 6 level 1", InitPrice(6, 1), 20},
        {"no reset price below grade 4", InitPrice(3, 40), 0},
        {"first awakening's stones", AwakenMythicStone(0), 300},
        {"first awakening's essences", AwakenEssence(0), 700},
        {"essences of the fourth", AwakenEssence(3), 1'750},
        {"gems to convert grade 1", ConvertDia(1), 10},
        {"gems to convert grade 4", ConvertDia(4), 300},
        {"gems to convert grade 5", ConvertDia(5), 900},
        {"gems to convert grade 6", ConvertDia(6), 10},
        {"gems to convert grade 7", ConvertDia(7), 10},
        {"stones back from level 0 at grade 1", DisassembleStone(0, 1), 6},
        {"stones back from level 10 at grade 3", DisassembleStone(10, 3), 384},
        {"gold back from level 0 at grade 7", DisassembleGold(0, 7), 1'458'000},
        {"gold back from level 0 at grade 2", DisassembleGold(0, 2), 6'000},
        {"stones back from level 0 at grade 2", DisassembleStone(0, 2), 18},
        {"gold back from level 0 at grade 4", DisassembleGold(0, 4), 54'000},
        {"stones back from level 0 at grade 4", DisassembleStone(0, 4), 162},
        {"gold back from level 10 at grade 4", DisassembleGold(10, 4), 98'000},
        {"stones back from level 10 at grade 4", DisassembleStone(10, 4), 602},
        {"grade upgrade gold", UpgradeGold(40, 1), 0},
        {"grade upgrade stones", UpgradeStone(40, 1), 0},
        {"mythic upgrade stones", UpgradeMythicStone(), 150},
        {"mythic upgrade essences", UpgradeEssence(), 350},
        {"re-roll stones", OptionChangeStone(), 300},
        {"re-roll gems", OptionChangeDia(), 100},
        {"mythic re-roll essences", OptionChangeEssence(), 700},
        {"mythic re-roll stones", OptionChangeMythicStone(), 300},
        {"slots of grade 1", GetSubOptionCount(1), 1},
        {"slots of grade 3", GetSubOptionCount(3), 2},
        {"slots of grade 5", GetSubOptionCount(5), 3},
        {"slots of grade 6", GetSubOptionCount(6), 4},
        {"slots of grade 8", GetSubOptionCount(8), 0},
    };
    for (const auto& [rule, value, expected] : cases)
        EXPECT_EQ(value, expected) << rule;
    EXPECT_FLOAT_EQ(GetReinforcePower(10, 3), 1.676f);
    EXPECT_FLOAT_EQ(GetReinforcePower(0, 9), 1);
}

// Neighbouring main ranges meet without overlap, 100 to 110 and then 111 to 120. The other ranges
// do not keep rising with the grade: grade 7 rolls 100 to 111, below grade 6 with 120 to 150.
TEST(EquipmentRules, RollRanges) {
    const struct {
        int Rare;
        bool IsMain;
        int Min, Max;
    } cases[] = {{1, true, 100, 110}, {2, true, 111, 120},  {6, true, 151, 160},
                 {1, false, 70, 100}, {6, false, 120, 150}, {7, false, 100, 111}};
    for (const auto& expected : cases) {
        const EquipmentRules::RollRange range = EquipmentRules::GetRollRange(expected.Rare, expected.IsMain);
        EXPECT_EQ(std::pair(range.Min, range.Max), std::pair(expected.Min, expected.Max));
    }
    EXPECT_EQ(EquipmentRules::GetOpsMultiValueMinOrMax(7, true), 0);
}

// Levels of a line are stored from 0, so the 21 levels run from 0 to 20. Gold is the stored level
// + 7, the other lines the stored level + 1. A bracket is (level - 1) / 10 rounded down, so level
// 10 is still in bracket 0 and level 11 opens bracket 1.
TEST(LabRules, LineRatesIntensiveResearchAndPassivePrices) {
    using namespace LabRules;
    // Intensive gold grows by 360 a bracket, 2,520 + 9 · 360 = 5,760. The two waiting times are in
    // milliseconds, four hours and eight hours.
    const struct {
        const char* Rule;
        int64_t Value, Expected;
    } cases[] = {
        {"gold a minute at stored level 0", GoldUnit(0), 7},
        {"gold a minute at stored level 20", GoldUnit(20), 27},
        {"experience an hour at stored level 0", ExpUnit(0), 1},
        {"stones an hour at stored level 5", StoneUnit(5), 6},
        {"soul stones an hour at stored level 20", SstoneUnit(20), 21},
        {"the gold line by its type", UnitOf("gold", 3), 10},
        {"the soul-stone line by its type", UnitOf("sstone", 3), 4},
        {"a line of no known type", UnitOf("dia", 3), 0},
        {"bracket of level 10", ChanceBracket(10), 0},
        {"bracket of level 11", ChanceBracket(11), 1},
        {"bracket of level 15", ChanceBracket(15), 1},
        {"bracket of level 90", ChanceBracket(90), 8},
        {"bracket of level 91", ChanceBracket(91), 9},
        {"intensive gold of bracket 0", GoldChance(0), 2'520},
        {"intensive gold of bracket 1", GoldChance(1), 2'880},
        {"intensive gold of bracket 9", GoldChance(9), 5'760},
        {"intensive experience of bracket 1", ExpChance(1), 12},
        {"intensive experience of bracket 9", ExpChance(9), 60},
        {"intensive stones of bracket 1", StoneChance(1), 6},
        {"intensive stones of bracket 9", StoneChance(9), 14},
        {"a grade-3 main passive's gold", PassiveGold(3, true), 360'000},
        {"a grade-3 main passive's elixir", PassiveElixir(3, true), 18},
        {"a grade-3 sub passive's gold", PassiveGold(3, false), 180'000},
        {"a grade-3 sub passive's elixir", PassiveElixir(3, false), 9},
        {"a grade-1 main passive's gold", PassiveGold(1, true), 40'000},
        {"skill points of an activation", PassiveSkillPoints, 4},
        {"reset fee in gold", PassiveResetGold, 100'000},
        {"reset fee in elixir", PassiveResetElixir, 5},
        {"hours of accrual", MaxAutoRewardHours, 48},
        {"time between takes", AutoRewardCooltime, 14'400'000},
        {"time between intensive researches", AutoAdRewardCooltime, 28'800'000},
        {"levels of a line", MaxSmeltryLevel, 21},
    };
    for (const auto& [rule, value, expected] : cases)
        EXPECT_EQ(value, expected) << rule;
}

TEST(SkillRules, PackedValuesCapsAndPrices) {
    using namespace SkillRules;
    // The last two digits are no choice. Of the others the hundreds digit comes first and the
    // thousands digit second, and a zero is skipped, so 1205 gives 2 and 1 but 1005 gives 1 alone.
    EXPECT_EQ(ChoicesOf(1205), (std::vector{2, 1}));
    EXPECT_EQ(ChoicesOf(1005), std::vector{1});
    EXPECT_TRUE(ChoicesOf(5).empty());
    EXPECT_EQ(MaxSpecialLevel(5), 7);
    EXPECT_EQ(MaxSpecialLevel(6), 12);
    for (auto [level, chapter] : {std::pair{1, 0}, {2, 0}, {3, 1}, {7, 5}, {8, 5}, {12, 5}})
        EXPECT_EQ(ChaptersNeededForSpecialLevel(level), chapter) << level;
    EXPECT_EQ(MaxSpecialLevel(0), 2);
    // The two functions undo each other only in this range. Levels 1 and 2 both need 0 chapters,
    // and above level 7 the needed count stays at 5.
    for (int level = 3; level <= 7; ++level)
        EXPECT_EQ(MaxSpecialLevel(ChaptersNeededForSpecialLevel(level)), level);
    // From level 7 the costs fit a doubling at each level: five doublings take 216,000 gold to
    // 6,912,000 at level 12, and 4,320 stones to 138,240.
    for (auto [level, gold, stones] :
         {std::tuple{1, 10'000, 10}, {6, 115'000, 2'160}, {7, 216'000, 4'320}, {12, 6'912'000, 138'240}}) {
        EXPECT_EQ(SpecialLevelGold(level), gold);
        EXPECT_EQ(SpecialLevelStones(level), stones);
    }
}

TEST(PetRules, CurvesAndUnlocks) {
    using namespace PetRules;
    // At grade 2 the need is 10 a level up to level 9 and climbs faster after it, 110 at level 10
    // and 190 at level 12. Grade 1 needs twice as much, and grade 7 gets the same 20 a level as
    // grade 1, 3 · 20 = 60.
    for (auto [lv, rare, exp] : {std::tuple{9, 2, 90}, {10, 2, 110}, {20, 5, 131}, {12, 1, 380}})
        EXPECT_EQ(GetNeedExp(lv, rare), exp);
    for (auto [lv, rare, stones] : {std::tuple{4, 3, 240}, {5, 3, 360}, {10, 2, 1'240}, {12, 2, 1'920}})
        EXPECT_EQ(EnchantStone(lv, rare), stones);
    // The pieces of a level, then the gold of an enchant and of the acquiring.
    for (auto [lv, rare, pieces] :
         {std::tuple{4, 3, 20}, {12, 2, 190}, {1, 5, 1}, {1, 1, 20}, {9, 1, 180}, {10, 5, 11}, {3, 7, 60}})
        EXPECT_EQ(GetNeedExp(lv, rare), pieces) << lv << " " << rare;
    // The gold is 20,000 · level · grade, so 20,000 · 4 · 3 = 240,000.
    for (auto [lv, rare, gold] : {std::tuple{4, 3, 240'000}, {12, 2, 480'000}, {1, 1, 20'000}})
        EXPECT_EQ(EnchantGold(lv, rare), gold);
    EXPECT_EQ(UpgradeGold(5), 100'000);
    EXPECT_EQ(UpgradeGold(1), 20'000);
    // Main and passive options open at different levels, so neither count can stand in for the
    // other: level 18 has 4 and 5.
    for (auto [lv, main, passive] : {std::tuple{0, 0, 0}, {2, 1, 0}, {9, 2, 2}, {10, 3, 3}, {18, 4, 5}, {20, 5, 5}}) {
        EXPECT_EQ(GetOptionCount(lv, true), main);
        EXPECT_EQ(GetOptionCount(lv, false), passive);
    }
}

// Level 4 has its own making price but no material price, so its materials cost the 300,000 gold
// of level 1. Level 0 has no making price and takes level 1's 100,000.
TEST(CostumeRules, ALevelWithoutAPriceCostsWhatTheFirstDoes) {
    using namespace CostumeRules;
    EXPECT_EQ(UpgradeGold(4), 5'000'000);
    EXPECT_EQ(UpgradeGold(0), 100'000);
    EXPECT_EQ(UpgradeMaterialGold(4), 300'000);
    EXPECT_EQ(UpgradeMaterialAmount(3, "paper"), 5'000);
    // The making's costs by level, then the materials' amounts by their kind.
    for (auto [lv, gold, stones, materialGold, materialStones] : {std::tuple{1, 100'000, 200, 300'000, 600},
                                                                  {3, 1'000'000, 2'000, 5'000'000, 5'000},
                                                                  {4, 5'000'000, 5'000, 300'000, 600}}) {
        EXPECT_EQ(UpgradeGold(lv), gold);
        EXPECT_EQ(UpgradeStone(lv), stones);
        EXPECT_EQ(UpgradeMaterialGold(lv), materialGold);
        EXPECT_EQ(UpgradeMaterialStone(lv), materialStones);
    }
    // A kind other than the three priced ones, such as wood, gets 10 even at level 3 and raises no
    // error.
    for (auto [lv, type, amount] : {std::tuple{1, "coin", 200},
                                    {2, "coin", 1'500},
                                    {3, "coin", 20'000},
                                    {1, "paper", 100},
                                    {1, "medal", 10},
                                    {2, "medal", 50},
                                    {3, "medal", 500},
                                    {3, "wood", 10}})
        EXPECT_EQ(UpgradeMaterialAmount(lv, type), amount) << lv << " " << type;
    // Normal targets have the odd grades, 2 · level - 1, and the others the even ones, 2 · level:
    // 5 and 6 at level 3.
    for (auto [lv, normal, grade] : {std::tuple{1, true, 1}, {3, true, 5}, {4, true, 7}, {1, false, 2}, {3, false, 6}})
        EXPECT_EQ(GetTargetEquipGrade(lv, normal), grade);
}

TEST(CurrencyKeys, NameEachPartsKeyAsItsFunctionBuildsIt) {
    // Parts count from 1 and the arrays from 0. An entry that strayed from its function would give
    // one currency two keys.
    for (int part = 1; part <= CurrencyKeys::Parts; ++part) {
        EXPECT_EQ(CurrencyKeys::MagicStones[part - 1], CurrencyKeys::MagicStone(part));
        EXPECT_EQ(CurrencyKeys::ShownMagicStones[part - 1], CurrencyKeys::ShownMagicStone(part));
        EXPECT_EQ(CurrencyKeys::AbyssStones[part - 1], "st_" + std::to_string(part));
        EXPECT_EQ(CurrencyKeys::Essences[part - 1], CurrencyKeys::Essence(part));
    }
    EXPECT_EQ(CurrencyKeys::Essence(0), CurrencyKeys::RandomEssence);
}
