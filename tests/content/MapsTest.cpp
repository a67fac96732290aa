#include "base/text/Parse.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "game/GameTest.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/framework/data/Tables.h"

#include <cmath>
#include <deque>
#include <set>

namespace {

using Cell = std::pair<int, int>;

// Every shipped map as the game lays it out when it wakes, raised ground's walls and dug ground's barriers included
// (they stand a cell off the tiles that make them), and not as the content builder planned it.
class ShippedMapLayout : public GameTest {
protected:
    static std::vector<std::string> MapPaths() {
        std::vector<std::string> paths;
        for (const std::string& path : Templates::AllPaths())
            if (path.starts_with("Map/") && path != "Map/base") paths.push_back(path);
        return paths;
    }

    static Cell CellOf(const GameMap& map, Vec3 position) {
        const Vec2Int cell = map.GetGroundBaseTilemap()->WorldToCell({position.X, position.Y, 0});
        return {cell.X, cell.Y};
    }

    // The cells that a walker can reach from the start, a step along an axis at a time.
    static std::set<Cell> WalkableFromStart(const GameMap& map) {
        const auto isOpen = [&](Cell cell) {
            const Vec2Int at{cell.first, cell.second};
            if (!map.GetGroundBaseTilemap()->HasTile(at)) return false;
            for (const Ref<Tilemap>& barrier :
                 {map.GetNoVisitableTilemap(), map.GetNoVisitableGroundedTilemap(), map.GetWallTimemap()})
                if (barrier->HasTile(at)) return false;
            return true;
        };
        std::set<Cell> reached;
        std::deque<Cell> next{CellOf(map, map.StartPos->Position())};
        if (!isOpen(next.front())) return reached;
        reached.insert(next.front());
        for (; !next.empty(); next.pop_front())
            for (const Cell step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
                if (const Cell cell{next.front().first + step.first, next.front().second + step.second};
                    isOpen(cell) && reached.insert(cell).second)
                    next.push_back(cell);
        return reached;
    }

    // Placed enemies are named by their ids; whatever flies needs no way on foot.
    static bool Flies(const std::string& name) {
        const std::optional<int> id = TryParseInt(name);
        if (!id) return false;
        const TableRow row = Tables::Get("enemy", *id);
        return row && row.Float("height") > 0;
    }
};

TEST_F(ShippedMapLayout, TheStartThePortalAndEveryWalkerAreConnected) {
    const std::vector<std::string> paths = MapPaths();
    ASSERT_GT(paths.size(), 100u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
        ASSERT_TRUE(map);
        const std::set<Cell> reached = WalkableFromStart(*map);
        EXPECT_FALSE(reached.empty()) << "the start is barred";
        EXPECT_TRUE(reached.contains(CellOf(*map, map->PortalPos->Position()))) << "the portal cannot be reached";
        std::vector<Ref<SceneObject>> places = map->Object().Find("enemies")->Children();
        for (size_t index = 0; index < places.size(); ++index) {
            const Ref<SceneObject> place = places[index];
            if (!place->Children().empty()) {
                for (const Ref<SceneObject>& child : place->Children())
                    places.push_back(child);
                continue;
            }
            if (!Flies(place->Name))
                EXPECT_TRUE(reached.contains(CellOf(*map, place->Position())))
                    << place->Name << " at " << place->Position().X << " " << place->Position().Y
                    << " cannot be reached";
        }
        DestroyNow(map->Object());
    }
}

// The battle's camera follows the hero within the map's markers, and a view of 16:9 is 12.8 by 7.2 units. Wherever
// it stands, the portal's ring (1.6 units wide) keeps clear of the HUD's controls in their usual places: the skill
// buttons on the right from 1076 px of 1280, the stick on the left up to 265 px, the skill icons at the bottom from
// 648 px of 720 (which the ring, 0.86 units high, may graze) and the bars along the top down to 100 px. The dimension's
// field is so much wider than the view that its portal is out of sight from most of it, and the bench's grown floor is
// never left through its portal.
TEST_F(ShippedMapLayout, ThePortalStaysClearOfTheHudWhereverTheCameraStands) {
    constexpr float HalfViewX = 6.4f, HalfViewY = 3.6f, Left = 2.9f, Right = 3.5f, Below = 2.5f, Above = 2.5f;
    constexpr float Rounding = 0.01f;
    const auto range = [](float low, float high, float half) {
        low += half, high -= half;
        return low < high ? std::pair{low, high} : std::pair{(low + high) / 2, (low + high) / 2};
    };
    for (const std::string& path : MapPaths()) {
        if (path.starts_with("Map/Dimension/") || path.starts_with("Map/Bench/")) continue;
        SCOPED_TRACE(path);
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
        ASSERT_TRUE(map);
        const Vec3 portal = map->PortalPos->Position();
        const auto [minX, maxX] = range(map->minX->Position().X, map->maxX->Position().X, HalfViewX);
        const auto [minY, maxY] = range(map->minY->Position().Y, map->maxY->Position().Y, HalfViewY);
        EXPECT_LE(portal.X - minX, Right + Rounding) << "the portal at " << portal.X << " " << portal.Y;
        EXPECT_GE(portal.X - maxX, -Left - Rounding) << "the portal at " << portal.X << " " << portal.Y;
        EXPECT_LE(portal.Y - minY, Above + Rounding) << "the portal at " << portal.X << " " << portal.Y;
        EXPECT_GE(portal.Y - maxY, -Below - Rounding) << "the portal at " << portal.X << " " << portal.Y;
        DestroyNow(map->Object());
    }
}

} // namespace
