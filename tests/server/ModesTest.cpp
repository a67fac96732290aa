#include "base/text/Strings.h"
#include "base/time/DateTime.h"
#include "rules/modes/BossRules.h"
#include "rules/modes/ModeRules.h"
#include "server/ServerTest.h"

namespace {

class Modes : public ServerTest {
protected:
    Modes() { Arrange("set_chapter", R"({"c1": 7, "c2": 3})"); }

    Value Climb(int floor, int time = 754'321) {
        Call("start_infinite_game");
        return Call("finish_infinite_game", Value::Object({{"wave", floor}, {"record", time}, {"is_proceed", 1}}));
    }

    // The season is settled on Monday from 13:00 to 17:00.
    void WaitUntilMonday(int hour) { Host.SetNow(KoreaTime::NextWeek(Start) + hour * Hour); }
};

struct Battle {
    const char* Start;
    const char* StartRequest;
    const char* Finish;
    const char* FinishRequest;
    const char* Pool;
    int Left;
    // What the finish pays, the magic power stones that the battle reports, or a boss battle's own boss points: its
    // bosses drop nothing.
    const char* Paid = "mps";
};

constexpr Battle Battles[] = {
    {"abyss_start", R"({"energy": 0})", "abyss_finish", R"({"stage": 1, "clear": 0})", "asst", 2},
    {"start_infinite_game", "{}", "finish_infinite_game", R"({"wave": 4, "is_proceed": 1})", "ist", 2},
    {"start_dimension", "{}", "finish_dimension", R"({"score": 37, "record": 95000})", "dmst", 2},
    {"boss_start", R"({"mode": 0})", "boss_finish", R"({"kill_count": 2, "damage": 5, "boss_ids": ["2019901"]})", "st",
     140, "bwp"},
    {"boss_start", R"({"mode": 1})", "boss_finish", R"({"kill_count": 2, "damage": 5})", "bdst", 4, "bwp"},
    {"boss_world_start", "{}", "boss_world_finish", R"({"boss_lv": 2, "damage": 5000})", "wbst", 2, "bwp"},
};

TEST_F(Modes, EachStartIsPaidForAndPaysOutOnce) {
    for (const Battle& battle : Battles) {
        SCOPED_TRACE(battle.Finish);
        const bool isReported = battle.Paid == std::string_view("mps");
        const Value result = isReported ? Json(battle.FinishRequest).Set("mps", 5) : Json(battle.FinishRequest);
        const int64_t before = User(battle.Paid);
        Call(battle.Finish, result);
        EXPECT_EQ(User(battle.Paid), before);

        Call(battle.Start, battle.StartRequest);
        EXPECT_EQ(User(battle.Pool), battle.Left);
        const Value first = Call(battle.Finish, result);
        if (isReported) EXPECT_EQ(User(battle.Paid), before + 5);
        EXPECT_GT(User(battle.Paid), before);
        EXPECT_TRUE(first["equipments"].IsObject() && first["pets"].IsObject());
        EXPECT_FALSE(Contains(first.ToJson(), "null"));
        EXPECT_EQ(Call(battle.Finish, result), first);
    }
}

// The game starts a battle again when the reply to its start was lost, or it was stopped inside the battle. The start
// that it reports to the events was counted once too.
TEST_F(Modes, AStartRepeatedAfterALostReplyCostsNothingMore) {
    for (const Battle& battle : Battles) {
        SCOPED_TRACE(battle.Start);
        const int64_t used = Call("login")["limited_event_value"]["sfb_count"].Or(0).AsInt64();
        const Value start = Json(battle.StartRequest).Set("efs", Json(R"(["sfb_count"])")).Set("evs", Json("[1]"));
        Call(battle.Start, start);
        Call(battle.Start, start);
        EXPECT_EQ(User(battle.Pool), battle.Left);
        EXPECT_EQ(Reply["limited_event_value"]["sfb_count"].AsInt64(), used + 1);
        Call(battle.Finish, battle.FinishRequest);
        Call(battle.Start, start);
        EXPECT_LT(User(battle.Pool), battle.Left) << "the next battle is paid for";
        Call(battle.Finish, battle.FinishRequest);
    }
}

// The reply to a start was lost, and the player then starts another kind of battle that shares its run, paid in another
// currency. The first start is given back, with what it reported to the events; repeating the second costs nothing
// more, and starting the first again pays for it anew.
TEST_F(Modes, AStartOfAnotherKindGivesBackTheOneWhoseReplyWasLost) {
    const struct {
        const char* start;
        const char* first;
        const char* second;
        const char* finish;
        const char* firstPool;
        const char* secondPool;
    } kinds[] = {
        {"boss_start", R"({"mode": 0})", R"({"mode": 1})", "boss_finish", "st", "bdst"},
        {"start_infinite_game", R"({"is_arcade": 0})", R"({"is_arcade": 1})", "finish_infinite_game", "ist", "ista"},
    };
    const auto withReport = [&](const char* request) {
        return Json(request).Set("efs", Json(R"(["sfb_count"])")).Set("evs", Json("[1]"));
    };
    const auto reported = [&] { return Call("login")["limited_event_value"]["sfb_count"].Or(0).AsInt64(); };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.start);
        const int64_t counted = reported();
        const int64_t first = User(kind.firstPool), second = User(kind.secondPool);
        Call(kind.start, withReport(kind.first));
        Call(kind.start, withReport(kind.second));
        Call(kind.start, withReport(kind.second));
        EXPECT_EQ(User(kind.firstPool), first);
        EXPECT_EQ(User(kind.secondPool), second - 1);
        EXPECT_EQ(reported(), counted + 1);

