/*
 * Checks the ranking boards on three levels, each with its own fixture: the paging state fed with
 * made-up replies, single rows built from templates, and whole popups that talk to the local
 * server. A reply passes from the board's request range into parallel lists of rows, profiles and
 * outfits, and from there into a small pool of reused rows. The parallel lists share one index, so
 * many checks come down to whether they still line up after a page, a clear or a scroll. The popup
 * tests run frames or settle after an action, because replies and row updates do not land at once.
 */
#include "base/data/Value.h"
#include "engine/audio/AudioSource.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/social/ranking/RankingBoardState.h"
#include "game/social/ranking/ReUseScrollRect.h"
#include "game/social/ranking/UI_ItemRanking.h"
#include "game/social/ranking/UI_PopupInfiniteRanking.h"
#include "game/social/ranking/UI_PopupWorldBossRanking.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "services/local/LocalServices.h"

namespace {

// A reply to a request from position `min`: players "p<grade>" with the scores given, best first.
Value Page(int min, int count, const std::string& suffix = "") {
    // Three arrays that run in step: entry k of looks and statistics belongs to player k, while
    // ranking is flat and takes two elements for a player, the uid and then the score.
    const Value ranking = Value::Array(), looks = Value::Array(), statistics = Value::Array();
    for (int k = 0; k < count; ++k) {
        // Positions count from 0 and grades from 1, so Page(245, 100) holds the grades 246 to 345.
        const int grade = min + 1 + k;
        const std::string uid = "p" + std::to_string(grade);
        // Scores fall as the grade number grows, which keeps the page best first. Grade 1 gets 999
        // * 10,000,000 = 9,990,000,000, past 32 bits, hence the int64_t.
        ranking.Push(uid).Push(int64_t(1000 - grade) * 10'000'000);
        // The player wears a hood whose level is the player's place.
        looks.Push(std::to_string(grade) + "|" + uid + "|1|" + std::to_string(int64_t(40101) * 100'000 + 1000 + grade));
        statistics.Push(uid + "|1|" + uid + "|0|0|0|0|0|0");
    }
    // The suffix goes on all three keys alike, so "_top" turns the same players into a reply for
    // the board's separate top list.
    return Value::Object(
        {{"ranking" + suffix, ranking}, {"user_info" + suffix, looks}, {"user_base_info" + suffix, statistics}});
}

class RankingBoardTest : public GameTest {
protected:
    // A bare state without popup or server: the tests set its ranges and hand it replies
    // themselves.
    RankingBoardState Board{RankingBoard::WorldBoss};

    // The same min builds the page and tells the board where it belongs; with two different values
    // the rows' grades would not match their positions.
    void Load(int min, int count) { Board.ApplyReply(Page(min, count), min, true); }
    // Starts the loaded range and the range last asked for as one and the same, as after a first
    // page. PageFor then moves only the Cur pair.
    RankingBounds Bounds(int min, int max) { return {min, max, min, max}; }
};

TEST_F(RankingBoardTest, TheFirstWindowShowsThePlayerAsTheFifthRow) {
    // Four rows stand above the player once there is room: rank 250 is position 249, and 249 - 4 =
    // 245. Ranks 5 to 7 would start at 0 to 2 by that rule but start at 3, so they stand higher
    // than the fifth row; ranks up to 4 start at 0.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 0}, {4, 0}, {5, 3}, {6, 3}, {8, 3}, {9, 4}, {250, 245}};
    for (const auto& [rank, first] : cases) {
        Board.CalcRequestListBound(rank);
        EXPECT_EQ(Board.Bounds.MinRankGrade, first) << rank;
        // Both ends are inclusive, so first + 99 makes a window of 100 rows: 245 to 344 for rank
        // 250.
        EXPECT_EQ(Board.Bounds.CurMaxIndex, first + 99) << rank;
    }
}

TEST_F(RankingBoardTest, ScrollingToAnEndAsksForTheNextHundredUntilTheBoardEnds) {
    Board.Bounds = Bounds(0, 99);
    Load(0, 100);
    // The index counts loaded rows from 0. With 100 loaded, 98 is the last but one and asks for
    // nothing; 99 is the end.
    EXPECT_FALSE(Board.PageFor(true, 98, 150));
    // A true result also moves the Cur range to the page to ask for, so the bounds are read only
    // after this assertion.
    ASSERT_TRUE(Board.PageFor(true, 99, 150));
    EXPECT_EQ(Board.Bounds.CurMinIndex, 100);
    // A full page would reach 199; the total of 150 cuts it at 149.
    EXPECT_EQ(Board.Bounds.CurMaxIndex, 149);
    Load(100, 50);
    // Row 149 is the last loaded and the last of the board, so the end is reached without a
    // further request.
    EXPECT_FALSE(Board.PageFor(true, 149, 150));

    // A new state drops the ranges and rows of the first part, so that the upward case starts from
    // its own window.
    Board = RankingBoardState(RankingBoard::WorldBoss);
    Board.Bounds = Bounds(245, 344);
    Load(245, 100);
    EXPECT_FALSE(Board.PageFor(false, 1, 1000));
    ASSERT_TRUE(Board.PageFor(false, 0, 1000));
    // Going up, the page ends right before the first loaded position: 245 - 100 = 145 up to 244.
    EXPECT_EQ(Board.Bounds.CurMinIndex, 145);
    EXPECT_EQ(Board.Bounds.CurMaxIndex, 244);

    Board = RankingBoardState(RankingBoard::WorldBoss);
    Board.Bounds = Bounds(3, 102);
    Load(3, 100);
    ASSERT_TRUE(Board.PageFor(false, 0, 1000));
    EXPECT_EQ(Board.Bounds.CurMinIndex, 0);
    // Only the positions 0 to 2 are left above 3, so the page shrinks to three rows instead of
    // starting below 0.
    EXPECT_EQ(Board.Bounds.CurMaxIndex, 2);
    Load(0, 3);
    // With position 0 loaded, index 0 is the top of the board and nothing is left to ask for.
    EXPECT_FALSE(Board.PageFor(false, 0, 1000));
}

// Profiles are found by a row's index, so a page put in front brings its players' entries to the front too.
TEST_F(RankingBoardTest, APageInFrontKeepsEachPlayersEntriesBesideTheRow) {
    // The later page goes in second on purpose: 145 to 244 has to be put before rows that are
    // already there.
    Load(245, 100);
    Load(145, 100);
    const RankingLists& lists = *Board.Ranks;
    ASSERT_EQ(lists.Count(), 200);
    // Both ends of both pages: 0 and 99 come from the page in front, 100 and 199 from the one
    // loaded first. Had an entry list been appended to instead, the seam between 99 and 100 would
    // show it.
    for (int k : {0, 99, 100, 199}) {
        const std::string uid = lists.RankingDataList[k].uid;
        EXPECT_EQ(lists.RankingDataList[k].grade, 146 + k);
        EXPECT_EQ(lists.RankingBaseDataList[k].uid, uid);
        ASSERT_EQ(lists.RankerEquipList[k].size(), 1u) << k;
        // The hood's level was made equal to the grade, so it tells whose outfit this is: row 100
        // must hold level 246.
        EXPECT_EQ(lists.RankerEquipList[k][0]->lv, 146 + k);
        EXPECT_EQ(lists.RankerCostumeEquipList.size(), 200u);
    }

    Board.ApplyReply(Page(0, 3, "_top"), 0, true);
    Board.Clear();
    // Ranks is reached through a handle and Top is a plain member; the raw pointers let one loop
    // check both. The side lists must empty together with the rows, or a later page would be
    // paired with old profiles.
    for (const RankingLists* cleared : {&*Board.Ranks, &Board.Top}) {
        EXPECT_TRUE(cleared->RankingBaseDataList.empty());
        EXPECT_TRUE(cleared->RankerEquipList.empty());
        EXPECT_TRUE(cleared->RankerCostumeEquipList.empty());
    }
}

TEST_F(RankingBoardTest, LoadsStayFreshForFiveMinutes) {
    Load(0, 10);
    // The ticks add up: 299 + 0.5 = 299.5 seconds is still fresh, and the next two bring it to
    // 300.6. The check comes after both, so it does not say which of them raises the flag.
    Board.Tick(299);
    Board.Tick(0.5f);
    EXPECT_FALSE(Board.RefreshTimeout);
    Board.Tick(1);
    Board.Tick(0.1f);
    EXPECT_TRUE(Board.RefreshTimeout);
}

TEST_F(RankingBoardTest, LastSeasonsPlaceEarnsItsRowsReward) {
    // The rewards are read from the game's own table rather than set up here, so a change to its
    // figures has to be followed in the cases below.
    const Table rewards = Tables::Get("rank_reward");
    // Grade 0 stands for no place and earns nothing. With a total of 1000, ten places make one
    // percent: 140 stands at 14%, 790 at 79% and 900 at 90%. The pair 10 and 11 checks the edge
    // between two rewards.
    const struct {
        int Grade, Total, Coins;
    } cases[] = {
        {0, 1000, 0},     {1, 1000, 10000}, {7, 1000, 4700},   {10, 1000, 4000}, {11, 1000, 3400},
        {30, 1000, 3400}, {80, 1000, 3400}, {140, 1000, 3000}, {790, 1000, 800}, {900, 1000, 500},
    };
    for (const auto& [grade, total, coins] : cases)
        EXPECT_EQ(RankingRewards::ForGrade(rewards, grade, total, "worldboss_reward_value"), coins) << grade;

    // Equal ends shrink to one number, an empty start leaves only the upper end, and an end of "x"
    // leaves the row open downwards.
    EXPECT_EQ(RankingRewards::GradeText("5", "5"), "5");
    EXPECT_EQ(RankingRewards::GradeText("4", "10"), "4~10");
    EXPECT_EQ(RankingRewards::GradeText("", "10%"), "~10%");
    EXPECT_EQ(RankingRewards::GradeText("80%", "x"), "80% and below");
}

class RankingRowTest : public GameTest {
protected:
    static Ref<UI_ItemRanking> Row(std::string_view path) {
        return Instantiate(Templates::Load<UI_ItemRanking>(path), Spawn("<canvas/>"));
    }
    // Joins the five labels in a fixed order, with a bar after each, so that one comparison covers
    // a row and an empty label still shows.
    static std::string Texts(const UI_ItemRanking& row) {
        std::string texts;
        for (const Ref<Text>& label :
             {row.TextGrade, row.TextNickname, row.TextLevel, row.TextFloor, row.TextRecordTime})
            texts += label->GetText() + "|";
        return texts;
    }
};

TEST_F(RankingRowTest, EachBoardShowsItsOwnRecord) {
    const Ref<UI_ItemRanking> row = Row("UI/Ranking/row");
    // A null record is allowed and gives the placeholder row: no place, a stock name and no grade
    // image.
    row->SetRankingData(nullptr, 200, -1);
    EXPECT_EQ(Texts(*row), "-|USER|0|-|-|");
    EXPECT_FALSE(row->ImageGrade->Object().IsActiveSelf());

    RankingData data{.grade = 2, .nickname = "<b>Aria", .level = 7, .floor = 12, .recordTime = "00:01:02"};
    row->SetRankingData(&data, 200, -1);
    // The share is the grade over the total: 2 of 200 is 1.00%. The nickname's tag stays in the
    // label's text as it was given.
    EXPECT_EQ(Texts(*row), "#2(~1.00%)|<b>Aria|7|12|00:01:02|");
    EXPECT_TRUE(row->ImageGrade->Object().IsActiveSelf());
    // Sprites count from 0, so grade 2 takes grades[1]. The plain background is hidden here, and
    // comes back for grade 5 below.
    EXPECT_EQ(row->ImageGrade->GetSprite(), row->grades[1]);
    EXPECT_FALSE(row->ImageBg->Object().IsActiveSelf());

    // Assigning a whole new record puts unnamed fields back to their defaults, so the floor and
    // time of the previous case cannot leak into this one.
    data = {.grade = 5, .nickname = "Bo", .level = 3, .wbscore = "3500000000", .bosslv = 40};
    row->SetRankingDataForWorldBoss(&data, 100, -1);
    // The score is kept as text and passes the signed 32-bit limit of 2,147,483,647, so a narrower
    // number on the way to the label would show here.
    EXPECT_EQ(Texts(*row), "#5(~5.00%)|Bo|3|3,500,000,000|3,500,000,000|");
    EXPECT_TRUE(row->ImageBg->Object().IsActiveSelf());

    data = {.grade = 0, .nickname = "Cy", .floor = 37, .recordTime = "00:01:35", .wbscore = "37"};
    row->SetRankingDataDimension(&data, 100, -1);
    // Grade 0 reads as a dash without a percentage, and the level that the record leaves unset
    // reads 1.
    EXPECT_EQ(Texts(*row), "-|Cy|1|37 pts|00:01:35|");
    EXPECT_FALSE(row->ImageGrade->Object().IsActiveSelf());

    const Ref<UI_ItemRanking> top = Row("UI/Ranking/top_ranker");
    data = {.grade = 1, .nickname = "Di", .wbscore = "12345", .bosslv = 40};
    top->SetRankingDataForWorldBoss(&data, 100, -1);
    // The same call fills a top ranker's template differently: the boss level takes the floor
    // label, where the plain row above repeats the score.
    EXPECT_EQ(top->TextFloor->GetText(), "Level 40");
    EXPECT_EQ(top->TextRecordTime->GetText(), "12,345");
}

// An infinite row sounds a click on its profile button, a top ranker's too; world boss rows stay silent.
TEST_F(RankingRowTest, OnlyInfiniteRowsClickWhenTheirProfileIsAsked) {
    JSoundMgr& sound = *JSoundMgr::Instance();
    // Plays the click once to learn its clip name, so the test does not depend on how the sound is
    // called.
    sound.PlayButtonClick();
    const std::string click = sound.AudioSourceEffect->LastOneShot().Clip.Name();
    // The row is given index 0 and pointers to these lists, so each needs one entry and has to
    // outlive the clicks in the loops.
    const std::vector<RankingBaseData> bases(1);
    const std::vector<EquipList> equips(1);
    const std::vector<CostumeList> costumes(1);
    for (const RankingPopupKind owner : {RankingPopupKind::Infinite, RankingPopupKind::WorldBoss}) {
        for (const int grade : {2, 5}) {
            const Ref<UI_ItemRanking> row = Row("UI/Ranking/row");
            row->Owner = owner;
            RankingData data{.grade = grade, .nickname = "Aria", .wbscore = "10"};
            row->SetRankingData(&data, 200, 0, nullptr, {&bases, &equips, &costumes});
            // Puts another sound in as the last one played. Without it the click of an earlier
            // pass would still be found, and a silent row would count as clicking.
            sound.PlayEffect(sound.PlayDungeon);
            row->ButtonUserInfo->OnClick();
            const bool clicked = sound.AudioSourceEffect->LastOneShot().Clip.Name() == click;
            EXPECT_EQ(clicked, owner == RankingPopupKind::Infinite) << grade;
            RunSeconds(0.5f);
        }
    }
}

// The world boss's popup on the lobby, in front of the server's board of computer-made rivals.
class WorldBossRankingTest : public AccountTest {
protected:
    WorldBossRankingTest() {
        Call("set_chapter", Value::Object({{"c1", 19}, {"c2", 19}}));
        EnterLobby();
        Popup = Instantiate(Templates::Load<UI_PopupWorldBossRanking>("UI/Ranking/world_boss"), UI_Root::Root);
        Popup->Init(false, false);
        // Waits for the first page, so that each test begins with 100 rows loaded.
        Settle();
        RunFrames(2);
    }

    ReUseScrollRect& List() const { return *Popup->Hardcore_ReuseRect; }
    // The pool may hold hidden rows, which are left out. The order of RankingList is kept, and the
    // tests rely on it: front is the topmost row shown and back the lowest.
    std::vector<Ref<UI_ItemRanking>> ShownRows() const {
        std::vector<Ref<UI_ItemRanking>> rows;
        for (const Ref<UI_ItemRanking>& row : List().RankingList)
            if (row->Object().IsActiveSelf()) rows.push_back(row);
        return rows;
    }
    // 1 is the top of the list and 0 its bottom. The frames afterwards let the list move its rows
    // before they are read.
    void ScrollTo(float y) const {
        List().Scroll->SetNormalizedY(y);
        RunFrames(2);
    }

    Ref<UI_PopupWorldBossRanking> Popup;
};

TEST_F(WorldBossRankingTest, TheListRecyclesItsRowsAndAsksForTheNextPageAtItsEnd) {
    ASSERT_EQ(Popup->Hardcore.Ranks->Count(), 100);
    // The pool has 15 rows for 100 entries; scrolling gives them new data instead of adding more.
    EXPECT_EQ(List().RankingList.size(), 15u);
    EXPECT_EQ(Popup->Hardcore.Top.Count(), 3);

    std::vector<std::pair<bool, int>> raised;
    // The listener writes to a local by reference, so it is good only for scrolls within this
    // test.
    List().ChangedScrollIndex.Add({Popup.Get(), [&raised](bool up, int index) { raised.emplace_back(up, index); }});
    ScrollTo(0);
    EXPECT_EQ(raised.back(), std::pair(true, 99));
    EXPECT_EQ(List().RankingList.size(), 15u);
    Settle();
    EXPECT_EQ(Popup->Hardcore.Ranks->Count(), BossBattleData::Instance->WorldTotal);
    // The new page is added below without moving the view, so the lowest row shown is still grade
    // 100.
    EXPECT_EQ(ShownRows().back()->RankingData.grade, 100);

    ScrollTo(1);
    EXPECT_EQ(raised.back(), std::pair(false, 0));
    EXPECT_EQ(ShownRows().front()->RankingData.grade, 1);
}

TEST_F(WorldBossRankingTest, AFailedPageIsAskedForAgainOnTheNextScroll) {
    // Set before the scroll, since reaching the end is what sends the request.
    Local->Courier.Fail("boss_world_ranking");
    ScrollTo(0);
    Settle();
    JPopupMgr::Instance->GetPopup("net_result_error")->ButtonOk->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Popup->Hardcore.Ranks->Count(), 100);
    // The loaded range grows only with a page that arrived. Had it moved on at the request, the
    // next one would skip the places after 100.
    EXPECT_EQ(Popup->Hardcore.Bounds.MaxRankGrade, 99);

    // Leaves the end first, so that the following scroll reaches it anew and raises the request
    // again.
    ScrollTo(0.5f);
    ScrollTo(0);
    Settle();
    EXPECT_EQ(Popup->Hardcore.Ranks->Count(), BossBattleData::Instance->WorldTotal);
    // The count and the last grade both equal the total, so the page came in once, with no gap and
    // no doubled rows.
    EXPECT_EQ(Popup->Hardcore.Ranks->RankingDataList.back().grade, BossBattleData::Instance->WorldTotal);
}

TEST_F(WorldBossRankingTest, ARecycledRowOfAnUnknownPlayerOpensNoProfile) {
    // Takes away the profiles but leaves the rows, so a row's index points past the end of the
    // profile list.
    Popup->Hardcore.Ranks->RankingBaseDataList.clear();
    ScrollTo(0);
    const Ref<UI_ItemRanking> recycled = ShownRows().back();
    // A grade above the pool's 15 rows shows that this row was reused by the scroll and not left
    // from the first filling.
    ASSERT_GT(recycled->RankingData.grade, 15);
    recycled->ButtonUserInfo->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Popup->ObjPopup->IsActiveSelf());
    EXPECT_FALSE(UI_Root::Root->Find("user_profile"));
}

// While last season's reward waits, the first page's rows hand their click to the popup, which opens nothing then.
TEST_F(WorldBossRankingTest, ARowClickThatOpensNothingLeavesThePopupShown) {
    // The flag is set before the list is received again, because the rows are filled anew there
    // and take up who answers their click.
    Popup->Hardcore.EnableGetRewardLast = true;
    Popup->RecvRankingList(false, true);
    ShownRows().front()->ButtonUserInfo->OnClick();
    ShownRows()[5]->ButtonUserInfo->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Popup->ObjPopup->IsActiveSelf());
    EXPECT_FALSE(UI_Root::Root->Find("user_profile"));

