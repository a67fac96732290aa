/*
 * Checks when the game's local notifications are scheduled and which of them are held back. A test
 * sets a timer and has the lead times worked out in minutes; scheduling, asked for directly or
 * done by the next frame, then turns them into entries of the local notification service, which
 * the test reads back. The two steps are separate, so a lead time may be older than the schedule
 * made from it. Fire times are compared within a second, as the clock runs on.
 */
#include "base/data/Value.h"
#include "base/time/Clock.h"
#include "game/AccountTest.h"
#include "game/backend/JRealTimeDB.h"
#include "game/framework/JServerTime.h"
#include "game/notifications/OrvikNotification.h"
#include "game/player/profile/JUser.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t Minute = 60'000;

class OptionNotifyTest : public AccountTest {
protected:
    OptionNotifyTest() { RunFrames(2); }

    OrvikNotification& Notifications() { return *OrvikNotification::Instance; }
    const std::vector<Notification>& Scheduled() { return Local->Notifications.Scheduled; }

    // The normal chest becomes free that many minutes from now.
    void FreeNormalChestIn(int64_t minutes) {
        JRealTimeDB& timers = *JRealTimeDB::Instance;
        // The timer holds the last opening, and the chest is free one cooltime after it. Taking
        // the cooltime off puts the free moment exactly the given minutes ahead.
        timers.GachaNormalOpenAt = JServerTime::Instance->Now() + minutes * Minute - JRealTimeDB::GachaFreeCooltime;
        Notifications().UpdateAllNotifyTime();
    }

    // Entries are told apart by their text alone, so this cannot single out a kind whose text is
    // blank.
    std::vector<Notification> Of(NotifyType type) {
        std::vector<Notification> found;
        for (const Notification& notification : Scheduled())
            if (notification.Text == Notifications().transNotification.at(type)) found.push_back(notification);
        return found;
    }
};

TEST_F(OptionNotifyTest, AFreeChestIsAnnouncedAMinuteAfterItOpens) {
    FreeNormalChestIn(90);
    Notifications().NotifiyAll();
    const std::vector<Notification> chests = Of(NotifyType::GachaFree);
    ASSERT_EQ(chests.size(), 1u);
    // 90 minutes until the chest is free, and one minute of delay.
    EXPECT_NEAR(double(chests[0].FireAt), double(Clock::NowMs() + 91 * Minute), 1000);
    EXPECT_EQ(chests[0].Title, "Lumentale");

    // Paused forty minutes later without a newer reply, the 91 minutes count from the pause.
    RunSeconds(1);
    Clock::Advance(40 * 60);
    Notifications().NotifiyAll();
    // Still one entry: scheduling again replaces the earlier one instead of adding to it.
    ASSERT_EQ(Of(NotifyType::GachaFree).size(), 1u);
    EXPECT_NEAR(double(Of(NotifyType::GachaFree)[0].FireAt), double(Clock::NowMs() + 91 * Minute), 1000);
}

TEST_F(OptionNotifyTest, TheNextFrameSchedulesWhatARecomputationFound) {
    FreeNormalChestIn(90);
    EXPECT_TRUE(Notifications().PushNotify);
    // Empties the schedule, so that the entry found below can only come from the frame that
    // follows. That frame also takes the flag back, or each later one would schedule again.
    Local->Notifications.CancelAll();
    RunFrames(1);
    EXPECT_FALSE(Notifications().PushNotify);
    EXPECT_EQ(Of(NotifyType::GachaFree).size(), 1u);
}

// Each reply that refreshes the player's data has the times worked out again, for the next frame to schedule.
TEST_F(OptionNotifyTest, AReplyOfThePlayersDataWorksTheTimesOutAgain) {
    // Lets a frame use up any flag still standing, so that only the reply can raise it. The reply
    // repeats the present level: even one that changes nothing has the times worked out.
    RunFrames(1);
    ASSERT_FALSE(Notifications().PushNotify);
    JUser::Instance->ApplyData(Value::Object({{"ulv", JUser::Instance->Level}}));
    EXPECT_TRUE(Notifications().PushNotify);
}