        Call(kind.start, withReport(kind.first));
        EXPECT_EQ(User(kind.firstPool), first - (kind.firstPool == std::string_view("st") ? 10 : 1));
        EXPECT_EQ(User(kind.secondPool), second);
        Call(kind.finish, R"({"kill_count": 1, "damage": 5, "boss_ids": ["34005"], "wave": 1, "is_proceed": 1})");
        Call(kind.start, withReport(kind.second));
        EXPECT_EQ(User(kind.firstPool), first - (kind.firstPool == std::string_view("st") ? 10 : 1))
            << "a finished run is not given back";
        Call(kind.finish, R"({"kill_count": 1, "damage": 5, "wave": 1, "is_proceed": 1})");
    }

    // An entry bought with gems comes back with its gems, and the next one costs what it did.
    Arrange("refill_resources", R"({"isallres": -1, "res_name": "cash", "resnum": 500})");
    while (User("ist") > 0) {
        Call("start_infinite_game");
        Call("finish_infinite_game", R"({"wave": 1, "is_proceed": 1})");
    }
    Call("start_infinite_game");
    EXPECT_EQ(User("fcash"), 400);
    Call("start_infinite_game", R"({"is_arcade": 1})");
    EXPECT_EQ(User("fcash"), 500);
    EXPECT_EQ(User("irrf"), 0);
}

TEST_F(Modes, AreLockedForANewPlayer) {
    Arrange("set_chapter", R"({"c1": 0, "c2": 0})");
    for (const Battle& battle : Battles)
        EXPECT_EQ(Try(battle.Start, battle.StartRequest), JNetResult::UnknownError) << battle.Start;
}

TEST_F(Modes, TheAbyssPaysItsTable) {
    const TableRow stage = Host.Tables()["abyss"].Row(1);
    const char* clear = R"({"stage": 1, "clear": 1, "record": 60000, "equipments": [{"eid": 40101, "grade": 2}]})";
    EXPECT_EQ(Try("abyss_auto_clear", R"({"stage": 1, "count": 1})"), JNetResult::UnknownError);
    Call("abyss_start", R"({"energy": 0})");
    EXPECT_EQ(Call("abyss_finish", clear)["added_equipments"][0]["eid"], 40101);
    EXPECT_EQ(User("fcash"), stage.Int("1stclear_reward_value_1"));

    Call("abyss_start", R"({"energy": 10})");
    EXPECT_TRUE(Call("abyss_finish", clear)["equipments"].IsEmpty());
    const int64_t gold = User("gold"), wings = User("st");
    Call("abyss_auto_clear", R"({"stage": 1, "count": 5})");
    EXPECT_EQ(User("gold"), gold + 5 * stage.Int("reward_value_1"));
    EXPECT_EQ(User("st"), wings - 50);
    EXPECT_EQ(Reply["clear_data"]["new_lv"], 2);
    EXPECT_EQ(User("fcash"), stage.Int("1stclear_reward_value_1") + 50);

    Call("abyss_start", R"({"energy": 0})");
    EXPECT_EQ(Call("abyss_finish", R"({"stage": 2, "clear": 1})")["added_pet"].Keys(), Reply["pets"].Keys());
    EXPECT_EQ(Reply["pets"].Size(), 1);
}

