#include "rules/modes/BossRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/modes/RunLoot.h"
#include "rules/tables/TableSet.h"
#include "server/ServerTest.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The richest run that a player can play, by the game's own loot rules, is paid in full in every mode but the
// chapter's: whatever the server holds a finish to, an honest one never meets it.
//
// An enemy drops its row's gold, twice that when it is strengthened, raised by the hero's gold bonus times the
// dimension's difficulty factor (1 elsewhere), and times the battle's gold multiplier. The hero's bonus is taken as
// +400%, more than every option slot of the six parts at the highest roll of the table "option" (24 x 16%).
class HonestRuns : public ServerTest {
protected:
    static constexpr double GoldBonus = 4, Strengthened = 2;
    // The dimension's hardest difficulty, for its loot and for its points: a boss 100, its richest other kind 50.
    static constexpr double HellGoldFactor = 3, HellScoreFactor = 5;

    HonestRuns() { Arrange("set_chapter", R"({"c1": 19, "c2": 19, "c3": 19})"); }

    // The running chests of the bonus stages, which come one to a floor at most.
    static constexpr const char* Chests[] = {"20431", "20432"};

    // The richest gold of a boss or of another enemy of the table "enemy" than a chest, or of the ones named.
    int RichestGold(bool isBoss, std::initializer_list<std::string_view> only = {}) {
        int richest = 0;
        for (const TableRow& enemy : Host.Tables()["enemy"]) {
            const bool named = only.size() == 0 || std::ranges::find(only, enemy.Key()) != only.end();
            const bool isChest = std::ranges::find(Chests, enemy.Key()) != std::end(Chests);
            if (named && !isChest && (enemy["is_boss"] == "1") == isBoss) richest = Max(richest, enemy.Int("gold"));
        }
        return richest;
    }
    int ChestGold() { return Host.Tables()["enemy"].Row(Chests[0]).Int("gold"); }

    static int64_t Gold(double kills, int gold, double multiplier, double difficulty = 1) {
        return int64_t(kills * gold * Strengthened * (1 + GoldBonus * difficulty) * multiplier);
    }

    double HighestChapterMultiplier() { return RunLoot::HighestGoldMulti(Host.Tables()["chapter"]); }

    // The finish is paid whole: the gold is banked, nothing refused.
    void ExpectPaid(const char* start, const char* startRequest, int64_t played, const char* finish, Value request) {
        SCOPED_TRACE(Format("{0} {1}", finish, ToText(request)));
        Call(start, startRequest);
        Wait(played);
        const int64_t gold = Call("login")["user"]["gold"].AsInt64();
        Call(finish, request);
        EXPECT_GE(User("gold"), gold + request["gold"].AsInt64()); // with what the mode pays on top
    }
};

// The dimension's enemies come three at a time, a second apart at the quickest, and 21 bosses in a run; an hour of
// its hardest difficulty kills every one of them, each scoring its most.
TEST_F(HonestRuns, TheRichestDimensionRunIsPaid) {
    constexpr int64_t Seconds = 3600;
    const double kills = 3.0 * Seconds, bosses = 21;
    const int64_t gold = Gold(kills, RichestGold(false, {"60101", "60102", "60103", "60104", "60105"}),
                              HighestChapterMultiplier(), HellGoldFactor) +
                         Gold(bosses, RichestGold(true), HighestChapterMultiplier(), HellGoldFactor);
    const int64_t score = int64_t(kills * 50 * HellScoreFactor + bosses * 100 * HellScoreFactor);
    ExpectPaid("start_dimension", "{}", Seconds * 1000, "finish_dimension",
               Value::Object({{"score", score}, {"record", Seconds * 1000}, {"gold", gold}, {"sstone", gold}}));
    EXPECT_EQ(User("dmmwr"), ModeRules::PackScore(score, Seconds, ModeRules::DimensionScoreUnit));
}

// A floor of the tower or a wave of the abyss holds 150 enemies at most with its benches: five bosses, a running
// chest, and the rest of the richest other kind; the abyss plays five waves to a stage.
TEST_F(HonestRuns, TheRichestRunOfEveryOtherModeIsPaid) {
    const int ordinary = RichestGold(false), boss = RichestGold(true);
    const auto floorGold = [&](double multiplier) {
        return Gold(144, ordinary, multiplier) + Gold(5, boss, multiplier) + Gold(1, ChestGold(), multiplier);
    };
    int64_t tower = 0;
    for (int wave = 1; wave <= ModeRules::EndlessLastWave; ++wave)
        tower += floorGold(RunLoot::HardcoreGold.At(wave));
    ExpectPaid("start_infinite_game", "{}", 3 * Hour, "finish_infinite_game",
               Value::Object({{"wave", ModeRules::EndlessLastWave}, {"is_proceed", 1}, {"gold", tower}}));

    Arrange("set_chapter", Value::Object({{"as", ModeRules::LastAbyssStage - 1}}));
    const double abyssMultiplier = Host.Tables()["abyss"].Row(ModeRules::LastAbyssStage).Float("gold_multi");
    ExpectPaid("abyss_start", R"({"energy": 0})", 180'000, "abyss_finish",
               Value::Object({{"stage", ModeRules::LastAbyssStage},
                              {"clear", 1},
                              {"record", 180'000},
                              {"gold", 5 * floorGold(abyssMultiplier)}}));
}

// A sweep of the abyss drops one item on a stage of an odd number, one pet piece on another: the day's 50 sweeps, in
// two goes, store every one of them.
TEST_F(HonestRuns, TheDaysSweepsOfTheAbyssStoreAllTheirDrops) {
    Arrange("set_chapter", Value::Object({{"as", 2}}));
    constexpr int Sweeps = 25;
    const int held = Call("login")["equipments"].Size();
    const Value items = Value::Array(), pieces = Value::Array();
    for (int i = 0; i < Sweeps; ++i) {
        items.Push(Json(R"({"eid": 40101, "grade": 2, "lv": 0, "mv": 104})"));
        pieces.Push(62001);
    }
    for (const auto& [stage, key, drops] :
         {std::tuple{1, "equipments", items}, std::tuple{2, "dropped_pets", pieces}}) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "st"}, {"resnum", 10 * Sweeps}}));
        const Value reply =
            Call("abyss_auto_clear", Value::Object({{"stage", stage}, {"count", Sweeps}, {key, drops}}));
        EXPECT_EQ(reply["dropped_pets"].Size(), drops == pieces ? Sweeps : 0);
    }
    EXPECT_EQ(Call("login")["equipments"].Size(), held + Sweeps);
}

