/*
 * Checks the attendance popups, the chain of popups on the first lobby visit, and the rows of
 * event rewards. Popups are either built directly from their templates or opened through the
 * lobby's event handler. Their contents come from the counters in JEventData, set beforehand or
 * followed by a call that redraws the open popup. The flag TitleToLobbyFirst lets the chain start
 * and stays set until the chain has ended, so tests of the chain set it first and read it last.
 */
#include "base/math/Numeric.h"
#include "base/time/Clock.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/attendance/UI_EventAttendance.h"
#include "game/lobby/attendance/UI_EventRewardItem.h"
#include "game/lobby/attendance/UI_NewUserEvent.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/UI_PopupVoteEncourage.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"

#include <gtest/gtest.h>

namespace {

class AttendanceTest : public AccountTest {
protected:
    // The lobby is entered and runs for two seconds before a test's own steps begin.
    AttendanceTest() {
        EnterLobby();
        RunSeconds(2);
    }

    // Builds the popup under the UI root without the lobby's event handler, so a test gets this
    // one popup whatever the chain would have offered. The counters must be set before the call,
    // as the popup reads them while it is being set up.
    template <class T>
    static Ref<T> Open(const char* path) {
        const Ref<T> popup = Instantiate(Templates::Load<T>(path), UI_Root::Root);
        RunFrames(2);
        return popup;
    }
    // Gives the positions of the active buttons, counted from zero, so day 1 is position 0. An
    // empty result means that nothing can be taken.
    static std::vector<int> Shown(const std::vector<Ref<Button>>& buttons) {
        std::vector<int> shown;
        for (int i = 0; i < Count(buttons); ++i)
            if (buttons[i]->Object().IsActive()) shown.push_back(i);
        return shown;
    }
    static JEventData& Events() { return *JEventData::Instance; }
};

TEST_F(AttendanceTest, TheDailyGridWrapsAfterFourWeeks) {
    // The first value is the day reached and the second the days already taken. Day 29 falls on
    // position 28 % 28 = 0, so the first button is offered again and the marks of the full round
    // are gone.
    Events().AttendanceValue_1 = 29;
    Events().AttendanceValue_2 = 28;
    const Ref<UI_EventAttendance> popup = Open<UI_EventAttendance>("UI/Popup/popup_event_002");
    EXPECT_EQ(Shown(popup->ButtonTake), std::vector<int>{0});
    for (const Ref<SceneObject>& done : popup->ObjDone)
        EXPECT_FALSE(done->IsActive());
    EXPECT_EQ(popup->TextValues[3]->GetText(), "x10,000");

    // With 29 days reached and 29 taken nothing is left to claim. The popup is already open, so
    // its buttons have to be set up again to show it.
    Events().AttendanceValue_2 = 29;
    popup->_InitButtons();
    EXPECT_TRUE(Shown(popup->ButtonTake).empty());
    // Three days taken mark positions 0 to 2 and leave position 3 unmarked.
    Events().AttendanceValue_2 = 3;
    popup->_InitDone();
    EXPECT_TRUE(popup->ObjDone[2]->IsActive());
    EXPECT_FALSE(popup->ObjDone[3]->IsActive());
}

// The grid renews at the local hour of midnight in Korea, which its text names.
TEST_F(AttendanceTest, TheDailyGridNamesTheLocalHourOfKoreasMidnight) {
    // Midnight in Korea is 15:00 UTC, so the hour is (15 + offset) % 24: -5 gives 10, 9 gives 24
    // and thus 0, and 10 gives 1.
    for (const auto& [offset, hour] : std::vector<std::pair<int, int>>{{-5, 10}, {0, 15}, {9, 0}, {10, 1}}) {
        // The clock is fixed to the new zone first, and the server time is then started again from
        // the same moment.
        Clock::Fix(StartMs, TimeSpan(offset, 0, 0));
        JServerTime::Instance->Init(StartMs);
        EXPECT_EQ(UI_EventAttendance::ResetHour(), hour) << offset;
        const Ref<UI_EventAttendance> popup = Open<UI_EventAttendance>("UI/Popup/popup_event_002");
        EXPECT_EQ(popup->TextUpdate->GetText(), OrvikTrans::Str("매일 {0}시에 갱신됩니다.", hour)) << offset;
        // Removes the popup at once, so that the next offset starts without the old one under the
        // root.
        DestroyNow(popup->Object());
    }
    // The clock and the server time are shared, so the usual zone is put back instead of leaving
    // the last offset of ten hours in force.
    Clock::Fix(StartMs, Zone);
    JServerTime::Instance->Init(StartMs);
}

// A day's claim leaves the day's number, picture and amount to be read, on every day of the grid.
TEST_F(AttendanceTest, ADaysClaimLeavesWhatTheDayGivesInView) {
    const Ref<UI_EventAttendance> popup = Open<UI_EventAttendance>("UI/Popup/popup_event_002");
    ASSERT_EQ(Count(popup->ButtonTake), 28);
    // The counters would offer a single day at most, so all claims are switched on by hand to
    // measure every place in the grid.
    for (const Ref<Button>& button : popup->ButtonTake)
        button->Object().SetActive(true);
    // A frame passes between switching the claims on and reading their bounds.
    RunFrames(1);
    for (int i = 0; i < 28; ++i) {
        const Bounds claim = popup->ButtonTake[i]->Object().Rect().WorldBounds();
        EXPECT_FALSE(claim.Overlaps(popup->ImageRewards[i]->Object().Rect().WorldBounds())) << "day " << i + 1;
        EXPECT_FALSE(claim.Overlaps(popup->TextValues[i]->Object().Rect().WorldBounds())) << "day " << i + 1;
        EXPECT_FALSE(claim.Overlaps(popup->TextDays[i]->Object().Rect().WorldBounds())) << "day " << i + 1;
    }
}

TEST_F(AttendanceTest, ABeginnerDayIsTakableOnlyOnceUnlocked) {
    // Three days are unlocked and three taken, so position 2 reads as received, while position 3
    // still shows its day number and cannot be pressed.
    Events().NewUserValue_1 = 3;
    Events().NewUserValue_2 = 3;
    const Ref<UI_NewUserEvent> popup = Open<UI_NewUserEvent>("UI/Popup/popup_event_001");
    // The headline's two parts, led by two and five blanks.
    EXPECT_EQ(popup->TextDesc->GetText(), "  " + OrvikTrans::Str("7일 출석 시"));
    EXPECT_EQ(popup->TextDesc_2->GetText(), "     " + OrvikTrans::Str("전설 장비 뽑기권 지급!"));
    EXPECT_EQ(popup->TextDays[2]->GetText(), "Received");
    EXPECT_EQ(popup->TextDays[3]->GetText(), "Day 4");
    EXPECT_FALSE(popup->Buttons[3]->Interactable);
    Events().NewUserValue_1 = 4;
    // The new counter does not reach the open popup by itself here; the labels are set again, and
    // only day 4 opens, not day 5.
    popup->InitLabels();
    EXPECT_EQ(popup->TextDays[3]->GetText(), "Claim");
    EXPECT_TRUE(popup->Buttons[3]->Interactable);
    EXPECT_TRUE(popup->ObjFrameTake[3]->IsActive());
    EXPECT_FALSE(popup->Buttons[4]->Interactable);
}

TEST_F(AttendanceTest, TheFirstVisitOffersTheBeginnerDaysAndLaterVisitsDoNot) {
    Events().NewUserValue_1 = 1;
    Events().NewUserValue_2 = 0;
    // With the flag off, Init must offer nothing even though a beginner day is waiting. The same
    // counters with the flag on then bring the popup.
    JConfig::Instance->TitleToLobbyFirst = false;
    Lobby_EventViewHandler::Instance->Init();
    RunFrames(1);
    EXPECT_FALSE(UI_Root::Root->Find("popup_event_001"));

    JConfig::Instance->TitleToLobbyFirst = true;
    Lobby_EventViewHandler::Instance->Init();
    RunFrames(1);
    ASSERT_TRUE(UI_Root::Root->Find("popup_event_001"));
    EXPECT_FALSE(Lobby_EventViewHandler::Instance->IsFirstOpenPromotion);
    // The flag is still set because the popup is open and the chain has not come to its end.
    EXPECT_TRUE(JConfig::Instance->TitleToLobbyFirst);
}

TEST_F(AttendanceTest, EachLobbyOfferIsMadeOnceInTableOrder) {
    Lobby_EventViewHandler& menu = *Lobby_EventViewHandler::Instance;
    // The option counts the offers already made and so points at the next: 0 gives the first, 1
    // the second, and 2 lies past the end and gives an empty name.
    JOption::Instance->Option.IsOpenPackagePromotion = 0;
    EXPECT_EQ(menu.GetFirstOpenPromotionCategory(), "welcome");
    JOption::Instance->Option.IsOpenPackagePromotion = 1;
    EXPECT_EQ(menu.GetFirstOpenPromotionCategory(), "monthly");
    JOption::Instance->Option.IsOpenPackagePromotion = 2;
    EXPECT_EQ(menu.GetFirstOpenPromotionCategory(), "");
}

} // namespace

