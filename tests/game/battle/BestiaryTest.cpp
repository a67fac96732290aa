/*
 * Puts each enemy of the table into a fight of its own, checks that it attacks, and then brings it
 * down. The ids are read from the file when the cases are listed, before a fixture exists.
 */
#include "game/battle/BattleTest.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/data/Tables.h"

#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/text/Strings.h"

#include <set>

namespace {

std::vector<std::string> EnemyIds() {
    std::vector<std::string> ids;
    for (const std::string& line :
         SplitNonEmpty(Files::Read(Files::Join(BuildInfo::ContentFolder, "tables/enemy.csv")), '\n'))
        ids.push_back(line.substr(0, line.find(',')));
    // The first line holds the column names.
    ids.erase(ids.begin());
    return ids;
}

class Bestiary : public BattleTest, public testing::WithParamInterface<std::string> {
protected:
    static bool Is(const char* column) { return Tables::GetAsInt("enemy", GetParam(), column) != 0; }

    // Keeps both sides standing while it counts the different attacks that the enemy makes.
    static bool Attacks(const Ref<JEnemy>& enemy, size_t kinds) {
        // A set, so that an attack used again does not count twice.
        std::set<std::string> seen;
        const auto watch = [&] {
            Hero().SetHp(Hero().MaxHp());
            enemy->SetHp(enemy->MaxHp());
            if (enemy->CurMissile) seen.insert(enemy->CurMissile->PoolKey);
            return seen.size() >= kinds;
        };
        // Allows up to 5400 frames, as a boss may take long to show its whole range.
        return RunUntil(watch, 90);
    }
};

TEST_P(Bestiary, FightsAndFalls) {
    StartFight();
    Hero().SetEnabled(false);
    const Ref<JEnemy> enemy = SpawnEnemy(GetParam(), {1.2f, 0.4f});
    enemy->CheckToTracingMovement();
    const bool isPeaceful = Is("is_supporter") || Is("is_summoner") || Is("alivetime");
    if (isPeaceful) return RunSeconds(3);

    // A boss must use as many different missiles as it has entries in MissileRes; for others, one
    // is enough.
    EXPECT_TRUE(Attacks(enemy, Is("is_boss") ? enemy->MissileRes.size() : 1));
    // Traps are not brought down.
    if (Is("is_trap")) return;
    enemy->SetHp(0);
    enemy->ChangeCharState(CharState::dying);
    EXPECT_TRUE(RunUntil([&] { return !enemy->Holder().IsActive(); }));
}

INSTANTIATE_TEST_SUITE_P(Every, Bestiary, testing::ValuesIn(EnemyIds()), [](const auto& info) { return info.param; });

} // namespace
