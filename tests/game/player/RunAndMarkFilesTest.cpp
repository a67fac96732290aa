// The run file, the tower's continue file, the events' counts, the new marks and the menus seen: a file that reads but
// holds what the game never writes is taken for unreadable, and one as the game writes it reads back.
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/AccountTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/EditedSave.h"
#include "game/framework/data/JData.h"
#include "game/player/Loadouts.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"

#include <gtest/gtest.h>

using Common::JData;

namespace {

struct Edit {
    const char* member;
    std::string json;
};

class RunAndMarkFilesTest : public AccountTest {
protected:
    static void StoreEdited(const std::string& path, bool soft, const Edit& edit) {
        ::StoreEdited(path, soft, edit.member, Value::Parse(edit.json));
    }
};

TEST_F(RunAndMarkFilesTest, TheEventsCountsOfABossThatStayedAwayHoldToItsLimit) {
    JEventData& events = *JEventData::Instance;
    for (const std::string count : {"-1", "6", "2147483647"}) {
        events.Data = {.HalloweenNoShowCount = 3, .NewyearNoShowCount = 2};
        events.Save();
        StoreEdited(JEventData::GetSaveFilePath(), true, {"HalloweenNoShowCount", count});
        events.Load();
        EXPECT_EQ(events.Data.HalloweenNoShowCount, 0) << count;
        EXPECT_EQ(events.Data.NewyearNoShowCount, 2) << count;
    }
    events.Data = {.HalloweenNoShowCount = 0, .NewyearNoShowCount = EventSaveData::MostNoShows};
    events.Save();
    events.Load();
    EXPECT_EQ(events.Data.NewyearNoShowCount, EventSaveData::MostNoShows);
    EXPECT_TRUE(Logged("evsd holds what the game never writes in HalloweenNoShowCount"));
}

// Nothing writes the tower's continue file; what a run of the tower can hold is still read.
TEST_F(RunAndMarkFilesTest, TheTowersContinueFileHoldsARunOfTheTower) {
    const Value sound = Value::Object({{"save_at", Clock::NowMs()},
                                       {"is_arcade", 1},
                                       {"lv", 5},
                                       {"wave", 30},
                                       {"hp", 100},
                                       {"exp", 10},
                                       {"skills", Value::Array({"a", "b"})}});
    const std::vector<Edit> outside = {
        {"lv", "0"},       {"lv", "12"},   {"wave", "171"},    {"wave", "-1"},
        {"hp", "-1"},      {"gold", "-5"}, {"is_arcade", "2"}, {"skills", R"(["a", "a"])"},
        {"save_at", "-1"},
    };
    // Each other costs only itself: the run goes on.
    InfiniteData& tower = *InfiniteData::Instance;
    for (const Edit& edit : outside) {
        JData::_SaveJsonFile(InfiniteData::GetSaveFilePath(), sound, true);
        StoreEdited(InfiniteData::GetSaveFilePath(), false, edit);
        tower.Wave = 7;
        tower.LoadFromLocal();
        // A run of no level is no run to go on with.
        const bool isWave = edit.member == std::string("wave"), isLevel = edit.member == std::string("lv");
        if (isLevel) {
            EXPECT_EQ(tower.Wave, 7) << edit.json;
            continue;
        }
        EXPECT_EQ(tower.Wave == 30, !isWave) << edit.member << " " << edit.json;
        EXPECT_NE(tower.Wave, 7) << edit.member << " " << edit.json;
    }
    // A run saved before the clock was set back is the game's own.
    JData::_SaveJsonFile(InfiniteData::GetSaveFilePath(), sound, true);
    StoreEdited(InfiniteData::GetSaveFilePath(), false, {"save_at", ToText(Clock::NowMs() + 48 * 3'600'000)});
    tower.Wave = 7;
    tower.LoadFromLocal();
    EXPECT_EQ(tower.Wave, 30);
    JData::_SaveJsonFile(InfiniteData::GetSaveFilePath(), sound, true);
    tower.LoadFromLocal();
    EXPECT_EQ(tower.Wave, 30);
    EXPECT_EQ(tower.Lv, 5);
    EXPECT_TRUE(Logged("inf holds what the game never writes in"));
}

TEST_F(RunAndMarkFilesTest, TheRunFileHoldsTheRunAsItIsPlayed) {
    JGamePlay& run = *JGamePlay::Instance;
    ASSERT_FALSE(run.IsTestMode);
    PlayData played;
    played.lv = 4;
    played.gold = 120;
    played.cstage = 101102;
    played.cwave = 2;
    played.latestSelectedSkill = {1, 0, 0, 1};
    played.opendMaps = {"Map/a", "Map/b"};
    const std::vector<Edit> outside = {
        {"uid", R"("\u0007")"},
        {"hid", "1002"},
        {"lv", "0"},
        {"gold", "-1"},
        {"rcnt", "-1"},
        {"hp", "-1"},
        {"cwave", "-1"},
        {"cstage", "999999"},
        {"latestSelectedSkill", "[1, 0, 0, 1, 0]"},
        {"latestSelectedSkill", "[2]"},
        {"opendMaps", R"(["Map/a", "Map/a"])"},
        {"dropped", R"([{"eid": 1, "grade": 1}])"},
        {"dropped", R"([{"eid": 40101, "grade": 8}])"},
        {"dropped", "[" + Format(R"({0}, {0}, {0}, {0}, {0}, {0})", R"({"eid": 40101, "grade": 1})") + "]"},
    };
    // Each costs only itself.
    for (const Edit& edit : outside) {
        run.Save(played);
        StoreEdited(JGamePlay::GetSaveFilePath(), false, edit);
        const std::optional<PlayData> loaded = run.GetFromSaveFile();
        ASSERT_TRUE(loaded) << edit.member << " " << edit.json;
        EXPECT_EQ(loaded->gold, edit.member == std::string("gold") ? 0 : 120) << edit.member << " " << edit.json;
        EXPECT_EQ(loaded->cstage == 101102, edit.member != std::string("cstage")) << edit.member << " " << edit.json;
    }
    run.Save(played);
    StoreEdited(JGamePlay::GetSaveFilePath(), false, {"dropped", R"([{"eid": 40101, "grade": 7, "lv": 3}])"});
    ASSERT_TRUE(run.GetFromSaveFile());
    EXPECT_EQ(run.GetFromSaveFile()->gold, 120);
    EXPECT_TRUE(run.IsContinuable());
    EXPECT_TRUE(Logged("user holds what the game never writes in"));
}

// The equipment's new marks and locks, as the costumes' are kept: each item once. A mark or lock that the screens never
// write costs only itself.
TEST_F(RunAndMarkFilesTest, NewMarksAndLocksNameEachItemOnce) {
    JEquipmentData& items = *JEquipmentData::Instance;
    const std::string path = Loadouts::PathOf("/eqn");
    for (const std::vector<std::string>& marks :
         {std::vector<std::string>{"a", "b", "a"}, {"a", "", "b"}, {"a", "b"}}) {
        Loadouts::WriteIds(path, marks);
        items.NewEquipments.clear();
        items.LoadNewEquipmentState();
        EXPECT_EQ(items.NewEquipments, (std::vector<std::string>{"a", "b"}));
    }
    Loadouts::WriteIds(JEquipmentData::GetLockEquipmentSaveFilePath(), {"a", "b", "a", "c"});
    items.LockEquipments.clear();
    items.LoadLockEquipmentState();
    EXPECT_EQ(items.LockEquipments, (std::vector<std::string>{"a", "b", "c"}));
}

// The menus whose new mark has been seen: each a menu of the game, once.
TEST_F(RunAndMarkFilesTest, SeenMenuMarksNameEachMenuOnce) {
    JUser& user = *JUser::Instance;
    const std::string path = JUser::GetMenuNotificationSaveFilePath();
    for (const std::string seen : {"[5, -1]", "[19, 5]", "[5, 2147483647]", "[5, 5]"}) {
        user.LocalUserData = {};
        user.SaveLockEquipmentState(MenuNotificationType::PET);
        ::StoreEdited(path, false, "NewMenuNotifications", Value::Parse(seen));
        user.LoadLockEquipmentState();
        EXPECT_EQ(user.LocalUserData.NewMenuNotifications, std::vector{5}) << seen;
    }
    user.LocalUserData = {};
    user.SaveLockEquipmentState(MenuNotificationType::PET);
    user.SaveLockEquipmentState(MenuNotificationType::NONE);
    user.LoadLockEquipmentState();
    EXPECT_TRUE(user.CheckMenuNotification(MenuNotificationType::PET));
    EXPECT_TRUE(user.CheckMenuNotification(MenuNotificationType::NONE));
}

} // namespace
