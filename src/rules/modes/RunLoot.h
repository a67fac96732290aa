// What a battle can bank: the gold, the stones, the essences and the elixirs that its enemies drop, the kills and
// skills that the quests count, and the hero's experience. Every such drop is a row's amount of the table "enemy" times
// the run's gold multiplier (a stone is never worth more than the richest enemy's gold), and a floor or wave holds at
// most DropsPerFloor kills and drops, with room to spare for the bonus stages, the chests and the hero's own bonus.
#pragma once

#include "rules/tables/TableSet.h"

namespace RunLoot {

constexpr int64_t DropsPerFloor = 1000;

// However many foes die, a battle's record keeps at most ItemsKept items (fewer beside its pet pieces), the endless
// modes' one item less; a chapter's record empties them for each node, so that a node's floor drops no more.
constexpr int64_t ItemsKept = 9;

// The gold multiplier of the infinite tower at a wave. Each kind of climb has its own rise by the wave and its own
// base, and the hardcore climb pays the most.
struct TowerGold {
    float PerWave, Base;

    constexpr float At(int wave) const { return (float(wave) * PerWave + Base) * 1.7f; }
};
constexpr TowerGold HardcoreGold{0.1f, 6}, ArcadeEventGold{0.075f, 6}, ArcadeGold{0.05f, 4};

// The floors of a run (at least one), and the highest gold multiplier that its drops have.
struct Reach {
    int64_t Floors;
    double GoldMulti = 1;
};

// The largest "gold_multi" of a table: of any chapter for the modes that pay by the hardest chapter cleared.
double HighestGoldMulti(const Table& table);

// Each no more than a counter holds: the most of one kind of loot, kills or skills, and hero experience.
int64_t MostOfOneKind(const TableSet& tables, const Reach& run);
int64_t MostCounted(const Reach& run);
// The items of a run: those that its record keeps, a floor's for each floor.
int64_t MostItems(const Reach& run);
// Every kill gives at most twice the largest "exp" of the table "enemy", for a strengthened enemy.
int64_t MostHeroExp(const TableSet& tables, const Reach& run);

} // namespace RunLoot