// A boss battle's bosses drop nothing as they fall but costume materials, and come back a level higher while the time
// lasts. The richest elite battle is a seasonal boss's in the danger area (Halloween's, on its first day), which
// reports its loot twice, beaten a
// hundred times, the most that a battle pays for, over the two minutes, each fall dropping both of its materials:
// - coins on the timer, every 15 seconds while time remains (7 times), for each ten levels of the boss or part of
//   them, at most 101 levels, each coin of the richest kind;
// - as many essences at the end as its level gives, (101 / 7)^1.6, all of one kind;
// - a fall's materials as many times as its level's tens and once more, and at the end one for each 10 seconds and one.
// A double battle's two bosses share the kills, and its level is their mean.
TEST_F(HonestRuns, TheRichestBossBattlesBankAllTheirDrops) {
    Arrange("refill_resources");
    constexpr int Kills = 100, Drops = 7;
    const auto fallsOf = [](int levels) {
        int64_t falls = 0;
        for (int level = 1; level <= levels; ++level)
            falls += 2 * (level / 10 + 1);
        return falls;
    };
    const struct {
        int Mode;
        const char* Bosses;
        int Level;
        int64_t Materials;
        int Twice;
    } battles[] = {
        {0, R"({"boss_ids": ["34005"], "is_dangerous": 1})", 1 + Kills, fallsOf(Kills) + 13, 2},
        {1, R"({"boss_ids": ["34005", "2019903"]})", 1 + Kills / 2, 2 * fallsOf(Kills / 2) + 2 * 13, 2},
    };
    Host.SetNow(Start + 130 * Day);
    for (const auto& battle : battles) {
        SCOPED_TRACE(battle.Bosses);
        const int64_t coins = Drops * ((battle.Level + 9) / 10) * ModeRules::BossBonusCoins[2];
        const int essences = battle.Twice * int(std::floor(std::pow(battle.Level / 7.0f, 1.6f)));
        const Value materials = Value::Array();
        for (int64_t n = 0; n < battle.Twice * battle.Materials; ++n)
            materials.Push(50001);
        Call("boss_start", Value::Object({{"mode", battle.Mode}}));
        const Value finish = Json(battle.Bosses);
        if (battle.Mode == 0) finish.Set("reward_boss_id", EliteBoss());
        Wait(120'000);
        const Value before = Call("login")["user"].Clone();
        Call("boss_finish", finish.Set("kill_count", Kills)
                                .Set("damage", 5)
                                .Set("record", 120'000)
                                .Set("is_double_reward", battle.Twice - 1)
                                .Set("drop_bwp", coins)
                                .Set("mc_1", essences)
                                .Set("dropped_resources", materials));
        EXPECT_GE(User("bwp"), before["bwp"].AsInt64() + coins);
        EXPECT_EQ(User("mc_1"), before["mc_1"].AsInt64() + essences);
        Wait(12 * Hour);
    }
}

// The world boss keeps its level and wounds through the season. A season that takes it to the hundredth level, the
// most that a battle pays for, over the day's three battles, each leaving it wounded, counts every hit for the board:
// the game counts what its hits take off the boss's health.
TEST_F(HonestRuns, TheRichestWorldBossSeasonIsRankedInFull) {
    Arrange("refill_resources");
    const int element = Call("login")["bosses"]["world_attr"].AsInt();
    const int64_t baseHp = Host.Tables()["enemy"].Row(BossRules::WorldBossId(element)).Int64("hp");
    BossRules::Standing boss;
    int64_t points = 0;
    for (const BossRules::Standing reached : {BossRules::Standing{41, 1}, {71, 2}, {100, 3}}) {
        Call("boss_world_start");
        const int64_t damage = BossRules::HealthLost(baseHp, false, boss, reached);
        const Value reply =
            Call("boss_world_finish",
                 Value::Object(
                     {{"boss_lv", reached.Level}, {"boss_hp", reached.Left}, {"damage", damage}, {"record", 180'000}}));
        points += damage / ModeRules::DamagePerPoint;
        EXPECT_EQ(reply["bosses"]["world"], points);
        EXPECT_EQ(reply["bosses"]["boss_lv"], reached.Level);
        boss = reached;
    }
}

} // namespace
