#include "rules/modes/ChapterBounds.h"
#include "base/BuildInfo.h"
#include "base/files/Files.h"

#include <gtest/gtest.h>

namespace {

using ChapterBounds::MapNode;

const TableSet& Shipped() {
    static const TableSet tables = TableSet::LoadFolder(Files::Join(BuildInfo::ContentFolder, "tables"));
    return tables;
}

// What a chapter's floors bank goes by the chapter and the floors played: a thousand drops a floor, each of the richest
// enemy's gold (300) at the chapter's multiplier, nine items, 50 pet pieces or 54 of the two a floor, as its record
// keeps, and twice the richest enemy's experience (1,000) for each drop.
TEST(ChapterBounds, ABankGrowsWithTheChaptersMultiplierAndItsFloors) {
    struct Case {
        int Chapter, Diff, Floors;
        int64_t OfOneKind, Drops, Items, PetPieces, ItemsAndPieces, HeroExp;
    };
    for (const Case& c : {Case{1, 1, 1, 300'000, 1'000, 9, 50, 54, 2'000'000},
                          Case{1, 1, 20, 6'000'000, 20'000, 180, 1'000, 1'080, 40'000'000},
                          Case{19, 1, 3, 5'760'000, 3'000, 27, 150, 162, 6'000'000},
                          Case{19, 3, 20, 153'600'000, 20'000, 180, 1'000, 1'080, 40'000'000},
                          Case{7, 2, 0, 2'460'000, 1'000, 9, 50, 54, 2'000'000}}) {
        SCOPED_TRACE(testing::Message() << c.Chapter << "/" << c.Diff << " " << c.Floors);
        const ChapterBounds::Bank bank =
            ChapterBounds::MostBanked(Shipped(), Shipped().FindChapter(c.Chapter, c.Diff), c.Floors);
        EXPECT_EQ(bank.OfOneKind, c.OfOneKind);
        EXPECT_EQ(bank.Drops, c.Drops);
        EXPECT_EQ(bank.Items, c.Items);
        EXPECT_EQ(bank.PetPieces, c.PetPieces);
        EXPECT_EQ(bank.ItemsAndPieces, c.ItemsAndPieces);
        EXPECT_EQ(bank.HeroExp, c.HeroExp);
    }
}

// One node a floor of a map of four floors, the first of which holds two nodes.
std::vector<MapNode> Map() {
    return {{0, 0, {2}, {3}}, {1, 0, {2}, {6}}, {2, 1, {3}, {0}}, {3, 2, {4}, {1}}, {4, 3, {}, {}}};
}

TEST(ChapterBounds, AMapIsOneThatTheMakerMakes) {
    EXPECT_EQ(ChapterBounds::MapFault(Map(), 4), nullptr);
    std::vector<MapNode> wide = Map();
    wide[2].Neighbors = {3, 4}; // a floor of two nodes, each of them leading to the last
    wide[2].PathArts = {0, 0};
    wide.insert(wide.begin() + 4, MapNode{4, 2, {5}, {0}});
    wide[3].Neighbors = {5};
    wide.back().Idx = 5;
    EXPECT_EQ(ChapterBounds::MapFault(wide, 4), nullptr);

    const std::pair<const char*, std::function<void(std::vector<MapNode>&)>> faults[] = {
        {"a floor too many", [](auto& map) { map.back().Depth = 4; }},
        {"a floor with no node", [](auto& map) { map[3].Depth = 1, map[2].Neighbors = {4}; }},
        {"two nodes on the last floor", [](auto& map) { map.push_back({5, 3, {}, {}}); }},
        {"a last node that leads on", [](auto& map) { map.back().Neighbors = {0}, map.back().PathArts = {0}; }},
        {"a node that leads nowhere", [](auto& map) { map[1].Neighbors.clear(), map[1].PathArts.clear(); }},
        {"three paths", [](auto& map) { map[0].Neighbors = {2, 2, 2}, map[0].PathArts = {0, 0, 0}; }},
        {"two paths to one node", [](auto& map) { map[0].Neighbors = {2, 2}, map[0].PathArts = {0, 0}; }},
        {"a path down", [](auto& map) { map[3].Neighbors = {1}; }},
        {"a path past a floor", [](auto& map) { map[2].Neighbors = {4}; }},
        {"a path to no node", [](auto& map) { map[3].Neighbors = {9}; }},
        {"a path without a picture", [](auto& map) { map[3].PathArts.clear(); }},
        {"a picture of no path", [](auto& map) { map[3].PathArts = {0, 1}; }},
        {"a picture that the maker has not", [](auto& map) { map[3].PathArts = {7}; }},
        {"an index out of order", [](auto& map) { std::swap(map[0].Idx, map[1].Idx); }},
        {"five nodes on a floor",
         [](auto& map) {
             for (int idx = 5; idx < 8; ++idx)
                 map.push_back({idx, 0, {2}, {0}});
         }},
        {"no node", [](auto& map) { map.clear(); }},
    };
    for (const auto& [name, change] : faults) {
        std::vector<MapNode> map = Map();
        change(map);
        EXPECT_NE(ChapterBounds::MapFault(map, 4), nullptr) << name;
    }
}

} // namespace
