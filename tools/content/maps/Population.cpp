#include "content/maps/Population.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "rules/tables/Table.h"

namespace {

// Near enough for every foe to be in sight, and room enough for a troop, when the wave starts; a map whose foes come in
// over its whole fight keeps them further off.
constexpr float SafeDistance = 2, FarDistance = 4;
// The more places are compared, the more evenly a troop is spread.
constexpr int PlacesCompared = 32;

// The views of the windows that the game is played in, half their size, and where in each, from its middle, a figure's
// feet may stand for its body and bar to show clear of the HUD with the stick on either side: between the extra
// skills' buttons and the tallies down one side and those down the other, below the boss's gauge and above the special
// skills' row. The 4:3 view is taller, and its HUD larger.
struct Sight {
    Vec2 Half;
    Bounds Clear;
};
constexpr Sight Sights[] = {{{6.4f, 3.6f}, {{-3.6f, -2.75f}, {3.6f, 0.85f}}},
                            {{8.4f, 3.6f}, {{-5.6f, -2.75f}, {5.6f, 0.85f}}},
                            {{5.57f, 4.18f}, {{-3.1f, -3.4f}, {3.1f, 1.55f}}}};

// Where the camera stands over a hero: as near as the corners let it, on their middle where they are narrower than the
// view.
float CameraAt(float hero, float low, float high) {
    return low < high ? Clamp(hero, low, high) : (low + high) / 2;
}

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

bool IsInSightOfTheStart(const Layout& layout, Vec2 feet) {
    const Bounds corners = layout.CameraCorners();
    for (const Sight& sight : Sights) {
        const Vec2 camera{CameraAt(layout.Start.X, corners.Min.X + sight.Half.X, corners.Max.X - sight.Half.X),
                          CameraAt(layout.Start.Y, corners.Min.Y + sight.Half.Y, corners.Max.Y - sight.Half.Y)};
        if (!sight.Clear.Contains(feet - camera)) return false;
    }
    return true;
}

PlaceFinder::PlaceFinder(const Terrain& terrain, bool inSight, RandomGenerator& random)
    : random(random), layout(terrain.Plan.Name), taken{terrain.Plan.Portal} {
    for (Vec2Int cell : terrain.OpenCells()) {
        const Vec2 place = CellCenter(cell);
        if (Distance(place, terrain.Plan.Start) >= (inSight ? SafeDistance : FarDistance) && terrain.IsRoomy(cell) &&
            (!inSight || IsInSightOfTheStart(terrain.Plan, place)))
            places.push_back(place);
    }
    if (places.empty()) Fail("the layout {0} has no room for enemies", terrain.Plan.Name);
}

Vec2 PlaceFinder::Next() {
    if (places.empty()) Fail("the layout {0} has no room for more enemies", layout);
    int best = 0;
    float mostRoom = -1;
    for (int attempt = 0; attempt < PlacesCompared; ++attempt) {
        const int place = random.Range(0, Count(places));
        if (const float room = DistanceToNearest(places[place], taken); room > mostRoom) {
            mostRoom = room;
            best = place;
        }
    }
    // No two stand on one place.
    const Vec2 found = places[best];
    places.erase(places.begin() + best);
    Occupy(found);
    return found;
}

std::vector<Vec2> PlaceFinder::Next(int count) {
    std::vector<Vec2> found;
    while (Count(found) < count)
        found.push_back(Next());
    return found;
}