namespace {

TEST_F(AttendanceTest, TheSurveyBannerRemembersNotToComeBack) {
    JOption::Instance->Option.lastVoteEventAt = 0;
    Lobby_EventViewHandler::Instance->OpenVoteEncourageUI();
    RunFrames(2);
    const Ref<SceneObject> banner = UI_Root::Root->Find("google_event_banner");
    ASSERT_TRUE(banner);
    const Ref<UI_PopupVoteEncourage> popup = banner->GetComponent<UI_PopupVoteEncourage>();
    popup->ToggleNoExposure->SetIsOn(true);
    // The time is read before the click and must match exactly, so the closing has to be recorded
    // at the click and not when the banner disappears during the half second that follows.
    const int64_t closedAt = JServerTime::Instance->Now();
    popup->ButtonClose->OnClick();
    RunSeconds(0.5f);
    EXPECT_FALSE(banner);
    EXPECT_EQ(JOption::Instance->Option.lastVoteEventAt, closedAt);
    // The survey's date has long passed, so the first visit's chain never shows it.
    JConfig::Instance->TitleToLobbyFirst = true;
    EXPECT_FALSE(Lobby_EventViewHandler::Instance->CheckVoteEncourage());
}

} // namespace

namespace {

TEST_F(AttendanceTest, AFullResearchIncomeOpensAndItsCloseEndsTheChain) {
    // 49 hours is more than the 48 for which the income accrues, so it is full.
    JUser::Instance->AutoRewardedAt = JServerTime::Instance->Now() - 49 * JServerTime::ONE_HOUR;
    JConfig::Instance->TitleToLobbyFirst = true;
    Lobby_EventViewHandler& menu = *Lobby_EventViewHandler::Instance;
    menu.Init();
    RunFrames(2);
    const Ref<SceneObject> income = UI_Root::Root->Find("income");
    ASSERT_TRUE(income && income->IsActive());
    // This flag notes that the chain opened the income, so that closing it also ends the chain;
    // both flags are cleared together below.
    EXPECT_TRUE(menu.AutoRewardWithStart);
    EXPECT_TRUE(JConfig::Instance->TitleToLobbyFirst);
    income->FindDescendant("ButtonClose")->GetComponent<Button>()->OnClick();
    RunFrames(2);
    // The income is hidden, not destroyed, so its object can still be asked after the close.
    EXPECT_FALSE(income->IsActive());
    EXPECT_FALSE(menu.AutoRewardWithStart);
    EXPECT_FALSE(JConfig::Instance->TitleToLobbyFirst);
}

} // namespace

