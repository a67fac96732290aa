#include "base/data/Value.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/events/bingo/UI_IconEventBingoItem.h"
#include "game/events/bingo/UI_IconEventBingoSlot.h"
#include "game/events/bingo/UI_PageEventBingo.h"
#include "game/events/draw/UI_IconEventSmeltryItem.h"
#include "game/events/draw/UI_PageEventSmeltry.h"
#include "game/events/limited/UI_LimitedEvent.h"
#include "game/events/limited/UI_PageLimitedEvent.h"
#include "game/events/miracle/UI_PageEventMiracle.h"
#include "game/events/select/UI_PageEventSelect.h"
#include "game/events/wanted/UI_IconEventWantedItem.h"
#include "game/events/wanted/UI_PageEventWanted.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/attendance/UI_EventAttendance.h"
#include "game/lobby/attendance/UI_NewUserEvent.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/options/JOption.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "services/local/LocalServices.h"

#include <algorithm>

namespace {

// The pages of the draw boards in front of the embedded server, as the hub makes them: the rows of table
// "limited_event" are 4 (Smeltry), 5 (wanted) and 6 (bingo).
class DrawPages : public AccountTest {
protected:
    DrawPages() {
        EnterLobby();
        RunSeconds(2);
    }
    template <class T>
    static Ref<T> Open(const char* path, int row) {
        const Ref<T> page = Instantiate(Templates::Load<T>(path), UI_Root::Root);
        page->InitEventPannel(row);
        RunFrames(2);
        return page;
    }
    void Fill(const std::string& event, int amount) {
        LimitedEventData::Instance->ApplyValues(
            Call("refill_event", Value::Object({{"event_name", event}, {"rvalue", amount}}))["limited_event_value"]);
    }
    static void SetBingoBoard(const std::vector<int>& drawn, const std::vector<int>& lines) {
        const Value board =
            Value::Object({{"bgc", 1}, {"bb", Value::Array()}, {"line", Value::Array()}, {"lrw", Value::Array()}});
        for (int n : drawn)
            board["bb"].Push(n);
        for (int k = 0; k < 12; ++k) {
            board["line"].Push(lines.empty() ? 0 : lines[k]);
            board["lrw"].Push(k + 1);
        }
        LimitedEventData::Instance->ApplyValues(Value::Object({{"bingo_board", board}}));
    }
    static std::vector<int> Claimable(const UI_PageEventBingo& page) {
        std::vector<int> lines;
        for (int k = 0; k < 12; ++k)
            if (page.LineItem(k)->ButtonGetReward->Object().IsActive()) lines.push_back(k);
        return lines;
    }
};

// 13 is the middle: its row (2), both diagonals (5, 6) and its column (9).
TEST_F(DrawPages, TheMiddleNumberCompletesFourLinesAtOnceAndAClaimedLineKeepsItsMarks) {
    const Ref<UI_PageEventBingo> page = Open<UI_PageEventBingo>("UI/Event/event_bingo", 6);
    std::vector<int> drawn;
    for (int k : {2, 5, 6, 9})
        for (int slot : UI_PageEventBingo::LineSlots(k))
            if (slot != 12 && !std::ranges::count(drawn, slot + 1)) drawn.push_back(slot + 1);
    SetBingoBoard(drawn, {});
    page->RefreshPanel();
    EXPECT_TRUE(Claimable(*page).empty());
    EXPECT_EQ(page->ExceptIndexs.size(), drawn.size());

    drawn.push_back(13);
    SetBingoBoard(drawn, {});
    page->RefreshPanel();
    EXPECT_EQ(Claimable(*page), (std::vector<int>{2, 5, 6, 9}));
    EXPECT_TRUE(page->ListHorizontalLine[2]->IsActive());
    EXPECT_TRUE(page->ListDiagonalLine[0]->IsActive() && page->ListDiagonalLine[1]->IsActive());
    EXPECT_TRUE(page->ListVerticalLine[2]->IsActive());
    EXPECT_FALSE(page->ListHorizontalLine[0]->IsActive());

    // Line 5 claimed: its check and description button show, its claim button goes, its mark stays.
    std::vector<int> lines(12, 0);
    lines[5] = 6;
    SetBingoBoard(drawn, lines);
    page->RefreshPanel();
    EXPECT_EQ(Claimable(*page), (std::vector<int>{2, 6, 9}));
    const Ref<UI_IconEventBingoItem> claimed = page->LineItem(5);
    EXPECT_TRUE(claimed->ObjGetCheck->IsActive());
    EXPECT_TRUE(claimed->ButtonItemDesc->Object().IsActive());
    EXPECT_TRUE(page->ListDiagonalLine[0]->IsActive());
    EXPECT_EQ(page->RewardedLineCount, 1);
}

TEST_F(DrawPages, ABingoDrawPaysTenCoinsAndMarksTheServersNumberAfterItsSparkleRun) {
    Fill("bingo_dungeon", 10);
    const Ref<UI_PageEventBingo> page = Open<UI_PageEventBingo>("UI/Event/event_bingo", 6);
    EXPECT_EQ(page->TextLeftCoin->GetText(), "10");
    page->ButtonGetNumber->OnClick();
    Settle();
    EXPECT_FALSE(page->ButtonGetNumber->Interactable);
    EXPECT_TRUE(page->ExceptIndexs.empty());
    RunSeconds(4);
    ASSERT_EQ(page->ExceptIndexs.size(), 1u);
    EXPECT_TRUE(page->ListSlot[page->ExceptIndexs[0]]->IsActived);
    EXPECT_EQ(page->TextLeftCoin->GetText(), "0");
    EXPECT_TRUE(page->ButtonGetNumber->Interactable);
}

// A skip asks first; with a coin short of its price it is refused with nothing sent, at its price the board is reset.
TEST_F(DrawPages, ABingoSkipAsksAndNeedsItsThirtyCoins) {
    const auto skip = [](UI_PageEventBingo& page, bool yes) {
        page.ButtonNextBoard->OnClick();
        RunFrames(2);
        const Ref<JPopup> ask = JPopupMgr::Instance->GetPopup("event_reset");
        EXPECT_TRUE(ask);
        if (!ask) return;
        (yes ? ask->ButtonYes : ask->ButtonNo)->OnClick();
        Settle();
    };
    const auto shown = [](const char* name) {
        const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup(name);
        if (!popup) return std::string();
        const std::string text = popup->TextContents->GetText();
        popup->ButtonOk->OnClick();
        RunFrames(2);
        return text;
    };
    Fill("bingo_dungeon", 29);
    const Ref<UI_PageEventBingo> page = Open<UI_PageEventBingo>("UI/Event/event_bingo", 6);
    ASSERT_EQ(page->NeedSkipBoardCoin, 30);
    skip(*page, true);
    EXPECT_EQ(shown("not_enough_bingo_coin"), OrvikTrans::Str("빙고 코인이 부족합니다."));
    EXPECT_EQ(shown("complete_reset"), "");

    Fill("bingo_dungeon", 30);
    skip(*page, false);
    EXPECT_EQ(shown("complete_reset"), "");
    skip(*page, true);
    EXPECT_EQ(shown("not_enough_bingo_coin"), "");
    EXPECT_EQ(shown("complete_reset"), OrvikTrans::Str("초기화 되었습니다."));
}

TEST_F(DrawPages, TheLastSmeltryPrizeOfABoardClearsItsChecksAndCountsTheRound) {
    const int prizes = 16;
    Fill("drop_gball", 10 * prizes);
    Value reply;
    for (int i = 0; i < prizes - 1; ++i)
        reply = Call("event_gacha", Value::Object({{"event_name", "drop_gball"}, {"adder_id", 0}}));
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
    // The page reads the won list when it is built.
    const Ref<UI_PageEventSmeltry> page = Open<UI_PageEventSmeltry>("UI/Event/event_smeltry", 4);
    EXPECT_EQ(page->exceptIndexs.size(), size_t(prizes - 1));
    int checked = 0;
    for (const auto& [id, icon] : page->itemList)
        checked += icon->ObjGetCheck->IsActive();
    EXPECT_EQ(checked, prizes - 1);

    page->ButtonStart->OnClick();
    Settle();
    RunSeconds(4);
    EXPECT_TRUE(page->exceptIndexs.empty());
    for (const auto& [id, icon] : page->itemList)
        EXPECT_FALSE(icon->ObjGetCheck->IsActive()) << id;
    EXPECT_EQ(page->ResetsDone(), 1);
    EXPECT_NE(page->TextTransRoundDesc->GetText().find("2 / 5"), std::string::npos);
    EXPECT_TRUE(page->ButtonStart->Interactable);
}

// The wanted board's draws as they reach the server.
class WantedDraws : protected ScriptedServer, public DrawPages {
protected:
    WantedDraws() {
        TakeOver(*Local);
        Relays = true;
    }
};

// The Smeltry board's last prize as replies tell it, whatever the server's own list says.
class SmeltryDraws : protected ScriptedServer, public DrawPages {
protected:
    SmeltryDraws() { TakeOver(*Local); }
};

// After the last prize the board starts afresh when the reply leaves resets to come (R below 4), or when the server
// has already begun the next board; with four resets done and the board full the end block stays.
TEST_F(SmeltryDraws, TheLastPrizeBeginsAFreshBoardWhileResetsRemainOrTheServerBeganOne) {
    std::vector<int> prizes;
    for (const TableRow& row : Tables::Get("event_gacha_reward"))
        if (row["eventtype"] == "drop_gball") prizes.push_back(row.Id());
    ASSERT_GT(prizes.size(), 1u);
    const auto list = [](std::vector<int> ids) {
        Value won = Value::Array();
        for (int id : ids)
            won.Push(id);
        return won;
    };
    const std::vector<int> allButLast(prizes.begin(), prizes.end() - 1);
    struct Case {
        int ResetsBefore, ResetsAfter;
        std::vector<int> ServerWon;
        bool FreshBoard;
    };
    const Case cases[] = {
        {2, 2, allButLast, true}, // the reply leaves the stored list as it stood: resets remain
        {3, 4, {}, true},         // the server began the fifth board, counting it as a reset
        {4, 4, prizes, false},    // the last board is over
    };
    for (const Case& c : cases) {
        LimitedEventData::Instance->ApplyValues(
            Value::Object({{"gball", 10},
                           {"gball_won", list(allButLast)},
                           {"gball_counts", Value::Object({{"init_count", c.ResetsBefore}})}}));
        const Ref<UI_PageEventSmeltry> page = Open<UI_PageEventSmeltry>("UI/Event/event_smeltry", 4);
        page->ButtonStart->OnClick();
        Settle();
        ASSERT_EQ(Function, "event_gacha");
        Answer(JNetResult::Success,
               Value::Object({{"idx", prizes.back()},
                              {"rewards", Value::Array({Value::Object({{"gold", 100}})})},
                              {"limited_event_value",
                               Value::Object({{"gball", 0},
                                              {"gball_won", list(c.ServerWon)},
                                              {"gball_counts", Value::Object({{"init_count", c.ResetsAfter}})}})}}));
        RunSeconds(4);
        int checked = 0;
        for (const auto& [id, icon] : page->itemList)
            checked += icon->ObjGetCheck->IsActive();
        EXPECT_EQ(page->exceptIndexs.empty(), c.FreshBoard) << c.ResetsAfter;
        EXPECT_EQ(checked, c.FreshBoard ? 0 : int(prizes.size())) << c.ResetsAfter;
        EXPECT_EQ(page->ObjBlocks->IsActive(), !c.FreshBoard) << c.ResetsAfter;
        Destroy(page->Object());
        RunFrames(1);
    }
}

// A draw needs ten posters: with nine it is refused and nothing is sent; with ten it asks for the chosen pet.
TEST_F(WantedDraws, ADrawNeedsTenPostersAndNamesTheChosenPet) {
    Fill("oh_my_pet", 9);
    JOption::Instance->Option.latestSelectPetIDForEvent = 61001;
    const Ref<UI_PageEventWanted> page = Open<UI_PageEventWanted>("UI/Event/event_wanted", 5);
    page->ButtonStart->OnClick();
    Settle();
    const Ref<JPopup> refused = JPopupMgr::Instance->GetPopup("not_enough_eventpaper");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->TextContents->GetText(), OrvikTrans::Str("현상수배지가 부족합니다."));
    refused->ButtonOk->OnClick();
    EXPECT_TRUE(Sent["event_gacha"].empty());

