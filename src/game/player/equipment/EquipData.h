// One piece of equipment. The inventory, screens and requests share these records; an owned item is never changed
// before the server answers, so callers Clone() it first and change the copy. Create() rolls a brand-new item, as
// chests and monsters do.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Shared.h"

#include <string>

struct EquipData {
    std::string _id; // the server's key; empty for an item that is not owned
    int eid = 0;     // the row of the equipment table
    int grade = 0;
    int lv = 0;
    int owner = 0;              // the hero who wears it; 0 in the bag
    int mv = 0;                 // the roll of the main option
    std::string org_id;         // on a pending re-roll: the item whose options it would replace
    int ac = 0;                 // awakening count
    OrderedMap<int, int> ops;   // sub options: option id to roll
    OrderedMap<int, int> ops_m; // the mythic option, at most one

    static Shared<EquipData> CreateEmpty(const std::string& id);
    // Empty when the table has no such kind. With `maxValue` every roll is the best possible.
    static Shared<EquipData> Create(int eid, int grade, bool maxValue = false);
    Shared<EquipData> Clone() const;

    // Each of these changes this record and returns a copy of the result.
    Shared<EquipData> Upgrade();
    Shared<EquipData> ChangeOption();
    Shared<EquipData> ChangeMythicOption(const std::string& moid);

    // The "pos_num" and "rare" of its kind; 0 for an unknown kind.
    int PosNum() const;
    int Rare() const;

    std::string ToString() const;
};