namespace {

TEST_F(AttendanceTest, TheBackKeyClosesAnAttendancePopupAndTheChainGoesOn) {
    Events().NewUserValue_1 = 1;
    JConfig::Instance->TitleToLobbyFirst = true;
    Lobby_EventViewHandler::Instance->OpenAttendanceUI(true);
    RunSeconds(0.5f);
    const Ref<SceneObject> popup = UI_Root::Root->Find("popup_event_001");
    ASSERT_TRUE(popup);
    // The key has to act as the close button does: the popup is destroyed, and the chain then runs
    // to its end, which clears the flag.
    Tap(Key::Escape);
    RunSeconds(1);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(JConfig::Instance->TitleToLobbyFirst);
}

} // namespace

namespace {

// The seventh day pays a legendary piece, which the chest shows; the chest's template is ready before the claim.
TEST_F(AttendanceTest, TheSeventhBeginnerDayOpensTheChestWithTheLegendaryPiece) {
    // The server and the local counters are set alike: the popup offers day 7 from the local ones,
    // while the claim is answered by the server, which must also hold seven days reached and six
    // taken.
    Call("set_attendance", Value::Object({{"nu_1", 7}, {"nu_2", 6}}));
    Events().NewUserValue_1 = 7;
    Events().NewUserValue_2 = 6;
    const Ref<UI_NewUserEvent> board = Open<UI_NewUserEvent>("UI/Popup/popup_event_001");
    ASSERT_TRUE(board->Buttons[6]->Interactable);
    board->Buttons[6]->OnClick();
    Settle();
    const Ref<SceneObject> chest = UI_Root::Root->Find("popup_gacha_result");
    ASSERT_TRUE(chest);
    const Ref<JPopup_GachaResult> result = chest->GetComponent<JPopup_GachaResult>();
    ASSERT_EQ(Count(result->EquipmentIds), 1);
    // The chest holds ids, not pieces, so finding the piece shows that it has already entered the
    // player's equipment.
    const Shared<EquipData> piece = JEquipmentData::Instance->Find(result->EquipmentIds[0]);
    ASSERT_TRUE(piece);
    EXPECT_GE(piece->grade, 5);
    EXPECT_EQ(result->BoxType, GachaBoxType::special);
    EXPECT_EQ(Events().NewUserValue_2, 7);
    EXPECT_FALSE(Logged("do not preloaded"));
}

} // namespace

