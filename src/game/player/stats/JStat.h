// The hero's stat sheet. A final value is (base + added) raised by the multiplier's percentage, where the added and
// multiplier layers collect what equipment, sets, pets, costumes, potential skills and a world boss's bonuses give.
// Whoever needs the stats rebuilds the sheet with SetHero and EquipAll. The "Temp" layers are a preview of the sheet
// with one item swapped, for the equipment screen.
#pragma once

#include "game/player/equipment/EquipType.h"
#include "game/player/stats/StatLayer.h"

#include <string>
#include <vector>

namespace Common {

class JStat {
public:
    static constexpr int MAX_EVASION = 80;

    static StatLayer BaseStat, MultiStat, AddedStat;
    static std::vector<SpecialStat> SpecialStats;
    static OrderedMap<EquipType, std::string> EquippedEid; // the unique id of the item in each part
    static std::vector<int> AppliedSetOptions;

    static StatLayer TempMultiStat, TempAddedStat;
    static std::vector<SpecialStat> TempSpecialStats;
    static OrderedMap<EquipType, std::string> EquippedEidTemp;
    static std::vector<int> AppliedTempSetOptions;

    // Replaces the base layer with a row of the hero table.
    static void SetHero(int hid, bool withClearAllStat = false);
    // Rebuilds everything above the base from the items with these unique ids and the rest of the player's data.
    static void EquipAll(const std::vector<std::string>& ids, bool forcedLevel0 = false);
    // Builds the preview from the last EquipAll, with this item in place of the one in its part.
    static void EquipTemp(const std::string& tempId);
    static std::vector<std::string> GetEquipTempIds();

    static void AddMultiValue(StatType stat, float amount);
    static void AddAddedValue(StatType stat, float amount);

    // Final values. The integer forms round ties to even.
    static float GetAsFloat(StatType stat);
    static int GetAsInt(StatType stat);
    static float GetAsFloatForAtkSpeed();
    static float GetTempAsFloat(StatType stat);
    static int GetTempAsInt(StatType stat);
    static float GetTempAsFloatForAtkSpeed();

    // Single layers
    static float GetBaseAsFloat(StatType stat);
    static float GetMultiAsFloat(StatType stat);
    static float GetAddedAsFloat(StatType stat);
    static float GetTempMultiAsFloat(StatType stat);
    static float GetTempAddedAsFloat(StatType stat);
    static int GetBaseAsInt(StatType stat);
    static int GetMultiAsInt(StatType stat);
    static int GetAddedAsInt(StatType stat);
    static int GetTempMultiAsInt(StatType stat);
    static int GetTempAddedAsInt(StatType stat);

    // Special stats, in the order in which their options were applied.
    static std::vector<SpecialStat> GetSpecialStats(StatType stat);
    static std::vector<SpecialStat> GetSpecialStats(float staticValue);
    static std::vector<SpecialStat> GetSpecialStats(const std::vector<SpecialStat>& list, StatType stat);
};

} // namespace Common