TEST_F(Modes, ExtraEntriesCostMoreAndMoreGems) {
    Arrange("refill_resources", R"({"isallres": -1, "res_name": "cash", "resnum": 230})");
    for (int run = 0; run < 5; ++run) {
        Call("start_dimension");
        Call("finish_dimension", R"({"score": 1, "record": 1000})");
    }
    EXPECT_EQ(User("fcash"), 10);
    EXPECT_EQ(Try("start_dimension", "{}"), JNetResult::ShortOfCash);
}

TEST_F(Modes, TheBoardKeepsTheBestClimb) {
    EXPECT_EQ(Climb(123)["clear_data"]["is_best"], 1);
    EXPECT_EQ(Climb(20)["clear_data"]["is_best"], 0);
    EXPECT_EQ(User("miwr"), 1'239'245'679);
    EXPECT_EQ(Reply["infinite"]["rank"], 1);

    Call("change_nickname", R"({"nick": "%ea%b0%80%eb%82%98"})");
    const Value page = Call("infinite_ranking", R"({"min": 100, "max": 199, "include_top": 3})");
    EXPECT_EQ(page["ranking"].Size(), 2 * 51);
    EXPECT_EQ(page["ranking_top"][0], Session.User.Id);
    EXPECT_EQ(Split(page["user_info_top"][0].AsText(), '|').at(1), "%ea%b0%80%eb%82%98");
    EXPECT_EQ(Split(page["user_base_info_top"][0].AsText(), '|').at(7), "1");
    EXPECT_EQ(Split(page["user_info"][0].AsText(), '|').size(), 8u);
    EXPECT_EQ(page["my_score"], 1'239'245'679);
}

// A board shows of the gear that a finish names only what the player holds: an item of its grade at the level of the
// best of its part, a costume at its level; anything else shows as an empty slot.
TEST_F(Modes, TheBoardShowsOnlyTheGearThatThePlayerHolds) {
    Arrange("add_item_test", R"({"equipments": [{"eid": 40804, "grade": 5, "lv": 60}, {"eid": 40104, "grade": 2}]})");
    Arrange("add_costume", R"({"cids": [80101], "lv": 2})");
    const int64_t held = 4080405060, lent = 4010402060;
    const int64_t gear[] = {held, lent, 4080307180, 4080405061, 4080406060, 8010102000, 8010103000, 8010202000, 77};
    Call("start_infinite_game");
    Value used = Value::Array();
    for (const int64_t code : gear)
        used.Push(code);
    Call("finish_infinite_game",
         Value::Object({{"wave", 40}, {"record", 1000}, {"is_proceed", 1}, {"used_equipments", used}}));
    const std::string info =
        Call("redis_get_user_info", Value::Object({{"uid", Session.User.Id}}), true)["info"].AsText();
    const std::vector<std::string> shown = Split(info, '|');
    ASSERT_EQ(shown.size(), 2 + std::size(gear)) << info;
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 2, shown.end()),
              (std::vector<std::string>{ToText(held), ToText(lent), "0", "0", "0", "8010102000", "0", "0", "0"}))
        << info;
}

// The tower's run ends at its 170th wave: a finish that claims more floors is refused, and pays nothing.
// A board that breaks ties by the time ranks no time shorter than the game's clock can show: the tower's floor that
// the climb won, a second, and the abyss's five waves, five. A report of 0 ties with the fastest honest run, which
// keeps its own time.
TEST_F(Modes, ARankedTimeIsNoShorterThanTheWavesWon) {
    Climb(160, 0);
    EXPECT_EQ(Climb(160, ModeRules::ShortestClimb)["clear_data"]["cnt"], 1);
    EXPECT_EQ(Climb(161, 1500)["clear_data"]["cnt"], 1);
    EXPECT_EQ(User("miwr"), ModeRules::PackScore(161, 1500, ModeRules::InfiniteScoreUnit));

    const auto clear = [this](int64_t record) {
        Call("abyss_start", R"({"energy": 10})");
        return Call("abyss_finish", Value::Object({{"stage", 1}, {"clear", 1}, {"record", record}}))["clear_data"];
    };
    clear(0);
    EXPECT_EQ(clear(ModeRules::ShortestAbyssClear)["cnt"], 1);
    EXPECT_EQ(clear(ModeRules::ShortestAbyssClear + 1)["cnt"], 2) << "its own faster best ranks above it";
}