namespace {

// A reward row counts gold as it stands, a pet by the last two digits of its value, and no other kind, in plain digits.
TEST_F(GameTest, AnEventRewardRowShowsWhatItNeedsAndWhatItGives) {
    // The table holds three rows, so id 9 in the cases below has none and must give empty texts
    // and zeros. The pet's count is 61003 % 100 = 3, and dia leaves the count empty but still
    // shows its condition.
    SetTable("event_reward", "rid,reward_type,reward_value,condition_value\n"
                             "1,gold,12500,1500\n2,pet,61003,5\n3,dia,200,7\n");
    struct Case {
        int Rid;
        std::string Count, Need;
        int Counted, Needed;
    };
    for (const Case& c : {Case{1, "12500", "1500", 12500, 1500}, Case{2, "3", "5", 3, 5}, Case{3, "", "7", 0, 7},
                          Case{9, "", "", 0, 0}}) {
        const Ref<UI_EventRewardItem> row =
            Instantiate(Templates::Load<UI_EventRewardItem>("UI/Lobby/event_reward_item"));
        row->InitItem(c.Rid);
        EXPECT_EQ(row->rewardCountText->GetText(), c.Count) << c.Rid;
        EXPECT_EQ(row->rewaedCount, c.Counted) << c.Rid;
        EXPECT_EQ(row->needValueText->GetText(), c.Need) << c.Rid;
        EXPECT_EQ(row->needValue, c.Needed) << c.Rid;
        EXPECT_EQ(row->getButtonText->GetText(), OrvikTrans::Str("받기")) << c.Rid;
        // Nothing is checked after the tap; it has to pass without trouble for each case, the
        // missing row included.
        row->getButton->OnClick();
    }
}

} // namespace