    Fill("oh_my_pet", 10);
    page->ButtonStart->OnClick();
    Settle();
    EXPECT_FALSE(JPopupMgr::Instance->GetPopup("not_enough_eventpaper"));
    ASSERT_EQ(Sent["event_gacha"].size(), 1u);
    EXPECT_EQ(Sent["event_gacha"].back()["event_name"], Value("oh_my_pet"));
    EXPECT_EQ(Sent["event_gacha"].back()["adder_id"], Value(61001));
}

TEST_F(DrawPages, WinningThePetPosterClearsTheChosenPetAndTheStartButtonKeepsDrawing) {
    Fill("oh_my_pet", 90);
    JOption::Instance->Option.latestSelectPetIDForEvent = 61001;
    const Ref<UI_PageEventWanted> page = Open<UI_PageEventWanted>("UI/Event/event_wanted", 5);
    EXPECT_EQ(page->SeletedPetid, 61001);
    EXPECT_TRUE(page->GachaButtonObjs->IsActive());
    bool posterWon = false;
    for (int i = 0; i < 8 && !posterWon; ++i) {
        page->ButtonStart->OnClick();
        Settle();
        RunSeconds(4);
        posterWon = page->IsGetPet;
    }
    ASSERT_TRUE(posterWon);
    EXPECT_EQ(JOption::Instance->Option.latestSelectPetIDForEvent, 0);
    EXPECT_EQ(page->SeletedPetid, 0);
    EXPECT_TRUE(page->GachaButtonObjs->IsActive());
    EXPECT_FALSE(page->SelectButtonObjs->IsActive());
    EXPECT_TRUE(page->itemList.at(3)->ObjGetCheck->IsActive());
}

} // namespace

