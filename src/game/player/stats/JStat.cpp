/*
 * Keeps the hero's stats as shared static layers and computes final values from them on request,
 * so nothing derived is stored. SetHero fills the base layer; EquipAll and EquipTemp empty the
 * sheet or the preview and pour every bonus in again through a StatBuilder. Both read the same
 * base, so a preview differs from the sheet only in what lies above it. EquipTemp starts from the
 * items that EquipAll recorded in EquippedEid, so EquipAll has to run first.
 */
#include "game/player/stats/JStat.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/stats/StatBuilder.h"

namespace Common {

StatLayer JStat::BaseStat, JStat::MultiStat, JStat::AddedStat, JStat::TempMultiStat, JStat::TempAddedStat;
std::vector<SpecialStat> JStat::SpecialStats, JStat::TempSpecialStats;
OrderedMap<EquipType, std::string> JStat::EquippedEid, JStat::EquippedEidTemp;
std::vector<int> JStat::AppliedSetOptions, JStat::AppliedTempSetOptions;

namespace {

// The builder holds references, so each temporary one writes straight into the static layers and
// keeps no state of its own.
StatBuilder Sheet() {
    return {JStat::MultiStat, JStat::AddedStat, JStat::SpecialStats, JStat::EquippedEid, JStat::AppliedSetOptions};
}

StatBuilder Preview() {
    return {JStat::TempMultiStat, JStat::TempAddedStat, JStat::TempSpecialStats, JStat::EquippedEidTemp,
            JStat::AppliedTempSetOptions};
}

// StatBuilder::Clear leaves the applied set options alone, which is why both lists are cleared
// here by name.
STATIC_RESET(JStat::BaseStat.clear(), Sheet().Clear(), Preview().Clear(), JStat::AppliedSetOptions.clear(),
             JStat::AppliedTempSetOptions.clear())

float Raised(float amount, float percent) {
    // A percentage of 0 leaves the amount as it is, 50 makes it one and a half times as large, and
    // -100 brings it to 0.
    return amount * ((percent + 100) * 0.01f);
}

// With base 100, added 20 and a multiplier of 50, the result is (100 + 20) * 1.5 = 180: flat
// bonuses are raised by the percentage too.
float FinalValue(const StatLayer& multi, const StatLayer& added, StatType stat) {
    return Raised(JStat::BaseStat.GetOr(stat) + added.GetOr(stat), multi.GetOr(stat));
}

// The weapon's rate of fire stands in for a base value.
float FinalAttackSpeed(const StatLayer& multi, const StatLayer& added) {
    const float weaponSpeed = FinalValue(multi, added, StatType::default_atk_speed);
    // The percentage applies after both flat parts are summed: a weapon at 120 with 10 added and
    // 20 percent gives 130 * 1.2 = 156.
    return Raised(weaponSpeed + added.GetOr(StatType::atk_speed), multi.GetOr(StatType::atk_speed));
}

} // namespace

// Without withClearAllStat the upper layers stay, and the old bonuses then apply to the new hero's
// base until EquipAll runs.
void JStat::SetHero(int hid, bool withClearAllStat) {
    using enum StatType;
    BaseStat.clear();
    // The enumerator's name is also the column's name in the hero table, so renaming one of these
    // breaks the lookup.
    for (StatType stat : {power, hp, cri, cri_damage, speed, def})
        BaseStat[stat] = static_cast<float>(Tables::GetAsInt("hero", hid, EnumName(stat)));
    BaseStat[evasion] = 0;
    BaseStat[atk_speed] = 0;
    if (withClearAllStat) {
        Sheet().Clear();
        // Clearing took the weapon's rate of fire away, and without this the attack speed would be
        // 0.
        Sheet().CheckDefaultWeapon();
    }
}

void JStat::EquipAll(const std::vector<std::string>& ids, bool forcedLevel0) {
    StatBuilder sheet = Sheet();
    // Everything below adds to the layers, so a rebuild without this would count the old bonuses
    // twice.
    sheet.Clear();
    std::vector<int> eids;
    for (const std::string& id : ids) {
        const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
        // An unknown id is skipped and does not count towards a set either.
        if (!item) continue;
        sheet.Equip(*item, forcedLevel0 ? 0 : JEquipmentData::Instance->GetPresetBestLevelToCompare(id));
        eids.push_back(item->eid);
    }
    // This has to follow the items, since it looks at whether one of them has brought a rate of
    // fire.
    sheet.CheckDefaultWeapon();
    sheet.ApplySetOption(eids);
    sheet.EquipPet();
    sheet.EquipCostume();
    sheet.ApplyPassiveOption();
    sheet.ApplyWorldBossOption();
}

void JStat::EquipTemp(const std::string& tempId) {
    const JEquipmentData& inventory = *JEquipmentData::Instance;
    const Shared<EquipData> candidate = inventory.Find(tempId);
    // An unknown item leaves the previous preview standing.
    if (!candidate) return;

    EquipList items;
    // Drops the worn item that shares the candidate's part; when that part is empty, the candidate
    // simply joins the others.
    for (const auto& [part, id] : EquippedEid)
        if (const Shared<EquipData> item = inventory.Find(id);
            item && part != EquipmentInfo::ToEquipType(candidate->PosNum()))
            items.push_back(item);
    items.push_back(candidate);

    StatBuilder preview = Preview();
    preview.Clear();
    std::vector<int> eids;
    for (const Shared<EquipData>& item : items) {
        preview.Equip(*item, inventory.GetPresetBestLevelToCompareForTemp(item->_id, -1));
        eids.push_back(item->eid);
    }
    preview.EquipPet();
    preview.EquipCostume();
    preview.CheckDefaultWeapon();
    preview.ApplySetOption(eids);
    preview.ApplyPassiveOption();
    preview.ApplyWorldBossOption();
}

std::vector<std::string> JStat::GetEquipTempIds() {
    return EquippedEidTemp.Values();
}

// Percentages add up rather than compound: 20 and 30 make 50, a factor of 1.5. The next rebuild by
// EquipAll discards the amount, and EquipTemp does not carry it into the preview.
void JStat::AddMultiValue(StatType stat, float amount) {
    MultiStat[stat] += amount;
}

void JStat::AddAddedValue(StatType stat, float amount) {
    AddedStat[stat] += amount;
}

float JStat::GetAsFloat(StatType stat) {
    return FinalValue(MultiStat, AddedStat, stat);
}

// Rounds once, after the percentage: (10 + 0) raised by 25 is 12.5, which gives 12.
int JStat::GetAsInt(StatType stat) {
    return RoundToInt(GetAsFloat(stat));
}

float JStat::GetAsFloatForAtkSpeed() {
    return FinalAttackSpeed(MultiStat, AddedStat);
}

float JStat::GetTempAsFloat(StatType stat) {
    return FinalValue(TempMultiStat, TempAddedStat, stat);
}

int JStat::GetTempAsInt(StatType stat) {
    return RoundToInt(GetTempAsFloat(stat));
}

float JStat::GetTempAsFloatForAtkSpeed() {
    return FinalAttackSpeed(TempMultiStat, TempAddedStat);
}

float JStat::GetBaseAsFloat(StatType stat) {
    return BaseStat.GetOr(stat);
}

float JStat::GetMultiAsFloat(StatType stat) {
    return MultiStat.GetOr(stat);
}

float JStat::GetAddedAsFloat(StatType stat) {
    return AddedStat.GetOr(stat);
}

float JStat::GetTempMultiAsFloat(StatType stat) {
    return TempMultiStat.GetOr(stat);
}

float JStat::GetTempAddedAsFloat(StatType stat) {
    return TempAddedStat.GetOr(stat);
}

int JStat::GetBaseAsInt(StatType stat) {
    return RoundToInt(GetBaseAsFloat(stat));
}

int JStat::GetMultiAsInt(StatType stat) {
    return RoundToInt(GetMultiAsFloat(stat));
}

int JStat::GetAddedAsInt(StatType stat) {
    return RoundToInt(GetAddedAsFloat(stat));
}

int JStat::GetTempMultiAsInt(StatType stat) {
    return RoundToInt(GetTempMultiAsFloat(stat));
}

int JStat::GetTempAddedAsInt(StatType stat) {
    return RoundToInt(GetTempAddedAsFloat(stat));
}

std::vector<SpecialStat> JStat::GetSpecialStats(StatType stat) {
    return GetSpecialStats(SpecialStats, stat);
}

// Compares floats exactly, which suits ids and other whole numbers. Asking for 0 returns the
// options that have no static value.
std::vector<SpecialStat> JStat::GetSpecialStats(float staticValue) {
    return Where(SpecialStats, [=](const SpecialStat& special) { return special.Static_Value == staticValue; });
}

std::vector<SpecialStat> JStat::GetSpecialStats(const std::vector<SpecialStat>& list, StatType stat) {
    return Where(list, [=](const SpecialStat& special) { return special.Stat == stat; });
}

} // namespace Common
