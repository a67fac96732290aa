#include "server/ServerTest.h"

namespace {

using Attendance = ServerTest;

TEST_F(Attendance, EachUnlockedDayIsCollectedOnceInOrder) {
    EXPECT_EQ(Try("daily_present", R"({"idx": 1})"), JNetResult::AlreadyDone);
    Arrange("set_attendance", R"({"av_1": 2})");
    EXPECT_EQ(Try("daily_present", R"({"idx": 2})"), JNetResult::SyncError);
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    Call("daily_present", R"({"idx": 1})");
    EXPECT_EQ(User("gold"), gold + 5000);
    EXPECT_EQ(Reply["events"]["av_2"], 1);
    Call("daily_present", R"({"idx": 2})");
    EXPECT_EQ(User("fcash"), 30);
    EXPECT_EQ(Try("daily_present", R"({"idx": 3})"), JNetResult::AlreadyDone);
}

TEST_F(Attendance, TheCycleStartsAgainAfterFourWeeks) {
    Arrange("set_attendance", R"({"av_1": 29, "av_2": 28})");
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    Call("daily_present", R"({"idx": 29})");
    EXPECT_EQ(User("gold"), gold + 5000);
}

TEST_F(Attendance, AChestDayRecordsTheDrawnPieceAndTheLastDayWantsALegendaryOne) {
    const char* common = R"({"eid": 40703, "grade": 3, "lv": 1, "mv": 0, "owner": 0, "ops": {}, "ops_m": {}})";
    const char* legendary = R"({"eid": 40703, "grade": 5, "lv": 1, "mv": 0, "owner": 0, "ops": {}, "ops_m": {}})";
    Arrange("set_attendance", R"({"nu_1": 7, "nu_2": 1})");
    Call("new_user_event_present", Json(Format(R"({{"idx": 2, "equipments": [{0}]}})", common)));
    EXPECT_EQ(Reply["equipments"].Size(), 1);
    Arrange("set_attendance", R"({"nu_2": 6})");
    EXPECT_EQ(Try("new_user_event_present", Json(Format(R"({{"idx": 7, "equipments": [{0}]}})", common))),
              JNetResult::StrangeEquipment);
    Call("new_user_event_present", Json(Format(R"({{"idx": 7, "equipments": [{0}]}})", legendary)));
    EXPECT_EQ(Reply["events"]["nu_2"], 7);
    Arrange("set_attendance", R"({"nu_1": 8})");
    EXPECT_EQ(Try("new_user_event_present", R"({"idx": 8})"), JNetResult::AlreadyDone);
}

} // namespace
