#include "server/ServerTest.h"

namespace {

// The accumulating events whose counts the server keeps itself, from the calls that the game makes anyway.
class MileageCounts : public ServerTest {
protected:
    MileageCounts() { Arrange("set_chapter", R"({"c1": 7, "c2": 3})"); }

    // The attendance event begins a run on the Monday after the start, and the boss hunt a week later.
    const int64_t AttendanceRun = KoreaTime::NextWeek(Start), FightBossRun = AttendanceRun + 7 * Day;

    void LogInAt(int64_t instant) {
        Host.SetNow(instant);
        Call("login");
    }
    Value Values() const { return Reply["limited_event_value"]; }
    int Value(std::string_view key) const { return Values()[key].Or(0).AsInt(); }

    void FightElite(const char* finish) {
        Call("boss_start", R"({"mode": 0})");
        Call("boss_finish", finish);
    }
};

TEST_F(MileageCounts, TheAttendanceEventCountsEachDayOfItsRunOnWhichThePlayerCame) {
    const int64_t runStart = AttendanceRun;
    EXPECT_EQ(Value("at_days"), 0) << "the event is not running at the start";

    LogInAt(runStart + 9 * Hour);
    EXPECT_EQ(Value("at_days"), 1);
    EXPECT_EQ(Values()["at_closes"].AsInt64(), runStart + 14 * Day - 1) << "the player's part closes with the run";
    EXPECT_EQ(Reply["limited_event_data"]["attendance"][8], "at_closes");
    LogInAt(runStart + 23 * Hour);
    EXPECT_EQ(Value("at_days"), 1) << "a second login on the same day";
    LogInAt(runStart + 3 * Day);
    EXPECT_EQ(Value("at_days"), 2) << "days missed are not counted";

    const int64_t gold = User("gold");
    Call("event_mileage_reward", R"({"event_name": "attendance"})");
    EXPECT_EQ(User("gold"), gold + 10000);
    Call("event_mileage_reward", R"({"event_name": "attendance"})");
    EXPECT_EQ(Try("event_mileage_reward", R"({"event_name": "attendance"})"), JNetResult::SyncError);

    for (int day = 4; day < 14; ++day)
        LogInAt(runStart + day * Day);
    EXPECT_EQ(Value("at_days"), 7) << "up to the last step";
    LogInAt(runStart + 20 * Day);
    EXPECT_EQ(Try("event_mileage_reward", R"({"event_name": "attendance"})"), JNetResult::SyncError) << "it is over";

    LogInAt(runStart + 28 * Day + Hour);
    EXPECT_EQ(Value("at_days"), 1) << "the next run starts again";
    EXPECT_EQ(Value("at_taken"), 0);
    EXPECT_EQ(Values()["at_closes"].AsInt64(), runStart + 42 * Day - 1);
}

// Each boss counts as often as it was killed, five times at most over the run; a lost battle counts nothing.
TEST_F(MileageCounts, TheBossHuntCountsTheKillsOfEachBossUpToFive) {
    FightElite(R"({"kill_count": 1, "damage": 5, "boss_ids": ["34005"], "kill_counts": [1]})");
    EXPECT_EQ(Value("fb_count"), 0) << "the hunt is not running";

    Host.SetNow(FightBossRun + Hour);
    FightElite(R"({"kill_count": 1, "damage": 5, "boss_ids": ["34005"], "kill_counts": [1]})");
    EXPECT_EQ(Value("fb_count"), 1);
    EXPECT_EQ(Values()["fb_kills"], Json(R"({"34005": 1})"));
    FightElite(R"({"kill_count": 0, "damage": 5, "boss_ids": ["34005"], "kill_counts": [0]})");
    FightElite(R"({"kill_count": 9, "damage": 5, "boss_ids": ["34005"], "kill_counts": [9]})");
    EXPECT_EQ(Value("fb_count"), 5);
    EXPECT_EQ(Values()["fb_kills"]["34005"], 5);

    Call("boss_start", R"({"mode": 1})");
    Call("boss_finish", R"({"kill_count": 2, "damage": 5, "boss_ids": ["2019901", "2019902", "nobody"],
                            "kill_counts": [1, -3, 4]})");
    EXPECT_EQ(Value("fb_count"), 6) << "a count below zero or of no boss adds nothing";
    EXPECT_EQ(Values()["fb_kills"], Json(R"({"34005": 5, "2019901": 1, "2019902": 0})"));

