// The beginner quests of the quest table, which lead a new player through the game one step at a time. Game and server
// both steer by them: the tutorial fingers, the first-open chain of the lobby, the free first enchantment and the fixed
// item of the first equipment chest.
#pragma once

namespace BeginnerQuests {

// The beginner quests have the ids above this one.
constexpr int IdsAbove = 99000;

constexpr bool IsBeginnerQuest(int qid) {
    return qid > IdsAbove;
}

constexpr int FirstFloor = 99901;    // clear the first floor
constexpr int WearItem = 99902;      // wear a piece of equipment
constexpr int FourthFloor = 99903;   // clear the first chapter's fourth floor
constexpr int OpenChest = 99904;     // open an equipment chest
constexpr int Enchant = 99905;       // enchant a piece of equipment
constexpr int FirstChapter = 99906;  // clear the first chapter
constexpr int SpecialSkill = 99907;  // level up a special skill
constexpr int SecondChapter = 99908; // clear the second chapter's fifth floor
constexpr int SubSkill = 99909;      // level up a sub skill
constexpr int Pet = 99910;           // get a pet
constexpr int Abyss = 99911;         // clear a floor of the abyss

// The normal quest that follows `Abyss`: the abyss tutorial points the way until it can be taken.
constexpr int AbyssFirstFloor = 92801;

// The quests that the tutorial finger leads through.
constexpr int LastGuided = Pet;

constexpr bool IsGuided(int qid) {
    return qid >= FirstFloor && qid <= LastGuided;
}

// While the current beginner quest is one of the first ones, the lobby holds back its attendance and promotions.
constexpr int LastOfFirstDays = SpecialSkill;

// Completed event quests from the first beginner quest to this one are reported to analytics.
constexpr int LastReported = 99927;

// The first equipment chest opened during `OpenChest` holds this item, whatever was drawn.
constexpr int FirstChestItem = 40701;

} // namespace BeginnerQuests