    Popup->Hardcore.EnableGetRewardLast = false;
    // With the reward gone the click opens the profile. The popup hides itself meanwhile and must
    // come back once the profile closes.
    Popup->ButtonTopInfo_2->OnClick();
    RunFrames(2);
    EXPECT_FALSE(Popup->ObjPopup->IsActiveSelf());
    ASSERT_TRUE(UI_Root::Root->Find("user_profile"));
    UI_Root::Root->Find("user_profile")->GetComponent<JPopup>()->ButtonClose->OnClick();
    RunSeconds(0.5f);
    EXPECT_TRUE(Popup->ObjPopup->IsActiveSelf());
}

class InfiniteRankingTest : public AccountTest {
protected:
    // Stops at the lobby without opening the popup, so a test can delay or fail the first request
    // before Init sends it.
    InfiniteRankingTest() {
        Call("set_chapter", Value::Object({{"c1", 19}}));
        EnterLobby();
    }
};

// A reply that arrives after the player has switched boards goes to the board that asked for it.
TEST_F(InfiniteRankingTest, APageReachesItsOwnBoardWhicheverIsShown) {
    Local->Courier.Delay("infinite_ranking", 1);
    const Ref<UI_PopupInfiniteRanking> popup =
        Instantiate(Templates::Load<UI_PopupInfiniteRanking>("UI/Ranking/infinite"), UI_Root::Root);
    popup->Init(false, false);
    RunFrames(2);
    // Only two frames after Init, so the first board's delayed reply is still on its way when the
    // other board is shown.
    popup->ToggleArcade->SetIsOn(true);
    RunSeconds(3);
    ASSERT_EQ(popup->Hardcore.Ranks->Count(), 100);
    ASSERT_EQ(popup->Arcade.Ranks->Count(), 100);
    // Both boards would count 100 rows even with their replies swapped or doubled; different
    // leaders show that they hold different pages.
    EXPECT_NE(popup->Hardcore.Ranks->RankingDataList[0].uid, popup->Arcade.Ranks->RankingDataList[0].uid);
    EXPECT_TRUE(popup->IsArcadeMode);
}

