#include "engine/EngineTest.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/Pools.h"

namespace {

using Cells = std::vector<Vec2Int>;

class PathTest : public EngineTest {
protected:
    PathTest() { Entity::JGridPool::Create(NodeCount); }

    // From the cell (0, 0), among obstacles written as in a template.
    Cells Find(Vec2Int goal, int range = 0, const std::string& obstacles = "") {
        path.Init();
        path.AddMap(Spawn("<tilemap>#=solid " + obstacles + "</tilemap>")->GetComponent<Tilemap>());
        path.Start(0, 0, goal.X, goal.Y, range);
        return path.paths;
    }

    static constexpr int NodeCount = 1000;
    Entity::JPath path;
};

TEST_F(PathTest, StopsShortByItsRange) {
    EXPECT_EQ(Find({3, 0}), (Cells{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(Find({3, 0}, 10), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(Find({3, 0}, 11), (Cells{{1, 0}}));
    EXPECT_EQ(Find({0, 0}), Cells{});
}

TEST_F(PathTest, CutsNoCornerAndPrefersTheLowerOfTwoEqualWays) {
    EXPECT_EQ(Find({1, 1}), (Cells{{1, 1}}));
    EXPECT_EQ(Find({1, 1}, 0, "@1,0 #"), (Cells{{0, 1}, {1, 1}}));
    EXPECT_EQ(Find({2, 0}, 0, "@1,0 #"), (Cells{{0, -1}, {1, -1}, {2, -1}, {2, 0}}));
}

TEST_F(PathTest, GivesUpOnLongSearchesAndReturnsItsNodes) {
    Find({89, 0});
    EXPECT_FALSE(path.IsNoWay);
    EXPECT_EQ(Find({95, 0}).size(), 95u);
    EXPECT_TRUE(path.IsNoWay);
    EXPECT_EQ(Find({200, 0}).back(), (Vec2Int{100, 0}));
    path.Init();
    EXPECT_EQ(Entity::JGridPool::Instance->GetCount(), NodeCount);
}

} // namespace
