#include "engine/EngineTest.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/movement/JTimer.h"

namespace {

using Cells = std::vector<Vec2Int>;

// The costs below are written g + h = f: g is 10 a straight step and 14 a diagonal one, h ten times the Manhattan
// distance to the end.
class PathTest : public EngineTest {
protected:
    PathTest() { Entity::JPathPool::Create(PathCount); }

    static Ref<Tilemap> Map(const std::string& rows) {
        return Spawn("<tilemap>#=solid o=solid " + rows + "</tilemap>")->GetComponent<Tilemap>();
    }

    // From the cell (0, 0), among obstacles written as in a template.
    Cells Find(Vec2Int goal, int range = 0, const std::string& obstacles = "") {
        path.Init();
        path.AddMap(Map(obstacles));
        path.Start(0, 0, goal.X, goal.Y, range);
        return path.paths;
    }

    // Whether the free-cell query gives the world positions of these cells around (0, 0), in this order.
    bool Around(const Cells& expected, int dist, const std::string& blocks, const std::string& ground,
                const std::string& unreachable = "", bool isUnreachable = false, const Cells& excepts = {}) {
        path.Init();
        const Ref<Tilemap> blocking = Map(blocks);
        path.AddMap(blocking);
        path.AddUnreachableMap(Map(unreachable));
        path.AddOpendMap(Map(ground));
        std::vector<Vec3> positions;
        for (Vec2Int cell : expected)
            positions.push_back(blocking->CellToWorld(cell) + Entity::JPath::TILE_CENTER_OFFSET);
        return path.GetAroundTileWorldPos(0, 0, dist, isUnreachable, excepts) == positions;
    }

