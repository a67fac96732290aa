/*
 * Turns grades, part numbers and option rolls into the names, colours, looks and values that
 * screens show, and reads or spends the magic stones of a part. Grades and part numbers that count
 * from 1 are checked before they index a table, and fall back to its first entry or to white.
 * GetMultiVale makes the roll that an item stores, and GetOptionValue later reads that roll as a
 * percentage of the table's amount.
 */
#include "game/player/equipment/EquipmentInfo.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/profile/JUser.h"

namespace Common::EquipmentInfo {
namespace {

struct GradeLook {
    const char* Name;
    const char* ColorTag;
    Color Tint;
};

// Indexed by grade - 1, so the entries must stay in the order of the grades.
constexpr GradeLook GradeLooks[MaxGrade] = {
    {"일반", "<color=#8C8C8C>", {0.55f, 0.55f, 0.55f}}, {"고급", "<color=#14C400>", {0.08f, 0.77f, 0}},
    {"마법", "<color=#477EFF>", {0.278f, 0.493f, 1}},   {"영웅", "<color=#E666FF>", {0.9f, 0.4f, 1}},
    {"전설", "<color=#E8E800>", {0.91f, 0.91f, 0}},     {"고대전설", "<color=#FFA800>", {1, 0.6601781f, 0}},
    {"신화", "<color=#FF591F>", {1, 0.349f, 0.122f}},
};

constexpr const char* PartNames[PartCount] = {"투구", "방어구", "무기", "날개", "반지", "목걸이"};

// The one option whose second value is stronger than its first.
constexpr int SpeedAndCriticalOption = 52041;
constexpr float SpeedAndCriticalFactor = 1.7f;

} // namespace

std::string GradeStr(int grade, bool includeColorTag) {
    const GradeLook& look = GradeLooks[IsIndexOf(GradeLooks, grade - 1) ? grade - 1 : 0];
    const std::string name = OrvikTrans::Str(look.Name);
    return includeColorTag ? look.ColorTag + name + "</color>" : name;
}

Color GradeColor(int grade) {
    return IsIndexOf(GradeLooks, grade - 1) ? GradeLooks[grade - 1].Tint : Color::White;
}

EquipmentGrade StrToGrade(std::string_view name) {
    return ParseEnum<EquipmentGrade>(name);
}

EquipmentGrade IntToGrade(int grade) {
    return static_cast<EquipmentGrade>(grade);
}

std::string PosNumStr(int partNumber) {
    return OrvikTrans::Str(PartNames[IsIndexOf(PartNames, partNumber - 1) ? partNumber - 1 : 0]);
}

EquipType ToEquipType(int posNum) {
    return static_cast<EquipType>(posNum);
}

int EidToPartsId(int eid, int grade) {
    // Relies on the order of EquipType: ring and necklace come after wing, and have a single look
    // for all grades.
    const bool isAccessory = ToEquipType(Tables::GetAsInt("equipment", eid, "pos_num")) > EquipType::wing;
    // The look changes at every second grade: 1, 3, 5 and 7.
    const int look = isAccessory ? 1 : (Clamp(grade, 1, MaxGrade) - 1) / 2 * 2 + 1;
    // The last digit is the look. Kind 1203 at grade 4 gives (4 - 1) / 2 * 2 + 1 = 3, hence 12033;
    // a ring of any grade ends in 1.
    return eid * 10 + look;
}

namespace {

// Returns a reference, so that reading and spending reach the same field of the player.
// JUser::Instance must exist.
int& WalletOfPart(int posNum) {
    JUser& user = *JUser::Instance;
    switch (posNum) {
    case 0: return user.MagicStone_Head;
    case 1: return user.MagicStone_Armor;
    case 2: return user.MagicStone_Weapon;
    case 3: return user.MagicStone_Wing;
    default: return user.MagicStone_Ring;
    }
}

} // namespace

int MagicStonesOfPart(int posNum) {
    return WalletOfPart(posNum);
}

void SpendMagicStonesOfPart(int posNum, int amount) {
    WalletOfPart(posNum) -= amount;
}

float GetOptionValue(int oid, int grade, int value, int lv, bool isPlanB) {
    const int amount = Tables::GetAsInt("option", oid, Format("value_{0}", grade));
    const bool isFixed = Tables::GetAsInt("option", oid, "fixed_value") != 0;
    // An amount of 200 with a roll of 85 gives 170; a fixed option ignores the roll and gives 200.
    float result = isFixed ? static_cast<float>(amount) : static_cast<float>(amount * value) * 0.01f;
    if (lv > 0) result *= GetReinforcePower(lv, grade);
    if (isPlanB && oid == SpeedAndCriticalOption) result *= SpeedAndCriticalFactor;
    return result;
}

float GetSetOptionValue(int oid) {
    return Tables::Get("option").Row(oid).Float("value_1");
}

int GetMultiVale(int rare, bool isMain, bool forcedMax) {
    const RollRange range = GetRollRange(rare, isMain);
    // The upper bound is passed one higher so that Max itself can be drawn.
    return forcedMax ? range.Max : Random::Range(range.Min, range.Max + 1);
}

std::string GetOpsValueGrade(int rare, int ov, int fixedValue) {
    // A fixed value has no roll to judge, so it counts as the best, whatever the rarity.
    if (fixedValue == 1) return "S";
    if (rare != 1) return "C";
    // The lower bounds are inclusive: 85 is an "A" and 84 a "B".
    return ov >= 95 ? "S" : ov >= 85 ? "A" : ov >= 75 ? "B" : "C";
}

} // namespace Common::EquipmentInfo
