/*
 * Derives caps, costs, refunds and roll ranges from a table with one row a grade and from
 * formulas, with no state between calls. Enhancement and level-reset gold is the stone amount
 * times one constant, so a change to the stones moves the gold too.
 */
#include "rules/items/EquipmentRules.h"

#include "base/math/Numeric.h"

#include <cmath>

namespace EquipmentRules {
namespace {

struct GradeRules {
    int MaxLevel;
    int SubOptions;
    float LevelFactor;
    int ConvertDia;
};

constexpr GradeRules Grades[MaxGrade] = {
    {10, 1, 0.0544f, 10},  // normal
    {20, 1, 0.0603f, 30},  // advanced
    {30, 2, 0.0676f, 100}, // magic
    {40, 2, 0.0766f, 300}, // hero
    {60, 3, 0.1016f, 900}, // legend
    {70, 4, 0.1016f, 10},  // ancient legend
    {80, 4, 0.1016f, 10},  // mythic
};
constexpr GradeRules UnknownGrade{10, 0, 0.0544f, 10};

constexpr int LevelsPerAwakening = 5;
constexpr int GoldPerStone = 100;

const GradeRules& RulesOf(int grade) {
    return grade >= 1 && grade <= MaxGrade ? Grades[grade - 1] : UnknownGrade;
}

bool HasOwnRollRange(int rare) {
    return rare >= 1 && rare <= 6;
}

int AwakenPrice(int unit, int ac) {
    // The price doubles once `ac` passes 3: a unit of 150 costs 750 at 3 and 1'800 at 4.
    return unit * (ac + 2) * (ac > 3 ? 2 : 1);
}

// An item of one grade is worth three of the grade below; `unit` is what a fresh normal item returns.
int DisassembleReturn(float unit, int lv, int grade) {
    // The level term equals the stones spent on enhancement while their factor is 2, that is up to
    // grade 5. With unit 20, a grade 3 item at level 10 gives 180 + 330 = 510.
    return TruncateToInt(std::pow(3.f, static_cast<float>(grade - 1)) * unit) + lv * (lv + 1) * grade;
}

} // namespace

int GetMaxLevel(int grade, int ac) {
    // Only the top grade grows with awakening: 80 at first, 180 after 20.
    return RulesOf(grade).MaxLevel + (grade == MaxGrade ? LevelsPerAwakening * ac : 0);
}

int GetSubOptionCount(int grade) {
    return RulesOf(grade).SubOptions;
}

float GetReinforcePower(int lv, int grade) {
    return RulesOf(grade).LevelFactor * static_cast<float>(lv) + 1.f;
}

int EnchantGold(int lv, int grade) {
    return EnchantStone(lv, grade) * GoldPerStone;
}

int EnchantStone(int lv, int grade) {
    const int factor = grade >= MaxGrade ? 6 : grade == MaxGrade - 1 ? 4 : 2;
    return grade * factor * (lv + 1);
}

int InitGold(int lv, int grade) {
    return InitStone(lv, grade) * GoldPerStone;
}

int InitStone(int lv, int grade) {
    int total = 0;
    // Sums the steps from 0 to lv - 1 as enhancement prices them; grade 1 at level 3 gives 2 + 4 +
    // 6 = 12.
    for (int level = 0; level < lv; ++level)
        total += EnchantStone(level, grade);
    return total;
}

int InitPrice(int grade, int lv) {
    if (grade < 4 || grade > MaxGrade) return 0;
    const float fullPrice = grade == 4 ? 300.f : grade == 5 ? 600.f : 1200.f;
    const float fullLevel = grade == 4 ? 40.f : grade == 5 ? 60.f : 70.f;
    // Adding 5 before the integer division rounds to the nearest ten: grade 4 at level 33 is 247,
    // then 250.
    return (TruncateToInt(static_cast<float>(lv) * fullPrice / fullLevel) + 5) / 10 * 10;
}

int UpgradeGold(int /*lv*/, int /*rare*/) {
    return 0;
}

int UpgradeStone(int /*lv*/, int /*rare*/) {
    return 0;
}

int UpgradeMythicStone() {
    return 150;
}

int UpgradeEssence() {
    return 350;
}

int AwakenMythicStone(int ac) {
    return AwakenPrice(UpgradeMythicStone(), ac);
}

int AwakenEssence(int ac) {
    return AwakenPrice(UpgradeEssence(), ac);
}

int ConvertDia(int grade) {
    return RulesOf(grade).ConvertDia;
}

int DisassembleGold(int lv, int grade) {
    return DisassembleReturn(20.f, lv, grade) * GoldPerStone;
}

int DisassembleStone(int lv, int grade) {
    return DisassembleReturn(6.f, lv, grade);
}

int OptionChangeStone() {
    return 300;
}

int OptionChangeDia() {
    return 100;
}

int OptionChangeEssence() {
    return 700;
}

int OptionChangeMythicStone() {
    return 300;
}

RollRange GetRollRange(int rare, bool isMain) {
    if (!HasOwnRollRange(rare)) return {100, 111};
    const int bonus = 10 * (rare - 1);
    // Main ranges do not overlap, 100 to 110 and then 111 to 120, while sub ranges do, 70 to 100
    // and then 80 to 110.
    if (isMain) return {rare == 1 ? 100 : 101 + bonus, 110 + bonus};
    return {70 + bonus, 100 + bonus};
}

int GetOpsMultiValueMinOrMax(int rare, bool min) {
    // Tested here first, since `GetRollRange` would answer 100 to 111 for such a rarity.
    if (!HasOwnRollRange(rare)) return 0;
    const RollRange range = GetRollRange(rare, false);
    return min ? range.Min : range.Max;
}

} // namespace EquipmentRules
