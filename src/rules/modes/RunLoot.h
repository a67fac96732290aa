// What a battle can bank of one kind of loot: the gold, the stones, the essences and the elixirs that its enemies drop.
// Every such drop is a row's amount of the table "enemy" times the run's gold multiplier (a stone is never worth more
// than the richest enemy's gold), and a floor or wave holds at most DropsPerFloor of them, with room to spare for the
// bonus stages, the chests and the hero's own bonus.
#pragma once

#include "rules/tables/TableSet.h"

namespace RunLoot {

constexpr int64_t DropsPerFloor = 1000;

// The gold multiplier of the infinite tower at a wave. Each kind of climb has its own rise by the wave and its own
// base, and the hardcore climb pays the most.
struct TowerGold {
    float PerWave, Base;

    constexpr float At(int wave) const { return (float(wave) * PerWave + Base) * 1.7f; }
};
constexpr TowerGold HardcoreGold{0.1f, 6}, ArcadeEventGold{0.075f, 6}, ArcadeGold{0.05f, 4};

// The largest "gold" of the table "enemy".
int RichestDrop(const TableSet& tables);
// The largest "gold_multi" of a table: of any chapter for the modes that pay by the hardest chapter cleared.
double HighestGoldMulti(const Table& table);

// The most of one kind that `floors` floors at the multiplier `goldMulti` can bank, no more than a counter holds.
int64_t MostOfOneKind(const TableSet& tables, double goldMulti, int64_t floors);

} // namespace RunLoot
