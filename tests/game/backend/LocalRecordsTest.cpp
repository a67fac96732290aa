// The backend's local files that read but hold what the game never writes: the free chests' openings after any clock,
// and a device owner without a user id. Neither shuts a chest for good nor wipes the other files.
#include "base/data/Value.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/backend/BackendTest.h"
#include "game/backend/JRealTimeDB.h"
#include "game/framework/data/JData.h"
#include "server/storage/Database.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

using Common::JData;

namespace {

class LocalRecordsTest : public BackendTest {
protected:
    static JRealTimeDB& RestartTimers() {
        if (JRealTimeDB::Instance) DestroyNow(JRealTimeDB::Instance->Object());
        JRealTimeDB& timers = *Add<JRealTimeDB>();
        RunFrames(2);
        return timers;
    }
};

constexpr int64_t Hour = 3'600'000;

void StoreTimers(const Value& record) {
    JData::_SaveJsonFile(JRealTimeDB::GetSaveFilePath(), record, true, true);
}

TEST_F(LocalRecordsTest, AFreeChestsOpeningThatNoClockHasReachedIsNotTaken) {
    SignIn();
    const std::string now = ToText(Clock::NowMs());
    const std::string outside[] = {
        "4102444800000",                    // the year 2100
        "9223372036854775807",              // the largest 64-bit value
        ToText(Clock::NowMs() + 25 * Hour), // more than a day ahead of the device and the server
        "-1",
    };
    for (const std::string& openAt : outside) {
        StoreTimers(Value::Parse(Format(R"({{"bnat": {0}, "psat": {1}}})", openAt, now)));
        JRealTimeDB& timers = RestartTimers();
        EXPECT_EQ(timers.GachaNormalOpenAt, 0) << openAt;
        EXPECT_EQ(timers.GachaSpecialPetOpenAt, 0) << openAt;
        EXPECT_TRUE(timers.IsGachaNormalFree()) << openAt;
    }
    StoreTimers(Value::Parse(Format(R"({{"bnat": {0}, "zz": 1}})", now)));
    EXPECT_EQ(RestartTimers().GachaNormalOpenAt, 0);
    EXPECT_TRUE(Logged("pr: it holds values out of range"));

    // Within the day by which the device's clock may lag the server's, which also writes them.
    const int64_t soon = Clock::NowMs() + 23 * Hour;
    StoreTimers(Value::Parse(Format(R"({{"bnat": {0}, "blat": {1}}})", soon, now)));
    JRealTimeDB& timers = RestartTimers();
    EXPECT_EQ(timers.GachaNormalOpenAt, soon);
    EXPECT_EQ(ToText(timers.GachaLuckyboxOpenAt), now);

    // The database and the server's record are held alike.
    Files::Write(JRealTimeDB::GetSaveFilePath(), "");
    JRealTimeDB& fresh = RestartTimers();
    JUser::Instance->Adid = JAuth::Instance->Uid();
    // As a server that kept what the game set left it; the server now keeps its own time there.
    Local->Link.RunNow([](Server::Host& host) {
        host.Db().Execute("INSERT INTO nodes (tree, parent, name, value) VALUES ('timers', ?, 'bsat', ?)",
                          JUser::Instance->Adid, ToText(INT64_MAX));
    });
    fresh.GetDatas();
    Settle();
    fresh.ApplyLuckyboxOpenAt(INT64_MAX);
    EXPECT_EQ(fresh.GachaSpecialOpenAt, 0);
    EXPECT_EQ(fresh.GachaLuckyboxOpenAt, 0);
    EXPECT_TRUE(fresh.IsGachaSpecialFree());
}

// An owner file that reads but names nobody is damaged, not another account's: the other files stay, and the file
// names the player again.
TEST_F(LocalRecordsTest, AnOwnerWithoutAUserIdWipesNothing) {
    const std::string preset = JData::PathOf("/eq0"), loot = JData::PathOf("/did");
    SignIn();
    for (const char* uid : {R"("")", R"("\u0001")", "null"}) {
        Files::Write(preset, "preset");
        Files::Write(loot, "loot");
        JData::_SaveJsonFile(JAuth::GetSaveFilePath(), Value::Parse(Format(R"({{"uid": {0}}})", uid)), true);
        JAuth::Instance->CheckLocalUserData();
        EXPECT_TRUE(Files::Exists(preset)) << uid;
        EXPECT_TRUE(Files::Exists(loot)) << uid;
        const Value owner = *JData::_LoadJsonFile<Value>(JAuth::GetSaveFilePath(), true);
        EXPECT_EQ(ToText(owner["uid"]), JAuth::Instance->Uid());
    }
    JData::_SaveJsonFile(JAuth::GetSaveFilePath(), Value::Object({{"uid", std::string(129, 'a')}}), true);
    JAuth::Instance->CheckLocalUserData();
    EXPECT_TRUE(Files::Exists(loot));
    EXPECT_TRUE(Logged("ud: it holds values out of range"));

    JData::_SaveJsonFile(JAuth::GetSaveFilePath(), Value::Object({{"uid", "another"}}), true);
    JAuth::Instance->CheckLocalUserData();
    EXPECT_FALSE(Files::Exists(loot));
}

} // namespace
