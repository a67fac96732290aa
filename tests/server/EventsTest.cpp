#include "server/ServerTest.h"

namespace {

// The beginners' goal event of content/server/events.json, which runs for four weeks from the account's creation.
class GoalEvent : public ServerTest {
protected:
    JNetResult Goal(int idx, const std::string& event = "start_grow_event") {
        return Try("event_quest_reward", Value::Object({{"event_name", event}, {"idx", idx}}));
    }
    JNetResult Milestone(int idx) {
        return Try("event_quest_reward",
                   Value::Object({{"event_name", "start_grow_event"}, {"idx", idx}, {"ismileage", 1}}));
    }
    void SetCounter(const std::string& counter, int value) {
        Arrange("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", value}}));
    }
    Value Values() { return Call("login")["limited_event_value"]; }
    int64_t Gold() { return Call("login")["user"]["gold"].AsInt64(); }
};

TEST_F(GoalEvent, AGoalPaysOnceItsCounterReachesTheTargetAndFillsTheGauge) {
    const int64_t gold = Gold();
    SetCounter("pns", 4);
    EXPECT_EQ(Goal(1), JNetResult::SyncError);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Values()["sge_gauge"].AsInt(), 0);

    SetCounter("pns", 5);
    ASSERT_EQ(Goal(1), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["gold"].AsInt(), 5000);
    EXPECT_EQ(Reply["user"]["gold"].AsInt64(), gold + 5000);
    EXPECT_EQ(Reply["limited_event_value"]["sge_claims"]["1"].AsInt(), 1);
    EXPECT_EQ(Reply["limited_event_value"]["sge_gauge"].AsInt(), 1);

    EXPECT_EQ(Goal(1), JNetResult::AlreadyDone);
    EXPECT_EQ(Gold(), gold + 5000);
    EXPECT_EQ(Values()["sge_gauge"].AsInt(), 1);
}

TEST_F(GoalEvent, UnknownRowsAndEventsAndEndedEventsAreRefused) {
    SetCounter("pns", 50);
    EXPECT_EQ(Goal(99), JNetResult::NoItem);
    EXPECT_EQ(Goal(1, "no_such_event"), JNetResult::NoItem);
    EXPECT_EQ(Goal(1, "use_energy"), JNetResult::NoItem); // an event without goals
    SetCounter("mcnt", 1000);
    Wait(5 * Day);
    Call("login");
    Wait(14 * Day); // the dated goal event's run is over
    EXPECT_EQ(Goal(2, "grow_event"), JNetResult::SyncError);
    EXPECT_EQ(Values()["ge_claims"].Size(), 0);
}

// The new player's goal event lasts, whatever its dates, until the last milestone of its gauge is claimed.
TEST_F(GoalEvent, TheBeginnersGoalEventRunsUntilItsLastMilestone) {
    Wait(60 * Day);
    for (const char* counter : {"pns", "mcnt", "ee", "bcnt"})
        SetCounter(counter, 1000);
    SetCounter("eu", 6);
    for (int idx : {1, 2, 4, 5, 6, 6})
        ASSERT_EQ(Goal(idx), JNetResult::Success) << idx;
    EXPECT_EQ(Values()["sge_gauge"].AsInt(), 6);
    for (int idx = 1; idx <= 4; ++idx)
        ASSERT_EQ(Milestone(idx), JNetResult::Success) << idx;

    Arrange("set_user_data", Value::Object({{"ulv", 9}}));
    EXPECT_EQ(Goal(3), JNetResult::SyncError) << "the event ended with its last milestone";
    EXPECT_EQ(Values()["sge_claims"].Has("3"), false);
}

TEST_F(GoalEvent, ARowWithoutLimitNeedsItsTargetAgainForEachClaimAndALevelRowPaysOnce) {
    SetCounter("eu", 7); // the row needs 3
    EXPECT_EQ(Goal(6), JNetResult::Success);
    EXPECT_EQ(Goal(6), JNetResult::Success);
    EXPECT_EQ(Goal(6), JNetResult::SyncError);
    EXPECT_EQ(Values()["sge_bases"]["eu"].AsInt(), 6);
    EXPECT_EQ(Values()["sge_claims"]["6"].AsInt(), 2);

    Arrange("set_user_data", Value::Object({{"ulv", 9}}));
    EXPECT_EQ(Goal(3), JNetResult::Success);
    EXPECT_EQ(Goal(3), JNetResult::AlreadyDone);
}

TEST_F(GoalEvent, MilestonesAreClaimedInOrderOnceTheGaugeReachesThem) {
    EXPECT_EQ(Milestone(1), JNetResult::SyncError); // the gauge is empty
    SetCounter("pns", 5);
    SetCounter("mcnt", 300);
    ASSERT_EQ(Goal(1), JNetResult::Success);
    ASSERT_EQ(Goal(2), JNetResult::Success); // the gauge is at 2

    EXPECT_EQ(Milestone(2), JNetResult::SyncError); // the first is not claimed
    const int64_t gold = Gold();
    ASSERT_EQ(Milestone(1), JNetResult::Success);
    EXPECT_EQ(Reply["user"]["gold"].AsInt64(), gold + 10000);
    EXPECT_EQ(Milestone(1), JNetResult::AlreadyDone);
    EXPECT_EQ(Milestone(2), JNetResult::Success);
    EXPECT_EQ(Milestone(3), JNetResult::SyncError); // needs 4
    EXPECT_EQ(Milestone(9), JNetResult::NoItem);
    EXPECT_EQ(Values()["sge_steps"].AsInt(), 2);
}

// The goal event for everyone runs every four weeks, for two, from 1 January 2024; the player logged in on 12 June,
// five days before a run. Deeds done before the run do not count towards its goals.
TEST_F(GoalEvent, ADatedGoalEventCountsDeedsFromItsStart) {
    SetCounter("mcnt", 400);
    EXPECT_EQ(Goal(1, "grow_event"), JNetResult::SyncError); // not running yet
    Wait(5 * Day);
    Call("login");
    EXPECT_EQ(Values()["ge_bases"]["mcnt"].AsInt(), 400);
    EXPECT_EQ(Goal(1, "grow_event"), JNetResult::SyncError); // needs 300 monsters since the start
    SetCounter("mcnt", 700);
    ASSERT_EQ(Goal(1, "grow_event"), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["gold"].AsInt(), 10000);
    EXPECT_EQ(Reply["limited_event_value"]["ge_gauge"].AsInt(), 1);
}

// A goal may pay a chest, as any reward row does: the chest is opened, and its item named in the reply.
TEST_F(GoalEvent, AGoalThatPaysAChestGivesItsItem) {
    Wait(5 * Day);
    Call("login");
    SetCounter("eu", 3); // row 5: an equipment chest for three promotions
    ASSERT_EQ(Goal(5, "grow_event"), JNetResult::Success);
    const std::string id = Reply["rewards"][0]["equipment_g"].AsText();
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(Call("login")["equipments"].Has(id));
}

} // namespace