// After the last waiting reward is paid the popup closes with its boards emptied, and opening it again loads the list
// page once.
TEST_F(InfiniteRankingTest, ReopenedAfterTheLastRewardItLoadsItsBoardOnce) {
    const Ref<UI_PopupInfiniteRanking> popup =
        Instantiate(Templates::Load<UI_PopupInfiniteRanking>("UI/Ranking/infinite"), UI_Root::Root);
    popup->Init(false, false);
    Settle();
    ASSERT_EQ(popup->Hardcore.Ranks->Count(), 100);

    // Sets by hand the state that the last reward leaves: empty boards and the flag that says so.
    popup->Hardcore.Clear();
    popup->IsGetAllReward = true;
    popup->ButtonClose->OnClick();
    RunFrames(1);
    // Closing only hides the popup, so the same object is shown and initialised again, with
    // whatever state it kept.
    popup->Object().SetActive(true);
    popup->Init(false, false);
    Settle();
    EXPECT_FALSE(popup->IsGetAllReward);
    // A second load would add to the lists, so exactly 100 rows, 3 top rankers and 100 profiles
    // mean that one page was taken in.
    EXPECT_EQ(popup->Hardcore.Ranks->Count(), 100);
    EXPECT_EQ(popup->Hardcore.Top.Count(), 3);
    EXPECT_EQ(popup->Hardcore.Ranks->RankingBaseDataList.size(), 100u);

    // A first load that fails is asked for again when the board is shown next.
    popup->Hardcore.Clear();
    Local->Courier.Fail("infinite_ranking", 1);
    popup->Init(false, false);
    Settle();
    const Ref<JPopup> error = JPopupMgr::Instance->GetPopup("net_result_error");
    ASSERT_TRUE(error);
    error->ButtonOk->OnClick();
    RunFrames(2);
    // The failed load leaves the board empty, and that is what makes the next Init ask again.
    EXPECT_TRUE(popup->Hardcore.Ranks->Empty());
    popup->Init(false, false);
    Settle();
    EXPECT_EQ(popup->Hardcore.Ranks->Count(), 100);
}

} // namespace
