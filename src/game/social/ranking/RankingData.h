// What a leaderboard says about one player: the row, the play statistics, and what the player wears.
#pragma once

#include "base/data/Shared.h"

#include <string>
#include <vector>

struct CostumeEquipData;
struct EquipData;

struct RankingData {
    int grade = 0; // the position, from 1; 0 when not ranked
    std::string uid;
    std::string nickname = "User";
    int level = 1;
    int floor = 0; // the points, on the dimension board
    std::string recordTime;
    std::string wbscore; // the score as the world-boss and dimension rows show it
    int bosslv = 0;

    void Init() { *this = {}; }
};

struct RankingBaseData {
    std::string uid;
    int level = 1;
    std::string nickName = "User";
    int monsterCnt = 0, bossCnt = 0, skillUpgradeCnt = 0, tlogin = 0;
    int hardcoreRank = 0, arcadeRank = 0; // 0 for none

    // Stands for a player of whom nothing is known.
    void Init() { *this = {.level = 0}; }
};

// Only an item's kind, grade and level are the player's; its options are rolled here.
struct RankingOutfit {
    std::vector<Shared<EquipData>> Equipments;
    std::vector<Shared<CostumeEquipData>> Costumes;
};

using EquipList = std::vector<Shared<EquipData>>;
using CostumeList = std::vector<Shared<CostumeEquipData>>;
struct RankingEntry;

// The rows of a board that are loaded, in rank order, and what is known of each row's player at the same index. A
// profile is found by a row's index, so the four lists only ever change together.
struct RankingLists {
    std::vector<RankingData> RankingDataList;
    std::vector<RankingBaseData> RankingBaseDataList;
    std::vector<EquipList> RankerEquipList;
    std::vector<CostumeList> RankerCostumeEquipList;

    int Count() const { return int(RankingDataList.size()); }
    bool Empty() const { return RankingDataList.empty(); }
    void Clear();
    // Puts a page before the loaded rows or after them.
    void Place(std::vector<RankingEntry> page, bool inFront);
    // The first row of that rank, or null.
    const RankingData* Find(int grade) const;
};