TEST_F(Modes, TheTowerEndsAtItsLastWave) {
    Call("start_infinite_game");
    const int64_t gold = Call("login")["user"]["gold"].AsInt64(), gems = User("fcash");
    EXPECT_EQ(Try("finish_infinite_game", R"({"wave": 9999, "is_proceed": 1})"), JNetResult::UnknownError);
    EXPECT_EQ(Try("finish_infinite_game", R"({"wave": 171, "is_proceed": 1})"), JNetResult::UnknownError);
    EXPECT_EQ(Call("login")["user"]["gold"].AsInt64(), gold);
    EXPECT_EQ(User("fcash"), gems);
    Call("finish_infinite_game", R"({"wave": 170, "is_proceed": 1})");
    EXPECT_EQ(User("gold"), gold + 170 * 500);
}

TEST_F(Modes, ASeasonIsSettledAndPaysOnce) {
    Climb(123);
    Call("start_infinite_game");
    WaitUntilMonday(13);
    EXPECT_EQ(Call("finish_infinite_game", R"({"wave": 150, "is_proceed": 1})")["clear_data"]["is_recordable"], 0);
    EXPECT_EQ(Try("start_infinite_game", "{}"), JNetResult::InfiniteDungeonIsClosed);
    EXPECT_EQ(Try("infinite_take_reward", "{}"), JNetResult::AlreadyDone);

    WaitUntilMonday(17);
    EXPECT_EQ(Call("login")["infinite"]["rank_l"], 1);
    EXPECT_EQ(User("miwr"), 0);
    // The hardcore board pays gems.
    const int64_t gems = User("fcash");
    const Value paid = Call("infinite_take_reward");
    const int reward = Host.Tables()["rank_reward"].Row(1).Int("hardcore_reward_value");
    EXPECT_EQ(paid["added_cash"], reward);
    EXPECT_TRUE(paid["added_gold"].IsNull());
    EXPECT_EQ(User("fcash"), gems + reward);
    EXPECT_EQ(Try("infinite_take_reward", "{}"), JNetResult::AlreadyDone);
    EXPECT_EQ(Call("login")["infinite"]["rank_l"], 0);
}

// The arcade columns of the reward table name the dimension's soul stones; the infinite arcade board pays their
// amount in gold, which is what its ranking shows and reads from the reply.
TEST_F(Modes, TheArcadeBoardPaysGold) {
    Climb(123);
    Call("start_infinite_game", R"({"is_arcade": 1})");
    Call("finish_infinite_game", R"({"wave": 150, "is_proceed": 1})");
    WaitUntilMonday(17);
    Call("login");
    const int64_t gold = User("gold"), stones = User("ss");
    const Value paid = Call("infinite_take_reward", R"({"is_arcade": 1})");
    const int reward = Host.Tables()["rank_reward"].Row(1).Int("arcade_reward_value");
    EXPECT_EQ(paid["added_gold"], reward);
    EXPECT_TRUE(paid["added_sstone"].IsNull());
    EXPECT_EQ(User("gold"), gold + reward);
    EXPECT_EQ(User("ss"), stones);
}

