/*
 * Checks the daily and the new-user rewards through server calls while the test moves the clock.
 * Each kind keeps two counters, the last day opened (av_1, nu_1) and the last day collected (av_2,
 * nu_2). Login raises the first and the present calls the second; Arrange sets them directly, to
 * reach a late day without playing through the earlier ones.
 */
#include "server/ServerTest.h"

namespace {

using Attendance = ServerTest;

constexpr int64_t Minute = KoreaTime::Hour / 60;

TEST_F(Attendance, EachUnlockedDayIsCollectedOnceInOrder) {
    // Day 2 is out of order here, hence SyncError. Once day 1 is taken, the same call gives
    // AlreadyDone, because day 2 is next but not yet open.
    EXPECT_EQ(Try("daily_present", R"({"idx": 2})"), JNetResult::SyncError);
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    Call("daily_present", R"({"idx": 1})");
    EXPECT_EQ(User("gold"), gold + 5000);
    EXPECT_EQ(Reply["events"]["av_2"], 1);
    EXPECT_EQ(Try("daily_present", R"({"idx": 2})"), JNetResult::AlreadyDone);
    Arrange("set_attendance", R"({"av_1": 2})");
    Call("daily_present", R"({"idx": 2})");
    EXPECT_EQ(User("fcash"), 30);
    EXPECT_EQ(Try("daily_present", R"({"idx": 3})"), JNetResult::AlreadyDone);
}

// The first login opens a day of each kind, and so does the first login of every later day in Korea, but a day left
// uncollected is not added to.
TEST_F(Attendance, TheFirstLoginOfADayOpensTheNextDay) {
    // Reads the latest reply, with 0 for an absent counter, so it must follow a call that returns
    // the events.
    const auto days = [&] {
        const Value events = Reply["events"];
        return std::vector{events["av_1"].Or(0).AsInt(), events["av_2"].Or(0).AsInt(), events["nu_1"].Or(0).AsInt(),
                           events["nu_2"].Or(0).AsInt()};
    };
    EXPECT_EQ(days(), (std::vector{1, 0, 1, 0}));
    Call("daily_present", R"({"idx": 1})");
    // One minute short of midnight in Korea, so the clock started at noon and this login still
    // belongs to the first day.
    Wait(11 * Hour + 59 * Minute);
    Call("login");
    EXPECT_EQ(days(), (std::vector{1, 1, 1, 0}));
    Wait(Minute);
    Call("login");
    EXPECT_EQ(days(), (std::vector{2, 1, 1, 0}));
    Call("login");
    Wait(Day);
    Call("login");
    EXPECT_EQ(days(), (std::vector{2, 1, 1, 0}));

    Arrange("set_attendance", R"({"nu_1": 6, "nu_2": 6})");
    Wait(Day);
    Call("login");
    EXPECT_EQ(days()[2], 7);
    Arrange("set_attendance", R"({"nu_2": 7})");
    Wait(Day);
    Call("login");
    // Day 7 has been collected, yet no eighth day opens.
    EXPECT_EQ(days()[2], 7);
}

TEST_F(Attendance, TheCycleStartsAgainAfterFourWeeks) {
    Arrange("set_attendance", R"({"av_1": 29, "av_2": 28})");
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    // Day 29 pays what day 1 does, 5,000 gold, as the rewards repeat every 28 days.
    Call("daily_present", R"({"idx": 29})");
    EXPECT_EQ(User("gold"), gold + 5000);
}

TEST_F(Attendance, AChestDayRecordsTheDrawnPieceAndTheLastDayWantsALegendaryOne) {
    const char* common = R"({"eid": 40703, "grade": 3, "lv": 0, "mv": 105, "owner": 0, "ops": {}, "ops_m": {}})";
    const char* legendary = R"({"eid": 40703, "grade": 5, "lv": 0, "mv": 105, "owner": 0, "ops": {}, "ops_m": {}})";
    Arrange("set_attendance", R"({"nu_1": 7, "nu_2": 1})");
    Call("new_user_event_present", Json(Format(R"({{"idx": 2, "equipments": [{0}]}})", common)));
    EXPECT_EQ(Reply["equipments"].Size(), 1);
    Arrange("set_attendance", R"({"nu_2": 6})");
    // The refusal collects nothing, so the same day can still be taken below with a piece of grade
    // 5.
    EXPECT_EQ(Try("new_user_event_present", Json(Format(R"({{"idx": 7, "equipments": [{0}]}})", common))),
              JNetResult::StrangeEquipment);
    Call("new_user_event_present", Json(Format(R"({{"idx": 7, "equipments": [{0}]}})", legendary)));
    EXPECT_EQ(Reply["events"]["nu_2"], 7);
    Arrange("set_attendance", R"({"nu_1": 8})");
    // Even with its counter set to 8, a day past the seventh is refused.
    EXPECT_EQ(Try("new_user_event_present", R"({"idx": 8})"), JNetResult::AlreadyDone);
}

} // namespace
