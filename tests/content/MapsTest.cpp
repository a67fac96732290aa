#include "base/text/Parse.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "game/GameTest.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/framework/data/Tables.h"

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

} // namespace