// Each date line is its label, the label's own separator (a blank, or " : "), then the period; the dungeon line of an
// exchange page is laid out the same way on each page. The wanted board counts its posters in plain digits; the bingo
// board groups the digits of its prices, as every amount of the shop and the events.
TEST_F(DrawPages, EachDateLineJoinsItsLabelAndPeriodByItsOwnSeparator) {
    using enum LimitedEvent;
    Fill("oh_my_pet", 12000);
    const LimitedEventData& events = *LimitedEventData::Instance;
    const auto period = [&](LimitedEvent kind) { return events.GetEventPeriodTimeStr(kind, ""); };
    const std::string eventPeriod = OrvikTrans::Str("이벤트 기간") + " ",
                      exchange = OrvikTrans::Str("교환 기간") + " : ",
                      dungeonOpen = OrvikTrans::Str("던전 오픈 기간") + " : ";
    // The dungeons whose currencies the pages exchange are open for an hour more.
    LimitedEventData& schedule = *LimitedEventData::Instance;
    const int64_t now = JServerTime::Instance->Now();
    for (const LimitedEvent dungeon : {xmas_dungeon, miracle_dungeon, bingo_dungeon}) {
        schedule.StartAt[dungeon] = now - 60'000;
        schedule.EndAt[dungeon] = now + 3'600'000;
        schedule.Enabled[dungeon] = true;
    }
    const auto wanted = Open<UI_PageEventWanted>("UI/Event/event_wanted", 5);
    const auto xmas = Open<UI_PageEventSelect>("UI/Event/event_xmas", 19);
    const auto miracle = Open<UI_PageEventMiracle>("UI/Event/event_miracle", 21);
    const auto bingo = Open<UI_PageEventBingo>("UI/Event/event_bingo", 6);
    // A skip and a draw that cost thousands of coins.
    bingo->NeedSkipBoardCoin = 1500;
    bingo->InitTransText();
    schedule.ValueKeys.at(bingo_dungeon).at(2) = "1200";
    bingo->InitButtonCallback();
    struct Case {
        const char* Line;
        Ref<Text> Shown;
        std::string Expected;
    };
    const Case cases[] = {
        {"an event's period", wanted->TextTransEventDate, eventPeriod + period(oh_my_pet)},
        {"the posters held", wanted->TextDataTargetAmount, "12000"},
        {"an exchange's period", xmas->TextTransEventDate, exchange + period(xmas_drop)},
        {"its dungeon's period", xmas->TextTransEventDungeonDate, dungeonOpen + period(xmas_dungeon)},
        {"a transmutation's period", miracle->TextTransEventDate, exchange + period(miracle_drop)},
        {"its dungeon's period", miracle->TextTransEventDungeonDate, dungeonOpen + period(miracle_dungeon)},
        {"the bingo dungeon's period", bingo->TextTransEventDate, eventPeriod + period(bingo_dungeon)},
        {"the board's exchange period", bingo->TextTransDungeonDate, exchange + period(bingo_quest)},
        {"a line's reward", bingo->LineItem(0)->TextTransRewardAmount, "20000"},
        {"the skip's price", bingo->TextNeedNextBoard, "1,500"},
        {"the draw's price", bingo->TextNeedGetNumber, "1,200"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.Shown) << c.Line;
        EXPECT_EQ(c.Shown->GetText(), c.Expected) << c.Line;
    }
    // The separator is the screen's own, so English keeps its blank before the colon too.
    EXPECT_TRUE(miracle->TextTransEventDungeonDate->GetText().starts_with(OrvikTrans::Str("던전 오픈 기간") + " : "))
        << miracle->TextTransEventDungeonDate->GetText();
}