TEST_F(Modes, TheWorldBossKeepsItsWoundsAndOptionsForASeason) {
    Arrange("refill_resources");
    // The boss's health at its first levels: 300,000, 360,000, 432,000 and 518,400.
    Call("boss_world_start");
    Call("boss_world_finish", R"({"boss_lv": 3, "boss_hp": 77, "damage": 1091923})");
    Call("boss_world_start");
    Call("boss_world_finish", R"({"boss_lv": 4, "boss_hp": 77, "damage": 518400})");
    const int64_t gold = User("gold");
    Call("boss_world_reset_bonus");
    Call("boss_world_reset_bonus");
    EXPECT_EQ(User("gold"), gold - 6000);
    const Value bosses = Call("boss_world_open_slot", R"({"slot_idx": 1})")["bosses"];
    EXPECT_EQ(bosses["s2_eat"], Start + Day);
    EXPECT_EQ(bosses["world"], 1091 + 518);
    EXPECT_EQ(bosses["boss_hp"], 77);
    EXPECT_EQ(bosses["world_day"], 1);
    EXPECT_EQ(Try("boss_world_open_slot", R"({"slot_idx": 1})"), JNetResult::AlreadyDone);

    WaitUntilMonday(17);
    const Value next = Call("boss_world_take_reward")["bosses"];
    EXPECT_EQ(next["wbseason"], bosses["wbseason"].AsInt() + 1);
    for (const char* key : {"world", "boss_hp", "rcnt", "world_day", "world_rank_l"})
        EXPECT_EQ(next[key], 0) << key;
}

// The world boss's computer-made rivals score as a player does, by the health that the boss lost to them: all of every
// level below the one that they show, and no more than all of that one.
TEST_F(Modes, TheWorldBossRivalsScoreTheHealthOfTheLevelsThatTheyShow) {
    const int element = Call("login")["bosses"]["world_attr"].AsInt();
    const int64_t baseHp = Host.Tables()["enemy"].Row(BossRules::WorldBossId(element)).Int64("hp");
    const Value page = Call("boss_world_ranking", R"({"min": 0, "max": 149, "include_top": 0, "last_season": 0})");
    ASSERT_EQ(page["ranking"].Size(), 2 * 150);
    int highest = 0;
    for (int rank = 0; rank < 150; ++rank) {
        const int64_t points = page["ranking"][2 * rank + 1].AsInt64();
        const int level = std::stoi(Split(page["user_info"][rank].AsText(), '|').at(2));
        SCOPED_TRACE(Format("{0} points at level {1}", points, level));
        highest = Max(highest, level);
        EXPECT_GE(points, BossRules::HealthLost(baseHp, false, {}, {level, 0}) / ModeRules::DamagePerPoint);
        EXPECT_LE(points, BossRules::HealthLost(baseHp, false, {}, {level, 1}) / ModeRules::DamagePerPoint);
    }
    EXPECT_GE(highest, 30);
}

TEST_F(Modes, AnEliteBattleKeepsItsBestAndMarksTheDangerBoss) {
    EXPECT_EQ(Try("boss_start", R"({"mode": 0, "uid": "someone"})"), JNetResult::NoUser);
    Arrange("set_chapter", R"({"c3": 1})");
    Call("boss_start", R"({"mode": 0})");
    const std::string boss = EliteBoss();
    Call("boss_finish",
         Json(R"({"kill_count": 1, "damage": 42000, "is_dangerous": 1, "dropped_resources": [50000, 50000]})")
             .Set("boss_ids", Value::Array({boss})));
    EXPECT_EQ(Reply["bosses"][boss], 42);
    EXPECT_EQ(Reply["user"]["dbids"], Value::Array({boss}));
    EXPECT_EQ(Reply["drop_result"], Json(R"([{"cres": 500000002}])"));
    EXPECT_EQ(Reply["costumes"]["res"]["50000"], 2);
}

// A seasonal boss, which takes an elite or a double battle over while Halloween or the New Year runs, pays twice the
// gold; a request that asks for twice the gold of any other battle is paid once.
TEST_F(Modes, OnlyASeasonalBossPaysTwiceTheGold) {
    const auto goldOf = [&](int mode, const char* boss, int isDouble) {
        const int64_t before = Call("login")["user"]["gold"].AsInt64();
        Call("boss_start", Value::Object({{"mode", mode}}));
        Call("boss_finish", Value::Object({{"kill_count", 1},
                                           {"damage", 5},
                                           {"boss_ids", Value::Array({boss})},
                                           {"is_double_reward", isDouble}}));
        return User("gold") - before;
    };
    const int64_t once = goldOf(0, "2019901", 0);
    EXPECT_GT(once, 0);
    EXPECT_EQ(goldOf(0, "2019901", 1), once);
    EXPECT_EQ(goldOf(0, "34005", 1), once) << "Halloween is not running";
    EXPECT_EQ(goldOf(1, "2019902", 1), goldOf(1, "2019902", 0));

    Host.SetNow(KoreaTime::FromKoreaFrame(DateTime::Parse("2024-10-25 12:00").UnixMs()));
    EXPECT_EQ(goldOf(0, "34005", 1), 2 * once);
    EXPECT_EQ(goldOf(0, "34006", 1), once) << "the New Year's boss in Halloween";
}

