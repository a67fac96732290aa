#include "rules/RefillRules.h"
#include "rules/items/CostumeRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/items/EquipmentRules.h"
#include "rules/items/PetRules.h"
#include "rules/items/SkillRules.h"

#include <gtest/gtest.h>

TEST(RefillRules, PaysOutWholePeriodsAndKeepsTheRest) {
    using RefillRules::Minute;
    constexpr int64_t UsedAt = 1'700'000'000'000;
    const struct {
        int Count, MinutesSinceUse, NewCount, MinutesPaid, MinutesToFull;
    } cases[] = {
        {148, 7, 150, 6, 6},   {10, 4, 11, 3, 420}, {10, 3, 11, 3, 420},
        {149, 900, 150, 3, 3}, {10, 2, 10, 0, 420}, {10, -30, 10, 0, 420}, // the clock was set back
    };
    for (const auto& expected : cases) {
        int count = expected.Count;
        int64_t usedAt = UsedAt;
        const int64_t now = UsedAt + expected.MinutesSinceUse * Minute;
        EXPECT_EQ(Refill(RefillRules::Stamina, count, usedAt, now), UsedAt + expected.MinutesToFull * Minute);
        EXPECT_EQ(count, expected.NewCount);
        EXPECT_EQ(usedAt, UsedAt + expected.MinutesPaid * Minute);
    }
}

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
    EXPECT_EQ(GetMaxLevel(7, 20), 180);
    EXPECT_EQ(GetMaxLevel(6, 20), 70);
    EXPECT_EQ(GetMaxLevel(8, 0), 10);
    EXPECT_EQ(EnchantGold(0, 1), 200);
    EXPECT_EQ(EnchantGold(9, 6), 24'000);
    EXPECT_EQ(EnchantGold(9, 7), 42'000);
    EXPECT_EQ(InitGold(3, 2), 2'400);
    EXPECT_EQ(InitPrice(4, 5), 40);
    EXPECT_EQ(AwakenMythicStone(3), 750);
    EXPECT_EQ(AwakenMythicStone(4), 1'800);
    EXPECT_EQ(AwakenEssence(4), 4'200);
    EXPECT_EQ(DisassembleGold(0, 1), 2'000);
    EXPECT_EQ(DisassembleGold(10, 3), 51'000);
    EXPECT_EQ(DisassembleStone(0, 7), 4'374);
    EXPECT_EQ(ItemCode(40701, 5, 40), 4'070'105'040);
}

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

TEST(SkillRules, PackedValuesCapsAndPrices) {
    using namespace SkillRules;
    EXPECT_EQ(ChoicesOf(1205), (std::vector{2, 1}));
    EXPECT_EQ(ChoicesOf(1005), std::vector{1});
    EXPECT_TRUE(ChoicesOf(5).empty());
    EXPECT_EQ(MaxSpecialLevel(5), 7);
    EXPECT_EQ(MaxSpecialLevel(6), 12);
    for (int level = 3; level <= 7; ++level)
        EXPECT_EQ(MaxSpecialLevel(ChaptersNeededForSpecialLevel(level)), level);
    for (auto [level, gold, stones] :
         {std::tuple{1, 10'000, 10}, {6, 115'000, 2'160}, {7, 216'000, 4'320}, {12, 6'912'000, 138'240}}) {
        EXPECT_EQ(SpecialLevelGold(level), gold);
        EXPECT_EQ(SpecialLevelStones(level), stones);
    }
}

TEST(PetRules, CurvesAndUnlocks) {
    using namespace PetRules;
    for (auto [lv, rare, exp] : {std::tuple{9, 2, 90}, {10, 2, 110}, {20, 5, 131}, {12, 1, 380}})
        EXPECT_EQ(GetNeedExp(lv, rare), exp);
    for (auto [lv, rare, stones] : {std::tuple{4, 3, 240}, {5, 3, 360}, {10, 2, 1'240}})
        EXPECT_EQ(EnchantStone(lv, rare), stones);
    for (auto [lv, main, passive] : {std::tuple{0, 0, 0}, {2, 1, 0}, {9, 2, 2}, {10, 3, 3}, {18, 4, 5}, {20, 5, 5}}) {
        EXPECT_EQ(GetOptionCount(lv, true), main);
        EXPECT_EQ(GetOptionCount(lv, false), passive);
    }
}

TEST(CostumeRules, ALevelWithoutAPriceCostsWhatTheFirstDoes) {
    using namespace CostumeRules;
    EXPECT_EQ(UpgradeGold(4), 5'000'000);
    EXPECT_EQ(UpgradeGold(0), 100'000);
    EXPECT_EQ(UpgradeMaterialGold(4), 300'000);
    EXPECT_EQ(UpgradeMaterialAmount(3, "paper"), 5'000);
}

TEST(CurrencyKeys, NameEachPartsKeyAsItsFunctionBuildsIt) {
    for (int part = 1; part <= CurrencyKeys::Parts; ++part) {
        EXPECT_EQ(CurrencyKeys::MagicStones[part - 1], CurrencyKeys::MagicStone(part));
        EXPECT_EQ(CurrencyKeys::ShownMagicStones[part - 1], CurrencyKeys::ShownMagicStone(part));
        EXPECT_EQ(CurrencyKeys::AbyssStones[part - 1], "st_" + std::to_string(part));
        EXPECT_EQ(CurrencyKeys::Essences[part - 1], CurrencyKeys::Essence(part));
    }
    EXPECT_EQ(CurrencyKeys::Essence(0), CurrencyKeys::RandomEssence);
}