// Without its dungeon in the schedule the exchange page still labels the dungeon's line, with no period after it, where
// the transmutation page leaves its line empty.
TEST_F(DrawPages, AnExchangeLabelsTheLineOfADungeonThatTheScheduleLacks) {
    using enum LimitedEvent;
    LimitedEventData& schedule = *LimitedEventData::Instance;
    for (const LimitedEvent dungeon : {xmas_dungeon, miracle_dungeon}) {
        schedule.StartAt.erase(dungeon);
        schedule.EndAt.erase(dungeon);
        schedule.Enabled.erase(dungeon);
    }
    const auto xmas = Open<UI_PageEventSelect>("UI/Event/event_xmas", 19);
    const auto miracle = Open<UI_PageEventMiracle>("UI/Event/event_miracle", 21);
    EXPECT_EQ(xmas->TextTransEventDungeonDate->GetText(), OrvikTrans::Str("던전 오픈 기간") + " : ");
    EXPECT_EQ(miracle->TextTransEventDungeonDate->GetText(), "");
}

// The hub loads each page that a tab opens into the scene's store before making it, so that opening the pages leaves
// no warning of a template that was not loaded beforehand.
TEST_F(DrawPages, TheHubLoadsEveryPageThatItOpens) {
    const Ref<UI_LimitedEvent> hub = Instantiate(Templates::Load<UI_LimitedEvent>("UI/Lobby/events"), UI_Root::Root);
    RunFrames(2);
    int opened = 0;
    for (int row = 3; row <= Tables::Get("limited_event").Count(); ++row) {
        hub->CurrentEventIndex(row);
        hub->RefreshEventPage();
        RunFrames(2);
        if (hub->TransEventPos->FindInChildren<UI_PageLimitedEvent>(Search::All)) ++opened;
    }
    EXPECT_GE(opened, 3);
    EXPECT_FALSE(Logged("do not preloaded"));
    EXPECT_FALSE(Logged("no preloaded res"));
}