TEST_F(OptionNotifyTest, AnEventTooCloseIsNotScheduled) {
    FreeNormalChestIn(1); // one minute and the delay: two, below the shortest lead
    EXPECT_EQ(Notifications().notificationTimeMinute.at(NotifyType::GachaFree), -1);
    Notifications().NotifiyAll();
    EXPECT_TRUE(Of(NotifyType::GachaFree).empty());
}

TEST_F(OptionNotifyTest, TheMasterSwitchSilencesAllAndKeepsTheOthers) {
    FreeNormalChestIn(90);
    EXPECT_TRUE(Notifications().SetAllNotificationOnOff(false));
    EXPECT_TRUE(Scheduled().empty());
    // The master switch empties the schedule but leaves the switch of each kind alone, which is
    // how turning it on again brings the chest back without a new computation.
    EXPECT_TRUE(Notifications().isNotify.at(NotifyType::GachaFree));
    Notifications().SetAllNotificationOnOff(true);
    EXPECT_EQ(Of(NotifyType::GachaFree).size(), 1u);

    EXPECT_TRUE(Notifications().SetEachNotificationOnOff(NotifyType::GachaFree, false));
    EXPECT_TRUE(Of(NotifyType::GachaFree).empty());
}

TEST_F(OptionNotifyTest, TheNormalPetChestIsNeverAnnounced) {
    JRealTimeDB& timers = *JRealTimeDB::Instance;
    timers.GachaNormalPetOpenAt = JServerTime::Instance->Now() + 90 * Minute - JRealTimeDB::GachaNormalPetCooltime;
    Notifications().UpdateAllNotifyTime();
    // The lead time is long enough and the kind is switched on below, so only its blank text keeps
    // it out of the schedule.
    EXPECT_GT(Notifications().notificationTimeMinute.at(NotifyType::GachaNormalPet), 3);
    Notifications().SetEachNotificationOnOff(NotifyType::GachaNormalPet, true);
    for (const Notification& notification : Scheduled())
        EXPECT_FALSE(notification.Text.empty());
    EXPECT_EQ(Notifications().transNotification.at(NotifyType::GachaNormalPet), "");
}

TEST_F(OptionNotifyTest, TestModeFiresSoonInTheOrderOfTheKinds) {
    Notifications().isTest = true;
    FreeNormalChestIn(295); // 296 minutes x 0.01 is not above 3
    Notifications().NotifiyAll();
    EXPECT_TRUE(Of(NotifyType::GachaFree).empty());
    // 311 minutes x 0.01 is 3.11, just above 3, so the chest is announced, four minutes from now
    // instead of 311.
    FreeNormalChestIn(310);
    Notifications().NotifiyAll();
    ASSERT_EQ(Of(NotifyType::GachaFree).size(), 1u);
    EXPECT_NEAR(double(Of(NotifyType::GachaFree)[0].FireAt), double(Clock::NowMs() + 4 * Minute), 1000);
    EXPECT_EQ(Notifications().testNoti.at(NotifyType::OneDayUntilExpirtaionLumenPass), 14);

    // The template's factor decides which lead times test mode takes: 310 minutes x 0.001 is not above 3.
    Notifications().testMultiValue = 0.001f;
    Notifications().NotifiyAll();
    EXPECT_TRUE(Of(NotifyType::GachaFree).empty());
}

TEST(OptionNotifyClampTest, NightTimesWaitForNineTheNextDay) {
    // The last second before 21:00 and 9:00 sharp stay as they are. From 21:00 on, and before
    // 9:00, the time moves to 9:00 of the following date: 2:00 on the 4th waits until the 5th, not
    // until the same morning. The last case carries the day over into the next month.
    const struct {
        DateTime Due, Fires;
    } cases[] = {
        {{2026, 3, 4, 20, 59, 59}, {2026, 3, 4, 20, 59, 59}}, {{2026, 3, 4, 9, 0, 0}, {2026, 3, 4, 9, 0, 0}},
        {{2026, 3, 4, 21, 0, 0}, {2026, 3, 5, 9, 0, 0}},      {{2026, 3, 4, 2, 0, 0}, {2026, 3, 5, 9, 0, 0}},
        {{2026, 3, 31, 23, 30, 0}, {2026, 4, 1, 9, 0, 0}},
    };
    for (const auto& [due, fires] : cases)
        EXPECT_EQ(OrvikNotification::ClampFireTime(due), fires) << due.Hour();
}

} // namespace
