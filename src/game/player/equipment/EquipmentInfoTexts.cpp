/*
 * Writes option values, ranges and changes as text. The descriptions get a number from
 * GetOptionValue, format it by the "type" of the option's row, and put it into the translated
 * "t_desc" through Describe. Values and changes follow different type lists: a value leaves the
 * per cent sign to its description, while a change brings its own. The adder texts round total and
 * base before they subtract, so that the sum on screen is right.
 */
#include "game/player/equipment/EquipmentInfo.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"

namespace Common::EquipmentInfo {
namespace {

using Types = std::vector<std::string_view>;

// The option types whose values are shown with one decimal; all others are rounded.
const Types DecimalTypes = {"add_pow",         "add_hp",         "add_def", "add_cri",  "add_cri_dmg",
                            "add_atk_spd",     "add_spd",        "add_eva", "add_gold", "add_evasion_hp_90",
                            "add_spd_cri_dmg", "add_pow_cri_dmg"};
// Checked ahead of DecimalTypes in the world boss text; a type in neither list is rounded.
const Types MoreDecimalTypesOfWorldBoss = {"add_fire_pet_pow",
                                           "add_ice_pet_pow",
                                           "add_light_pet_pow",
                                           "add_wind_pet_pow",
                                           "add_dark_pet_pow",
                                           "add_damage_burning",
                                           "add_damage_icing",
                                           "add_damage_bleeding",
                                           "add_damage_lightening",
                                           "add_damage_curse",
                                           "burn_occur",
                                           "freeze_occur",
                                           "angry",
                                           "create_item_skill",
                                           "create_item_skill_s",
                                           "create_item_potion"};

// The same for a change of value, which brings its own per cent sign.
const Types PercentChangeTypes = {"add_evasion_hp_90", "add_cri", "add_cri_dmg", "add_eva", "add_pow_cri_dmg"};
const Types DecimalChangeTypes = {"add_spd_cri_dmg", "add_atk_spd", "add_spd"};

std::string OneDecimal(float value) {
    return ToText(value, "F1");
}

std::string Rounded(float value) {
    return ToText(RoundToInt(value));
}

TableRow OptionRow(int oid) {
    return Tables::Get("option").Row(oid);
}

// The main option belongs to the kind of item, so only its roll, mv, is stored on the item itself.
int MainOptionOf(const EquipData& item) {
    return Tables::GetAsInt("equipment", item.eid, "main_op");
}

std::string ValueText(int oid, int grade, int roll, int lv) {
    return GetOptionValueString(GetOptionValue(oid, grade, roll, lv), OptionRow(oid)["type"]);
}

// Takes the value as finished text, so that a single value, a range or a total fits the same
// sentence.
std::string Describe(int oid, const std::string& valueText, int grade, int lv, int valuePlanB) {
    const TableRow option = OptionRow(oid);
    const std::string format = OrvikTrans::ConvertStr(option["t_desc"]);
    if (option["type"] != "add_spd_cri_dmg") return Format(format, valueText);
    // This type's description takes a second figure, worked out from its own roll and multiplied
    // by ten: a result of 3.4 is shown as "34.0".
    const float second = GetOptionValue(oid, grade, valuePlanB, lv, true) * 10;
    return Format(format, valueText, GetOptionValueString(second, option["type"]));
}

std::string BaseAndBonus(int oid, const std::string& baseText, float bonus) {
    const TableRow option = OptionRow(oid);
    // The per cent signs depend on the option's row here, not on the type lists above.
    const char* format = option.Int("value_is_per") != 0 ? "({0}% + {1}%)" : "({0} + {1})";
    return Format(format, baseText, GetOptionValueString(bonus, option["type"]));
}

} // namespace

std::string GetOptionValueString(float value, std::string_view optionType) {
    // For this type the value is the key of a skill, so the skill's translated name is shown in
    // place of a number.
    if (optionType == "add_sub_skill")
        return Format("[{0}]", OrvikTrans::ConvertStr(Tables::Get("skill").Row(TruncateToInt(value))["t_name"]));
    return Contains(DecimalTypes, optionType) ? OneDecimal(value) : Rounded(value);
}

std::string GetOptionString(float value, std::string_view optionType, bool isPer) {
    // The listed types get the sign even when isPer is false, but add_pow needs isPer. Without it,
    // a change of 2.4 gives "2.4%" for add_cri and "2" for add_pow.
    if (Contains(PercentChangeTypes, optionType) || (optionType == "add_pow" && isPer)) return OneDecimal(value) + "%";
    // These types never get a sign, even when isPer is true, so they must be caught before the
    // last line.
    if (Contains(DecimalChangeTypes, optionType)) return OneDecimal(value);
    return Rounded(value) + (isPer ? "%" : "");
}

std::string GetOptionValueStringForWorldBoss(float value, std::string_view optionType, bool isPer) {
    // Must come first: add_pow is also in DecimalTypes, so a flat 120 would otherwise be written
    // as "120.0".
    if (optionType == "add_pow" && !isPer) return Rounded(value);
    if (Contains(MoreDecimalTypesOfWorldBoss, optionType)) return OneDecimal(value);
    return GetOptionValueString(value, optionType);
}

std::string GetOptionDesc(int oid, int grade, int ov, int lv, int valuePlanB) {
    return Describe(oid, ValueText(oid, grade, ov, lv), grade, lv, valuePlanB);
}

std::string GetMainOptionDesc(const EquipData& item) {
    return GetOptionDesc(MainOptionOf(item), item.grade, item.mv, item.lv, 0);
}

std::string GetSubOptionDesc(const EquipData& item, int oid) {
    // Sub options don't grow with the item's level, hence the 0. The main roll stands in as the
    // roll of a second value, and oid must be one of the item's sub options.
    return GetOptionDesc(oid, item.grade, item.ops.at(oid), 0, item.mv);
}

std::string GetMythicOptionDesc(const EquipData& item, int oid) {
    return GetOptionDesc(oid, item.grade, item.ops_m.at(oid), 0, item.mv);
}

std::string GetOptionChangableDesc(int oid, int grade, int rare, int ov, int lv, int valuePlanB) {
    // A fixed value doesn't depend on the roll, so both ends of a range would be the same.
    if (OptionRow(oid).Int("fixed_value") != 0) return GetOptionDesc(oid, grade, ov, lv, valuePlanB);
    // Both ends use the same grade and level as the value they replace. If the rolls went from 70
    // to 100, an amount of 200 at level 0 would read "(140 ~ 200)" for a rounded type.
    const std::string lowest = ValueText(oid, grade, GetOpsMultiValueMinOrMax(rare, true), lv);
    const std::string highest = ValueText(oid, grade, GetOpsMultiValueMinOrMax(rare, false), lv);
    return Describe(oid, Format("({0} ~ {1})", lowest, highest), grade, lv, valuePlanB);
}

std::string GetAdderMainOptionDesc(const EquipData& item, int forcedLevel) {
    const int oid = MainOptionOf(item);
    const int lv = forcedLevel != 0 ? forcedLevel : item.lv;
    // Both are read back from their texts, so that the figures shown add up.
    const float total = ParseFloat(ValueText(oid, item.grade, item.mv, lv));
    // For a type with one decimal, 1167.64 and 1099.96 are read back as 1167.6 and 1100, which
    // gives a bonus of 67.6. Subtracting the raw values would show 67.7, and the sum would be off.
    const float base = ParseFloat(ValueText(oid, item.grade, item.mv, 0));
    return Describe(oid, ToText(total), item.grade, lv, 0) + " " + BaseAndBonus(oid, ToText(base), total - base);
}

std::string GetAdderOptionDesc(int oid, int grade, int ov, int lv) {
    // Whole tenths are subtracted, for the same reason as above: 52.36 and 50.04 become 524 and
    // 500, so the bonus is 2.4 and not 2.3.
    const int totalTenths = RoundToInt(10 * GetOptionValue(oid, grade, ov, lv));
    const int baseTenths = RoundToInt(10 * GetOptionValue(oid, grade, ov, 0));
    return BaseAndBonus(oid, ValueText(oid, grade, ov, 0), static_cast<float>(totalTenths - baseTenths) / 10);
}

std::string GetDeltaValueString(const EquipData& oldItem, const EquipData& newItem, int oid, bool isMain) {
    const auto valueOn = [=](const EquipData& item) {
        // Level 0 on both sides leaves only what grade and roll changed. For a sub option, both
        // items must have oid.
        return GetOptionValue(oid, item.grade, isMain ? item.mv : item.ops.at(oid), 0);
    };
    const float growth = valueOn(newItem) - valueOn(oldItem);
    if (growth <= 0) return "";
    const TableRow option = OptionRow(oid);
    return GetOptionString(growth, option["type"], option.Int("value_is_per") != 0);
}

} // namespace Common::EquipmentInfo