    Call("login");
    EXPECT_EQ(Reply["limited_event_data"]["fight_boss"][8], "fb_kills");
    Call("event_mileage_reward", R"({"event_name": "fight_boss"})");
    Call("event_mileage_reward", R"({"event_name": "fight_boss"})");
    EXPECT_EQ(Try("event_mileage_reward", R"({"event_name": "fight_boss"})"), JNetResult::SyncError);
}

// A battle counts for the hunt no more kills than it had: a request that lists every boss of the table, each killed
// five times, in a battle of one kill counts one.
TEST_F(MileageCounts, TheBossHuntCountsNoMoreKillsThanTheBattleHad) {
    Host.SetNow(FightBossRun + Hour);
    const ::Value bosses = ::Value::Array(), kills = ::Value::Array();
    for (const char* boss : {"34005", "34006", "2019901", "2019902", "2019903", "2029901", "2039901", "2049901"})
        bosses.Push(boss), kills.Push(5);
    Call("boss_start", R"({"mode": 0})");
    Call("boss_finish", Json(R"({"kill_count": 1, "damage": 5})").Set("boss_ids", bosses).Set("kill_counts", kills));
    EXPECT_EQ(Value("fb_count"), 1);
    EXPECT_EQ(Values()["fb_kills"]["34005"], 1);
    Call("boss_start", R"({"mode": 0})");
    Call("boss_finish",
         Json(R"({"kill_count": 1, "damage": 5, "boss_ids": ["34005", "34005"], "kill_counts": [5, 5]})"));
    EXPECT_EQ(Value("fb_count"), 2);
}

// The game reports these counts with the start or the finish of the battle that makes them.
TEST_F(MileageCounts, TheDimensionScoresAndTheBeginnersBossBattlesAddUp) {
    for (int run = 0; run < 2; ++run) {
        Call("start_dimension", R"({"efs": [], "evs": []})");
        Call("finish_dimension", R"({"score": 37, "record": 95000, "efs": ["dd_score"], "evs": [37],
                                     "limited_events": ["dimension_defeat"]})");
    }
    EXPECT_EQ(Value("dd_score"), 74);

    Call("boss_start", R"({"mode": 0, "efs": ["sfb_count"], "evs": [1], "limited_events": ["start_fight_boss"]})");
    Call("boss_start", R"({"mode": 0, "efs": ["sfb_count"], "evs": [1], "limited_events": ["start_fight_boss"]})");
    EXPECT_EQ(Value("sfb_count"), 1) << "a start repeated after a lost reply";
    Call("boss_finish", R"({"kill_count": 1, "damage": 5, "boss_ids": ["34005"]})");
    Call("event_mileage_reward", R"({"event_name": "start_fight_boss"})");
    EXPECT_EQ(Value("sfb_taken"), 1);
}

// A count that the game reports is kept only while its event runs: what was done after a run, or before an event's
// first run, pays nothing in it.
TEST_F(MileageCounts, AReportedCountIsKeptOnlyWhileItsEventRuns) {
    const auto play = [&](const char* finish) {
        Call("start_dimension", R"({"efs": [], "evs": []})");
        Call("finish_dimension", finish);
    };
    play(R"({"score": 37, "record": 95000, "efs": ["dd_score", "hw_count"], "evs": [37, 50]})");
    EXPECT_EQ(Value("dd_score"), 37);
    EXPECT_EQ(Value("hw_count"), 0) << "the first Halloween is in October";

    Host.SetNow(Start + 5 * Day); // the dimension's run ended the night before
    play(R"({"score": 800, "record": 95000, "efs": ["dd_score"], "evs": [800]})");
    EXPECT_EQ(Value("dd_score"), 37);

    Host.SetNow(Start + 130 * Day); // the first day of Halloween
    EXPECT_EQ(Try("event_mileage_reward", R"({"event_name": "halloween"})"), JNetResult::SyncError);
    play(R"({"score": 5, "record": 95000, "efs": ["hw_count"], "evs": [5]})");
    EXPECT_EQ(Value("hw_count"), 5);
    Call("event_mileage_reward", R"({"event_name": "halloween"})");
    EXPECT_EQ(Value("hw_taken"), 1);
}

} // namespace
