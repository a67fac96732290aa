// What a battle can bank: the gold, the stones, the essences and the elixirs that its enemies drop, the kills and
// skills that the quests count, and the hero's experience. Every such drop is a row's amount of the table "enemy" times
// the run's gold multiplier (a stone is never worth more than the richest enemy's gold), and a floor or wave holds at
// most DropsPerFloor kills and drops, with room to spare for the bonus stages, the chests and the hero's own bonus.
#pragma once

#include "rules/tables/TableSet.h"

namespace RunLoot {

constexpr int64_t DropsPerFloor = 1000;

// However many foes die, a record keeps no more drops than this: items, pet pieces, the two together, pieces of one
// pet, different pets, and items beside the pets. A drop beyond them is simply not taken. Where a run fills several
// records, as a chapter's bank of its nodes does, it keeps no more than their sum, which counts a pet kept by two
// of them twice.
struct Kept {
    int64_t Items, PetPieces, ItemsAndPieces, PiecesOfOnePet, Pets, ItemsAndPets;
};
// The abyss's and a boss battle's record keeps nine drops of a battle, items and pieces alike.
constexpr Kept BattleKept{9, 9, 9, 9, 9, 9};
// A chapter's record empties at every node. It takes an item while its items and pieces are fewer than nine, and the
// first piece of a pet while its items and pets are fewer than five, ten pieces of a pet at most. In whatever order
// they drop, it ends with at most five pets, and with at most nine items and pets together, the pets' first pieces
// having come before the items: nine items, or 50 pieces, or four items beside five pets' first pieces and then their
// 50, but not nine items and a pet.
constexpr Kept NodeKept{9, 5 * 10, 4 + 5 * 10, 10, 5, 9};
// The tower's and the dimension's record keeps its drops for the whole run: an item or a new pet while its items and
// pets are fewer than eight, ten pieces of each pet.
constexpr Kept EndlessKept{8, 8 * 10, 8 * 10, 10, 8, 8};
// A sweep of the abyss drops one thing, an item or a pet piece.
constexpr Kept SweepKept{1, 1, 1, 1, 1, 1};

// The gold multiplier of the infinite tower at a wave. Each kind of climb has its own rise by the wave and its own
// base, and the hardcore climb pays the most.
struct TowerGold {
    float PerWave, Base;

    constexpr float At(int wave) const { return (float(wave) * PerWave + Base) * 1.7f; }
};
constexpr TowerGold HardcoreGold{0.1f, 6}, ArcadeEventGold{0.075f, 6}, ArcadeGold{0.05f, 4};

// The floors of a run (at least one), the highest gold multiplier that its drops have, and what its records keep: as
// many records of that kind (at least one) as it fills.
struct Reach {
    int64_t Floors;
    double GoldMulti = 1;
    Kept Record = BattleKept;
    int64_t Records = 1;
};

// The largest "gold_multi" of a table: of any chapter for the modes that pay by the hardest chapter cleared.
double HighestGoldMulti(const Table& table);

// Each no more than a counter holds: the most of one kind of loot, kills or skills, and hero experience.
int64_t MostOfOneKind(const TableSet& tables, const Reach& run);
int64_t MostCounted(const Reach& run);
// What a run's records keep of one kind, as `MostKept(run, &Kept::Items)`: the items and the pet pieces, the two
// together, the pieces of one pet, the different pets, and the items and those pets together.
int64_t MostKept(const Reach& run, int64_t Kept::* bound);
// Every kill gives at most twice the largest "exp" of the table "enemy", for a strengthened enemy.
int64_t MostHeroExp(const TableSet& tables, const Reach& run);

} // namespace RunLoot
