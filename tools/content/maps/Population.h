// Who stands where on a map: a troop drawn to fit a budget, spread at a fair distance from the hero, where the hero at
// the start sees it.
#pragma once

#include "base/math/Random.h"
#include "content/maps/Terrain.h"

class Table;

struct Placement {
    // An enemy id, or the name of a boss battle's slot.
    std::string Name;
    Vec2 Position;
};

struct Population {
    std::vector<Placement> Enemies;
    std::vector<Vec2> SpawnPoints;
    // The dimension mode keeps points of their own for its immortals and its bosses.
    std::vector<Vec2> SpecialPoints, BossPoints;
};

// The leader and other kinds from the pool take turns, until their health adds up to about the budget.
std::vector<int> DrawTroop(const Table& enemies, int leader, std::vector<int> pool, int kinds, int budget,
                           RandomGenerator& random);

// Whether a figure that stands there shows, with its bar, clear of the HUD to a hero on the start, before the camera
// has moved: in a window of every shape, with the stick on either side.
bool IsInSightOfTheStart(const Layout& layout, Vec2 feet);

// Hands out roomy places, each well away from those before it: in sight of the start, or anywhere on the floor for a
// map whose foes come in over its whole fight.
class PlaceFinder {
public:
    // Throws when no place is far enough from the start.
    PlaceFinder(const Terrain& terrain, bool inSight, RandomGenerator& random);

    void Occupy(Vec2 position) { taken.push_back(position); }
    Vec2 Next();
    std::vector<Vec2> Next(int count);

private:
    RandomGenerator& random;
    std::string layout;
    std::vector<Vec2> places, taken;
};
