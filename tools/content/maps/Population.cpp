#include "content/maps/Population.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "rules/tables/Table.h"

namespace {

constexpr float SafeDistance = 4;
// The more places are compared, the more evenly a troop is spread.
constexpr int PlacesCompared = 8;

float DistanceToNearest(Vec2 place, const std::vector<Vec2>& others) {
    float nearest = Terrain::Extent;
    for (Vec2 other : others)
        nearest = Min(nearest, Distance(place, other));
    return nearest;
}

} // namespace

std::vector<int> DrawTroop(const Table& enemies, int leader, std::vector<int> pool, int kinds, int budget,
                           RandomGenerator& random) {
    RemoveFirst(pool, leader);
    random.Shuffle(pool);
    pool.insert(pool.begin(), leader);
    kinds = Min(kinds, Count(pool));

    std::vector<int> troop;
    while (true) {
        const int enemy = At(pool, Count(troop) % kinds);
        const int cost = Max(1, enemies.Row(enemy).Int("hp"));
        if (budget < cost / 2 && !troop.empty()) return troop;
        troop.push_back(enemy);
        budget -= cost;
    }
}

PlaceFinder::PlaceFinder(const Terrain& terrain, RandomGenerator& random) : random(random), taken{terrain.Plan.Portal} {
    for (Vec2Int cell : terrain.OpenCells())
        if (Distance(CellCenter(cell), terrain.Plan.Start) >= SafeDistance && terrain.IsRoomy(cell))
            places.push_back(CellCenter(cell));
    if (places.empty()) Fail("the layout {0} has no room for enemies", terrain.Plan.Name);
}

Vec2 PlaceFinder::Next() {
    Vec2 best;
    float mostRoom = -1;
    for (int attempt = 0; attempt < PlacesCompared; ++attempt) {
        const Vec2 place = places[random.Range(0, Count(places))];
        if (const float room = DistanceToNearest(place, taken); room > mostRoom) {
            mostRoom = room;
            best = place;
        }
    }
    Occupy(best);
    return best;
}

std::vector<Vec2> PlaceFinder::Next(int count) {
    std::vector<Vec2> found;
    while (Count(found) < count)
        found.push_back(Next());
    return found;
}
