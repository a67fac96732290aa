// Who stands where on a map: a troop drawn to fit a budget, spread over the floor at a fair distance from the hero.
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

// Hands out roomy places, each well away from those before it.
class PlaceFinder {
public:
    // Throws when no place is far enough from the start.
    PlaceFinder(const Terrain& terrain, RandomGenerator& random);

    void Occupy(Vec2 position) { taken.push_back(position); }
    Vec2 Next();
    std::vector<Vec2> Next(int count);

private:
    RandomGenerator& random;
    std::vector<Vec2> places, taken;
};