    static constexpr int PathCount = 4;
    Entity::JPath path;
};

TEST_F(PathTest, StopsShortByItsRange) {
    // (0,0) 0+30 opens (1,0) 10+20=30 and the diagonals (1,±1) 14+30=44; each round takes the straight cell, 30 again,
    // and (3,0) 30+0 arrives in round 3. Back from it: h 0, 10, 20.
    EXPECT_EQ(Find({3, 0}), (Cells{{1, 0}, {2, 0}, {3, 0}}));
    // A cell stays when its h is at least the range: 10 keeps (2,0) and (1,0), 11 only (1,0).
    EXPECT_EQ(Find({3, 0}, 10), (Cells{{1, 0}, {2, 0}}));
    EXPECT_EQ(Find({3, 0}, 11), (Cells{{1, 0}}));
    EXPECT_EQ(Find({3, 0}, 20), (Cells{{1, 0}}));
    EXPECT_EQ(Find({3, 0}, 21), Cells{});
    // The start is the end: nothing to walk, and no hopeless search.
    EXPECT_EQ(Find({0, 0}), Cells{});
    EXPECT_FALSE(path.IsNoWay);
}

TEST_F(PathTest, CutsNoCornerAndPrefersTheLowerOfTwoEqualWays) {
    // (1,1) 14+0=14 is the best of (0,0)'s neighbours.
    EXPECT_EQ(Find({1, 1}), (Cells{{1, 1}}));
    // With (1,0) blocked neither diagonal beside it is open. Round 1 takes (0,1) 10+10=20, which opens (1,1) 20+0.
    EXPECT_EQ(Find({1, 1}, 0, "@1,0 #"), (Cells{{0, 1}, {1, 1}}));
    // Towards (2,0): (-1,0), (0,-1) and (0,1) tie at 10+30=40; the lower x goes first, then the lower y: (0,-1). It
    // opens (1,-1) 20+20=40, which beats (0,1) by its h; then (2,-1) 30+10=40 and (2,0) 40+0. (2,0) is not entered
    // diagonally from (1,-1), past the block.
    EXPECT_EQ(Find({2, 0}, 0, "@1,0 #"), (Cells{{0, -1}, {1, -1}, {2, -1}, {2, 0}}));
}

TEST_F(PathTest, GivesUpOnLongSearches) {
    // A straight line arrives in the round that equals its length: 89 is below the 90 at which hope is lost.
    Find({89, 0});
    EXPECT_FALSE(path.IsNoWay);
    // 95 arrives within the 100 rounds, yet counts as hopeless.
    EXPECT_EQ(Find({95, 0}).size(), 95u);
    EXPECT_TRUE(path.IsNoWay);
    // 200 is cut off after round 100, which took (100,0): the way leads there.
    EXPECT_EQ(Find({200, 0}).back(), (Vec2Int{100, 0}));
}

TEST_F(PathTest, AWalledInStartLeadsToTheLastCellLookedAt) {
    // (0,0) and (1,0) are boxed in. Round 1 takes (1,0) 10+20=30; round 2 finds nothing left to look at.
    EXPECT_EQ(Find({3, 0}, 0, "@-1,1 #### @-1,0 #..# @-1,-1 ####"), (Cells{{1, 0}}));
    EXPECT_FALSE(path.IsNoWay);
}

TEST_F(PathTest, ALongDetourMeetsEveryCellOnce) {
    // A wall of 61 cells across the way makes the search meet 1,596 cells before it turns round an end.
    path.Init();
    path.AddMap(Map("@-30,6 " + std::string(61, '#')));
    path.MaxSearchCount = 3000;
    path.Start(0, 0, 0, 12, 0);
    const Cells way = path.paths;
    ASSERT_FALSE(way.empty());
    EXPECT_EQ(way.back(), (Vec2Int{0, 12}));
    EXPECT_EQ(way.size(), 64u);
    // Each cell is met once.
    EXPECT_EQ(path.CellsMet(), 1596);
    Vec2Int from{0, 0};
    for (const Vec2Int cell : way) {
        EXPECT_LE(std::max(std::abs(cell.X - from.X), std::abs(cell.Y - from.Y)), 1) << cell.X << "," << cell.Y;
        EXPECT_FALSE(cell.Y == 6 && std::abs(cell.X) <= 30) << "through the wall at " << cell.X;
        EXPECT_EQ(std::count(way.begin(), way.end(), cell), 1);
        from = cell;
    }
}

// Enemies must keep choosing the same ways: searches over seeded random floors, every way and every verdict folded into
// one pinned number, which any change to the way an enemy takes changes.
TEST_F(PathTest, ChoosesTheSameWaysOverRandomFloors) {
    uint64_t digest = 14695981039346656037u, seed = 1;
    const auto fold = [&](int64_t value) { digest = (digest ^ uint64_t(value)) * 1099511628211u; };
    const auto next = [&](int below) {
        return int((seed = seed * 6364136223846793005u + 1442695040888963407u) >> 33) % below;
    };
    for (int floor = 0; floor < 12; ++floor) {
        std::string rows;
        for (int y = 15; y >= -15; --y) {
            rows += "@-15," + std::to_string(y) + " ";
            for (int x = -15; x <= 15; ++x)
                rows += (x == 0 && y == 0) || next(100) >= 10 + 3 * floor ? '.' : '#';
            rows += " ";
        }
        const Ref<Tilemap> blocks = Map(rows);
        for (int search = 0; search < 24; ++search) {
            path.Init();
            path.AddMap(blocks);
            path.MaxSearchCount = search % 3 == 0 ? 25 : 100;
            path.Start(0, 0, next(41) - 20, next(41) - 20, search % 4 * 10);
            fold(path.IsNoWay);
            fold(std::ssize(path.paths));
            for (const Vec2Int cell : path.paths)
                fold(int64_t(cell.X) << 32 | uint32_t(cell.Y));
        }
    }
    EXPECT_EQ(digest, 14845191388587254493u);
}

TEST_F(PathTest, ListsTheFreeGroundAroundACellRowByRow) {
    const std::string ground = "@-1,1 ooo @-1,0 ooo @-1,-1 ooo";
    // Row y = -1 first, each row from the left; the centre is never given.
    EXPECT_TRUE(Around({{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}, 1, "", ground));
    // Blocked, off the ground, or excepted: left out.
    EXPECT_TRUE(Around({{-1, -1}, {-1, 0}, {0, 1}}, 1, "@1,1 #", "@-1,1 ooo @-1,0 o @-1,-1 o", "", false, {{-1, 1}}));
    // A flyer's landing asks the unreachable maps instead of the blocking ones.
    EXPECT_TRUE(Around({{-1, 1}, {1, 1}}, 1, "@0,1 #", "@-1,1 ooo", "@1,1 #", false));
    EXPECT_TRUE(Around({{-1, 1}, {0, 1}}, 1, "@0,1 #", "@-1,1 ooo", "@1,1 #", true));
    EXPECT_TRUE(Around({}, 0, "", ground));
    EXPECT_TRUE(Around({}, -1, "", ground));
    // The fixed position is the cell (x + 2, y - 2), blocked or not.
    path.Init();
    const Ref<Tilemap> blocking = Map("@2,-2 #");
    path.AddMap(blocking);
    EXPECT_EQ(path.GetAroundTileWorldFixedPos(0, 0, 2),
              std::vector<Vec3>{blocking->CellToWorld({2, -2}) + Entity::JPath::TILE_CENTER_OFFSET});
}

TEST_F(PathTest, TimersAddTheirRandomPart) {
    Entity::JTimer timer;
    timer.Set(1, 0, false);
    EXPECT_EQ(timer.Timer, 1);
    for (int i = 0; i < 50; ++i) {
        timer.Set(2, 0.5f, true);
        EXPECT_GE(timer.Timer, 2);
        EXPECT_LE(timer.Timer, 3);
    }
    timer.Set(4);
    EXPECT_FALSE(timer.IsTimerOver(3.9f));
    EXPECT_TRUE(timer.IsTimerOver(4));
    EXPECT_FLOAT_EQ(timer.GetRemain(1, true), 0.75f);
    EXPECT_FLOAT_EQ(timer.GetRemain(1, false), 3);
    // A second pool of another size leaves the first alone.
    Entity::JPathPool::Create(5);
    EXPECT_EQ(Entity::JPathPool::Instance->GetCount(), PathCount);
}

} // namespace