// The two login boards and a page of the attendance kind (row 3), which are laid out at sizes of their own, are
// stretched over the hub's stage: anchored at its corners with no offsets.
TEST_F(DrawPages, TheLoginBoardsAndAnAttendancePageAreStretchedOverTheStage) {
    const Ref<UI_LimitedEvent> hub = Instantiate(Templates::Load<UI_LimitedEvent>("UI/Lobby/events"), UI_Root::Root);
    RunFrames(2);
    for (int tab : {1, 2, 3}) {
        hub->CurrentEventIndex(tab);
        hub->RefreshEventPage();
        RunFrames(3);
        const Ref<UI_PageLimitedEvent> page = hub->TransEventPos->FindInChildren<UI_PageLimitedEvent>();
        ASSERT_TRUE(tab < 3 || page);
        const RectTransform& shown = tab == 1   ? hub->NewUserUI->Rect()
                                     : tab == 2 ? hub->AttendanceUI->Rect()
                                                : page->Rect();
        EXPECT_EQ(shown.AnchorMin(), Vec2(0, 0)) << tab;
        EXPECT_EQ(shown.AnchorMax(), Vec2(1, 1)) << tab;
        EXPECT_EQ(shown.OffsetMin(), Vec2(0, 0)) << tab;
        EXPECT_EQ(shown.OffsetMax(), Vec2(0, 0)) << tab;
    }
}

// The login boards are popups of their own at login; inside the hub they lose their close, which would empty the
// stage under the lit tab, and the hub's back closes the hub.
TEST_F(DrawPages, TheLoginBoardsInsideTheHubHaveNoCloseOfTheirOwn) {
    const Ref<UI_LimitedEvent> hub = Instantiate(Templates::Load<UI_LimitedEvent>("UI/Lobby/events"), UI_Root::Root);
    RunFrames(2);
    for (int tab : {1, 2}) {
        hub->CurrentEventIndex(tab);
        hub->RefreshEventPage();
        RunFrames(3);
        SceneObject& board = tab == 1 ? hub->NewUserUI->Object() : hub->AttendanceUI->Object();
        const Ref<SceneObject> close = board.FindDescendant("ButtonClose");
        ASSERT_TRUE(close) << tab;
        EXPECT_FALSE(close->IsActive()) << tab;
    }
    EXPECT_TRUE(hub->ButtonClose->Object().IsActive());
}
