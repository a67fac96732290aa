// The backend's local files that read but hold what the game never writes, or instants ahead of the clocks: the free
// chests' openings, and a device owner without a user id. Neither shuts a chest for good nor wipes the other files.
#include "base/data/Value.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/backend/BackendTest.h"
#include "game/backend/JRealTimeDB.h"
#include "game/framework/JServerTime.h"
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

// An opening ahead of the clocks, as a clock set back leaves it, counts as now: the chest is not free until a period
// on, and never shut for good. One before 1970, or a key of no chest, costs only itself.
TEST_F(LocalRecordsTest, AFreeChestsOpeningAheadOfTheClocksCountsAsNow) {
    SignIn();
    const int64_t now = Clock::NowMs();
    for (const std::string& openAt : {std::string("4102444800000"), std::string("9223372036854775807"),
                                      ToText(now + 48 * Hour), ToText(now + 23 * Hour)}) {
        StoreTimers(Value::Parse(Format(R"({{"bnat": {0}, "psat": {1}}})", openAt, now - Hour)));
        JRealTimeDB& timers = RestartTimers();
        EXPECT_GE(timers.GachaNormalOpenAt, now) << openAt;
        EXPECT_LE(timers.GachaNormalOpenAt, JServerTime::CountedInstant(INT64_MAX)) << openAt;
        EXPECT_EQ(timers.GachaSpecialPetOpenAt, now - Hour) << openAt;
        EXPECT_FALSE(timers.IsGachaNormalFree()) << openAt;
    }
    StoreTimers(Value::Parse(Format(R"({{"bnat": {0}, "zz": 1, "blat": -1}})", now - Hour)));
    JRealTimeDB& timers = RestartTimers();
    EXPECT_EQ(timers.GachaNormalOpenAt, now - Hour);
    EXPECT_EQ(timers.GachaLuckyboxOpenAt, 0);
    EXPECT_FALSE(Logged("pr: it holds values out of range"));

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
    fresh.ApplyNormalOpenAt(-1);
    EXPECT_GE(fresh.GachaLuckyboxOpenAt, now);
    EXPECT_GE(fresh.GachaSpecialOpenAt, now);
    EXPECT_LE(fresh.GachaSpecialOpenAt, JServerTime::CountedInstant(INT64_MAX));
    EXPECT_EQ(fresh.GachaNormalOpenAt, 0);
    EXPECT_FALSE(fresh.IsGachaSpecialFree());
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
