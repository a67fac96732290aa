// One costume: an owned one, or one that an icon, a ranking or another player's profile shows.
#pragma once

#include "base/data/Shared.h"

#include <string>

struct CostumeEquipData {
    std::string _id; // of an owned costume: its cid as text
    int cid = 0;     // the row of the costume table
    int step = 0;    // which of its looks is worn
    int lv = 0;
    int owner = 0; // the hero who wears it; 0 when nobody does

    static Shared<CostumeEquipData> Create(int cid, int lv);
    static Shared<CostumeEquipData> CreateEmpty(const std::string& id);
    Shared<CostumeEquipData> Clone() const;
    // Raises this record by a level and returns a copy of the result.
    Shared<CostumeEquipData> Upgrade();

    // The slot that it is worn in.
    int PosNum() const;

    std::string ToString() const;
};
