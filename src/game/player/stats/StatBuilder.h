// Pours the player's bonuses, source by source, into one set of layers: the stat sheet's own or its preview's.
#pragma once

#include "game/player/equipment/EquipType.h"
#include "game/player/stats/StatLayer.h"

#include <string>
#include <vector>

struct EquipData;

namespace Common {

struct StatBuilder {
    StatLayer& Multi;
    StatLayer& Added;
    std::vector<SpecialStat>& Special;
    OrderedMap<EquipType, std::string>& Equipped;
    std::vector<int>& AppliedSetOptions;

    // The layers, the special stats and the worn items; the applied set options go with the next set build.
    void Clear();
    // Only the item's main option grows with `level`.
    void Equip(const EquipData& item, int level);
    // Supplies the attack speed of the default main skill when no weapon has brought its own.
    void CheckDefaultWeapon();
    void ApplySetOption(const std::vector<int>& eids);
    // The passive options of all pets, then the main options of the equipped ones.
    void EquipPet();
    // Every owned costume counts, worn or not.
    void EquipCostume();
    void ApplyPassiveOption();
    void ApplyWorldBossOption();
};

} // namespace Common