// What the boss pages ask the server is refused when the player cannot pay or the request makes no sense.
TEST_F(Modes, BossRequestsRefuseWhatCannotBePaidOrIsMalformed) {
    EXPECT_EQ(Try("boss_start", R"({"mode": 3})"), JNetResult::UnknownError);
    EXPECT_EQ(Try("boss_start", "{}"), JNetResult::UnknownError);
    for (int battle = 0; battle < 5; ++battle) {
        Call("boss_start", R"({"mode": 1})");
        Call("boss_finish", R"({"kill_count": 0, "damage": 5})");
    }
    EXPECT_EQ(Try("boss_start", R"({"mode": 1})"), JNetResult::ShortOfBossDoubleEnergy);

    Call("boss_start", R"({"mode": 0})");
    EXPECT_EQ(Try("boss_finish", R"({"kill_count": 1, "damage": 5, "boss_ids": ["nobody"]})"),
              JNetResult::UnknownError);
    EXPECT_EQ(Try("boss_finish", R"({"kill_count": -1, "damage": 5, "boss_ids": ["2019901"]})"),
              JNetResult::UnknownError);
    Call("boss_finish", R"({"kill_count": 1, "damage": 5, "boss_ids": ["2019901"]})");
    EXPECT_EQ(Try("boss_world_open_slot", R"({"slot_idx": 2})"), JNetResult::UnknownError);

    Arrange("refill_resources", R"({"zero": 1})");
    Arrange("refill_resources", R"({"isallres": 0, "res_name": "st", "resnum": 9})");
    EXPECT_EQ(Try("boss_start", R"({"mode": 0})"), JNetResult::ShortOfEnergy);
    EXPECT_EQ(Try("boss_update_dangerous_region", "{}"), JNetResult::ShortOfCash);
    EXPECT_EQ(Try("boss_world_reset_bonus", "{}"), JNetResult::ShortOfGold);
    EXPECT_NE(Try("boss_world_open_slot", R"({"slot_idx": 0})"), JNetResult::Success);

    Arrange("refill_resources");
    WaitUntilMonday(14);
    EXPECT_EQ(Try("boss_world_start", "{}"), JNetResult::InfiniteDungeonIsClosed);
    WaitUntilMonday(17);
    for (int battle = 0; battle < 3; ++battle) {
        Call("boss_world_start");
        Call("boss_world_finish", R"({"boss_lv": 1, "damage": 5})");
    }
    EXPECT_NE(Try("boss_world_start", "{}"), JNetResult::Success);
}

TEST_F(Modes, MiracleStartsRunOutUntilTheLastDays) {
    const char* start = R"({"event_name": "miracle_dungeon"})";
    EXPECT_EQ(Try("event_dungeon_start", start), JNetResult::ShortOfEventEnergy);
    const Value lastRun = Call("login")["limited_event_data"]["miracle_dungeon"];
    const auto useFreeStartsAt = [&](int64_t instant) {
        Host.SetNow(instant + 8 * KoreaTime::Week);
        for (int battle = 0; battle < 3; ++battle) {
            Call("event_dungeon_start", start);
            Call("event_dungeon_start", start);
            Call("event_dungeon_finish", R"({"boss_lv": 1})");
        }
    };
    useFreeStartsAt(lastRun[0].AsInt64());
    EXPECT_EQ(Try("event_dungeon_start", start), JNetResult::ShortOfEventEnergy);
    useFreeStartsAt(lastRun[1].AsInt64());
    Call("event_dungeon_start", start);
    EXPECT_EQ(User("st"), 140);

    // The boss came back four times, at levels 1 to 4, each time dropping one item at most.
    Call("event_dungeon_finish", R"({"boss_lv": 5, "efs": ["ea14", "miracle_starts"], "evs": [5, 9]})");
    EXPECT_EQ(Reply["limited_event_value"]["ea14"], 4);
    EXPECT_EQ(Reply["limited_event_value"]["miracle_starts"], 0);
}

} // namespace
