// The rule book of equipment as the screens use it: names and colours of grades and parts, the value of an option at
// a grade, roll and level, and the texts that describe options. The caps and prices, which the server shares, are those
// of rules/items/EquipmentRules.h and answer to this namespace too.
#pragma once

#include "base/math/Color.h"
#include "game/player/equipment/EquipType.h"
#include "rules/items/EquipmentRules.h"

#include <string>
#include <string_view>

struct EquipData;

namespace Common {

// A price in the workshop. The type is a key of JUser::IsEnoughCurrency.
struct EquipCurrency {
    std::string CurrencyType;
    int CurrencyValue = 0;
};

namespace EquipmentInfo {

using namespace EquipmentRules;

constexpr float REINFORCE_MULTI = 1.1f;
constexpr int DisassemblyLimitedGrade = 5;

std::string GradeStr(int grade, bool includeColorTag = false);
Color GradeColor(int grade);
EquipmentGrade StrToGrade(std::string_view name);
EquipmentGrade IntToGrade(int grade);

// `partNumber` counts from 1: it is the item's "pos_num" plus one.
std::string PosNumStr(int partNumber);
EquipType ToEquipType(int posNum);
// The row of the parts table that draws an item of this kind and grade.
int EidToPartsId(int eid, int grade);
// The player's magic stones that enchant an item of that "pos_num": 0 head ... 3 wing, any other ring.
int MagicStonesOfPart(int posNum);
// Takes that many of them from the wallet, ahead of the server's reply.
void SpendMagicStonesOfPart(int posNum, int amount);

// `value` is the roll. Plan B is the second value of an option that has two.
float GetOptionValue(int oid, int grade, int value, int lv, bool isPlanB = false);
float GetSetOptionValue(int oid);
// Draws a new roll from the shared generator.
int GetMultiVale(int rare, bool isMain, bool forcedMax);
// How good a roll is: "S", "A", "B" or "C".
std::string GetOpsValueGrade(int rare, int ov, int fixedValue);

// An option's value as it stands in its description, as a change, and as a world boss's bonus: one decimal for the
// types that have one ("6.0", "1041552.0"), else the rounded integer, with no separators.
std::string GetOptionValueString(float value, std::string_view optionType);
std::string GetOptionString(float value, std::string_view optionType, bool isPer);
std::string GetOptionValueStringForWorldBoss(float value, std::string_view optionType, bool isPer);

// Translated descriptions. `ov` is the option's roll and `valuePlanB` the roll of its second value.
std::string GetOptionDesc(int oid, int grade, int ov, int lv, int valuePlanB);
std::string GetMainOptionDesc(const EquipData& item);
std::string GetSubOptionDesc(const EquipData& item, int oid);
std::string GetMythicOptionDesc(const EquipData& item, int oid);
// With the range that a re-roll can give in place of the value.
std::string GetOptionChangableDesc(int oid, int grade, int rare, int ov, int lv, int valuePlanB);

// "Attack +1167.6 (1100 + 67.6)": the main option with its base and what the level adds. Level 0 means the item's
// own.
std::string GetAdderMainOptionDesc(const EquipData& item, int forcedLevel = 0);
// The part in brackets alone, for any option.
std::string GetAdderOptionDesc(int oid, int grade, int ov, int lv);
// How much an option grew from one item to the other, or the empty text when it did not.
std::string GetDeltaValueString(const EquipData& oldItem, const EquipData& newItem, int oid, bool isMain);

} // namespace EquipmentInfo
} // namespace Common
