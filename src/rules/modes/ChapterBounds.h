// What a chapter run can be: the maps that the game's map maker makes, and the loot that a number of its floors can
// drop. The game checks its bank of a run without the map screen by these, and the server the map and every finish, so
// that what one side keeps the other pays.
#pragma once

#include "rules/modes/RunLoot.h"

#include <span>
#include <vector>

namespace ChapterBounds {

// The map maker's settings (content/templates/UI/Stage/makers.xml) stay within these: a floor holds at most
// MostNodesOnAFloor nodes, the first floor too, and a node leads to at most MostPathsOut nodes of the next floor, each
// path drawn with one of PathArts pictures. A map has as many floors as the chapter's row says, and its last floor
// holds the one node that leads nowhere.
constexpr int MostNodesOnAFloor = 4, MostPathsOut = 2, PathArts = 7;

// One node of a map as both sides hold it: its index, its floor, and the nodes of the next floor that it leads to,
// each with its path's picture.
struct MapNode {
    int Idx = 0, Depth = 0;
    std::vector<int> Neighbors, PathArts;
};

// Why the game's map maker could not have made this map of a chapter of `floors` floors, or null. The maker numbers
// its nodes 0, 1, 2 ... in the order in which it lists them.
const char* MapFault(std::span<const MapNode> nodes, int floors);

// The hero's lists that a run keeps between nodes, as the game writes them: the kinds of its last skill cards, 1 for a
// run's first card and 0 for another ("lskill"), the bosses met of late outside elite waves and in them ("lboss",
// "leboss"), and the wave lists played of the normal and the elite sets ("enwavei", "eewavei", set × 10 + place).
struct RunLists {
    std::vector<int> SkillCards, Bosses, EliteBosses, NormalWaves, EliteWaves;
};

// The game remembers the kinds of this many last skill cards.
constexpr int RememberedSkillCards = 4;
// The candidates of each normal and elite set of the wave lists (content/templates/UI/Stage/dungeon_leveling.xml).
constexpr int NormalWaveLists[] = {1, 4, 2, 4, 2, 4, 2, 4}, EliteWaveLists[] = {3, 3, 3};

// Why the game could not have written these lists in a run of `chapter`, its row of the table "chapter", or null. A
// boss is one of a chapter's, or 0 where an event's boss wave cleared no chosen boss.
const char* RunListsFault(const RunLists& lists, const TableSet& tables, const TableRow& chapter);

// The loot of `floors` floors of a chapter, `chapter` being its row of the table "chapter": what one node of the map
// screen can pay is one floor's, what a bank of the run without it holds is that of the floors that it has played.
RunLoot::Reach OfFloors(const TableRow& chapter, int64_t floors);

// What `floors` floors of a chapter can bank: of one kind of loot, of drops (event drops), of items, of pet pieces, of
// the two together, of the pieces of one pet, and of the hero's experience. Each node's record keeps its items and
// pieces.
struct Bank {
    int64_t OfOneKind, Drops, Items, PetPieces, ItemsAndPieces, PiecesOfOnePet, HeroExp;
};
Bank MostBanked(const TableSet& tables, const TableRow& chapter, int64_t floors);

} // namespace ChapterBounds
