/*
 * Opens the boss pages over a real lobby and checks their choices, locks, prices, texts and battle
 * starts. The pages share one record, BossBattleData, which holds the current mode and the bosses
 * to fight, so many tests first write player or boss data, then open a page, press its widgets and
 * read that record back. Random results are checked by replaying the same seed beside the page.
 * Waits matter, because pages open, spin and warn over time, and a start that is made to fail at
 * the courier shows when the request went out and what the page restores.
 */
#include "game/modes/boss/BossPages.h"

#include <gmock/gmock.h>

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/time/Clock.h"
#include "engine/animation/Skeleton.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/JRandom.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/boss/UI_IconBossBattle.h"
#include "game/modes/boss/UI_PageBossDouble.h"
#include "game/modes/boss/UI_PageBossElite.h"
#include "game/modes/boss/UI_PageBossMain.h"
#include "game/modes/boss/UI_PageBossMiracle.h"
#include "game/modes/boss/UI_PageBossWorld.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/UI_PopupWorldBossRanking.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/modes/BossRules.h"
#include "services/local/LocalServices.h"

#include <set>

namespace {

constexpr int Chapters = 9; // the elite page's tabs

class BossPagesTest : public AccountTest {
protected:
    // Progress is set on the account before the lobby is entered, which gives every test an
    // advanced player. Tests about locks then overwrite the MaxStage fields directly, before they
    // open their page.
    BossPagesTest() {
        Call("set_chapter", Value::Object({{"c1", 19}, {"c2", 19}}));
        EnterLobby();
    }

    // The mode goes into the shared record before the page is built, so that the page comes up
    // under the mode it belongs to. Each call adds another page under the root and leaves the
    // earlier ones there, which the tests with two pages rely on; the last page opened therefore
    // decides the mode that the record holds.
    template <class Page>
    static Ref<Page> Open(std::string_view name, BossMode mode) {
        BossBattleData::Instance->CurBossMode = mode;
        const Ref<Page> page =
            Instantiate(Templates::Load<Page>(std::string("UI/Mode/boss_") + std::string(name)), UI_Root::Root);
        RunSeconds(0.5f);
        return page;
    }

    static BossBattleData& Bosses() { return *BossBattleData::Instance; }

    // The miracle dungeon's event, begun now and ending in five days, with `starts` starts left.
    static void StartMiracleEvent(int starts) {
        LimitedEventData& events = *LimitedEventData::Instance;
        events.Enabled[LimitedEvent::miracle_dungeon] = true;
        events.ValueKeys[LimitedEvent::miracle_dungeon] = {"miracle_starts", "2"};
        events.Values["miracle_starts"] = starts;
        events.StartAt[LimitedEvent::miracle_dungeon] = JServerTime::Instance->Now();
        // Five days keep the event clear of its last two, the rush in which wings can buy a start.
        // Only the starts left then decide whether the page can start.
        events.EndAt[LimitedEvent::miracle_dungeon] = JServerTime::Instance->Now() + 5 * JServerTime::ONE_DAY;
    }

    // Looks through all popups whatever their name and needs the whole text to match. Entries
    // whose popup or text is gone are passed over, since the map can keep a name without a live
    // popup.
    static bool HasPopupSaying(const std::string& text) {
        for (const auto& [name, popup] : JPopupMgr::Instance->Popups)
            if (popup && popup->TextContents && popup->TextContents->GetText() == text) return true;
        return false;
    }
};

TEST_F(BossPagesTest, TheEntriesLineCountsDownToTheNextEntryUntilThePoolIsFull) {
    Text& label = *SceneObject::Create("label")->AddComponent<Text>();
    constexpr int64_t Hour = JServerTime::ONE_HOUR, Double = JUser::StaminaDoubleBossRefillTime;
    EXPECT_FALSE(BossPages::WriteEntriesLeft(label, 5, 0, Double));
    EXPECT_EQ(label.GetText(), "Entries left : 5");
    // The third argument is the time until the pool is full, and the line shows what remains of it
    // after whole refill periods. Of 19:20:00, 16 hours come off and 03:20:00 is shown; of
    // 9:30:00, 8 hours come off and 01:30:00 is shown. The result is true when a countdown is
    // written and false for a full pool, which shows the number alone.
    EXPECT_TRUE(BossPages::WriteEntriesLeft(label, 2, 19 * Hour + 20 * 60'000, Double));
    EXPECT_EQ(label.GetText(), "Entries left : 2 (03:20:00)");
    EXPECT_TRUE(BossPages::WriteEntriesLeft(label, 2, 9 * Hour + 30 * 60'000, Double));
    EXPECT_EQ(label.GetText(), "Entries left : 2 (01:30:00)");
    EXPECT_TRUE(BossPages::WriteEntriesLeft(label, 0, 30 * Hour, JUser::StaminaWorldBossRefillTime));
    EXPECT_EQ(label.GetText(), "Entries left : 0 (06:00:00)");
}

TEST_F(BossPagesTest, EliteStartNeedsABossAndAChapterTabClearsIt) {
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    EXPECT_EQ(Count(page->BossBattleIcons), 3);
    page->BossBattleIcons[0]->ButtonBossInfo->OnClick();
    EXPECT_TRUE(page->IsSelected);
    EXPECT_EQ(Bosses().BossIds, std::vector<std::string>{page->BossBattleIcons[0]->eid});

    // Toggles count from zero, so this is the second chapter. Changing the chapter must clear the
    // choice in the page and in the shared record alike; if either kept it, the start below could
    // go ahead with a boss that is no longer on show.
    page->ToggleChapters[1]->SetIsOn(true);
    RunFrames();
    EXPECT_FALSE(page->IsSelected);
    EXPECT_TRUE(Bosses().BossIds.empty());
    page->ButtonStart->OnClick();
    EXPECT_TRUE(HasPopupSaying("Choose a boss first."));
}

// The boss record is shared by every boss page: the boss battles' elite tab and Adventure's own elite page, and the
// double, world and miracle pages, write it in turn. An elite start fights the boss that its page shows chosen.
TEST_F(BossPagesTest, AnEliteStartFightsItsPagesChoiceWhateverAnotherPageLeftInTheRecord) {
    const Ref<UI_PageBossElite> tab = Open<UI_PageBossElite>("elite", BossMode::elite);
    tab->BossBattleIcons[1]->ButtonBossInfo->OnClick();
    const std::string chosen = tab->BossBattleIcons[1]->eid;
    // A second page of the same kind stands beside the first. Its chapter change empties the
    // record that both share, while the first page still shows its own boss as chosen.
    const Ref<UI_PageBossElite> other = Open<UI_PageBossElite>("elite", BossMode::elite);
    other->ToggleChapters[1]->SetIsOn(true);
    RunFrames();
    ASSERT_TRUE(Bosses().BossIds.empty());
    // Two leftovers are tried: no boss at all, and a different boss from the same page. In both
    // cases the start has to write the page's own choice over the record before the fight is set
    // up.
    for (const std::vector<std::string>& left :
         {std::vector<std::string>{}, std::vector{tab->BossBattleIcons[0]->eid}}) {
        Bosses().BossIds = left;
        Bosses().CurBossMode = BossMode::elite;
        tab->ButtonStart->OnClick();
        EXPECT_EQ(Bosses().BossIds, std::vector{chosen});
        Settle();
    }
}

TEST_F(BossPagesTest, ALockedChapterSaysWhatOpensIt) {
    JUser::Instance->MaxStage_Hard = 3;
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    EXPECT_TRUE(page->ToggleChapters[1]->Interactable);
    EXPECT_FALSE(page->ToggleChapters[2]->Interactable);
    EXPECT_TRUE(page->ListLockObj.at(2)->IsActiveSelf());
    // The locked toggle takes no taps, so the tap that asks for the reason goes to a separate
    // button under the same index.
    page->ListButtonObj.at(2)->GetComponent<Button>()->OnClick();
    EXPECT_TRUE(HasPopupSaying("Clear Hard chapter 4 to unlock"));
}

// A chapter tab without a table row has no bosses, and so cannot be the danger area.
// Before a hell chapter is cleared the danger area's re-search is covered by its lock, which says what opens it.
TEST_F(BossPagesTest, TheResearchWaitsForTheFirstHellChapter) {
    OrvikTrans::Init("ko", true);
    // Set before the page opens, so that the page comes up with its lock in place. The Korean
    // texts are loaded for the same reason, as the popup is compared with its Korean wording.
    JUser::Instance->MaxStage_Inferno = 0;
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    ASSERT_TRUE(page->ButtonLockWarningRefresh->Object().IsActive());
    page->ButtonLockWarningRefresh->OnClick();
    RunFrames();
    const Ref<JPopup> lock = JPopupMgr::Instance->GetPopup("lock_todayreward");
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->TextContents->GetText(), "지옥 1챕터 클리어 시 해금");
}

// With no danger area left, the re-search is offered in a popup of its name, its price and its OK, which a close button
// leaves; the price rises with the searches of the day.
TEST_F(BossPagesTest, TheResearchAsksWithItsPriceAndAnOk) {
    OrvikTrans::Init("ko", true);
    JUser::Instance->MaxStage_Inferno = 1;
    JUser::Instance->WarningRefreshCount = 2;
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    // A page opened with a hell chapter cleared may already have its danger area, so it is emptied
    // by hand to reach the state in which a new search is offered.
    page->SelectedWarningArea.clear();
    page->ButtonWarningRefresh->OnClick();
    RunSeconds(0.5f);
    const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup("warning_refresh");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TextTitle->GetText(), "위험 지역 재탐색");
    // Two searches were made today, so this is the third, at the 600 that WarningRefreshPrice(2)
    // gives; the first of a day costs 200.
    EXPECT_EQ(popup->TextYesButton->GetText(), "600");
    EXPECT_TRUE(popup->ButtonClose->Object().IsActive());
    EXPECT_TRUE(popup->ButtonYes->Object().IsActive());
    // The template may lack these buttons or merely hide them, and either is accepted.
    EXPECT_FALSE(popup->ButtonNo && popup->ButtonNo->Object().IsActive());
    EXPECT_FALSE(popup->ButtonOk && popup->ButtonOk->Object().IsActive());
    popup->ButtonClose->OnClick();
    RunSeconds(1);
    // The reference turns false once the popup is destroyed, so this checks that closing removes
    // it and does not just hide it.
    EXPECT_FALSE(popup);
}

TEST_F(BossPagesTest, TheDangerAreaIsDrawnFromTheSeedAndNeedsABossLeftToFight) {
    // Only two rows stand behind the nine tabs. A draw of 1 or 2 therefore finds bosses, while a
    // higher draw lands on a tab without a row and must leave the danger area empty.
    SetTable("bossbattle", "idx,chapter,open_condition_chapter,boss_ids,map_ids,boss_id,map_id\n"
                           "1,1,1,2019902;2019903,2019902;2019903,2019901,2019901\n"
                           "2,2;3,3,2029901,2029901,2039901,2039901\n");
    JUser::Instance->MaxStage_Inferno = 1;
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    bool sawArea = false, sawNone = false;
    for (int seed = 1; seed <= 40; ++seed) {
        Random::InitState(seed);
        // Repeats the page's draw by hand: same seed, same range, first number taken. The page
        // must make this draw before any other from the seed, or the two would drift apart.
        const int drawn = Common::JRandom::SelectNumberInRange(1, Chapters);
        JUser::Instance->SetWarningAreaRandomSeed(seed);
        page->InitRandomWarningArea();
        const std::vector<int> expected = drawn <= 2 ? std::vector{drawn} : std::vector<int>{};
        EXPECT_EQ(page->SelectedWarningArea, expected) << seed;
        (expected.empty() ? sawNone : sawArea) = true;
    }
    // Guards the loop itself: across the forty seeds both outcomes must have come up, or one of
    // the two branches would have gone unchecked.
    EXPECT_TRUE(sawArea && sawNone);

    JUser::Instance->SetWarningAreaRandomSeed(1);
    Random::InitState(1);
    const int drawn = Common::JRandom::SelectNumberInRange(1, Chapters);
    // Marks every boss listed for the drawn chapter as fought today, which leaves the danger area
    // nothing to offer, so the new draw has to come out empty.
    Bosses().TodayPlayWarningBossIds = page->ListBossIds.GetOr(drawn);
    page->InitRandomWarningArea();
    EXPECT_TRUE(page->SelectedWarningArea.empty());
}

// The server decides from the same seed whether an elite battle is a danger fight: over the game's own panels the
// page's danger area is always the panel that the server draws.
TEST_F(BossPagesTest, ThePagesDangerAreaIsThePanelThatTheServerDraws) {
    JUser::Instance->MaxStage_Inferno = 1;
    const int panels = Tables::Get("bossbattle").Count();
    // The server draws among the table's rows and the page among its tabs. The same seed gives
    // both the same panel only while the two counts are equal, so a table with more or fewer rows
    // has to stop the test here.
    ASSERT_EQ(panels, Chapters);
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    std::set<int> drawn;
    // Small neighbouring seeds, larger ones and the largest 32-bit value, so that a seed cut short
    // or overflowing on one side would show up as a different panel.
    for (const int seed : {1, 2, 3, 7, 42, 1'000, 65'535, 1'234'567, INT32_MAX}) {
        JUser::Instance->SetWarningAreaRandomSeed(seed);
        page->InitRandomWarningArea();
        EXPECT_EQ(page->SelectedWarningArea, std::vector{BossRules::WarningAreaPanel(seed, panels)}) << seed;
        drawn.insert(At(page->SelectedWarningArea, 0));
    }
    // At least four different panels must come up in the nine draws, so a page and a server that
    // both returned a constant would not pass.
    EXPECT_GT(drawn.size(), 3u);
}

TEST_F(BossPagesTest, ADangerBossFoughtTodayGivesAnOrdinaryFight) {
    JUser::Instance->MaxStage_Inferno = 1;
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    ASSERT_FALSE(page->SelectedWarningArea.empty());
    // The area counts from 1, as do the keys of ListBossIds, while the toggles and CurBossTableIdx
    // count from 0. For area 4 the tab is ToggleChapters[3], the bosses are ListBossIds.at(4) and
    // the record ends up with table index 3.
    const int area = page->SelectedWarningArea[0];
    page->ToggleChapters[area - 1]->SetIsOn(true);
    RunFrames();
    const std::vector<std::string> bosses = page->ListBossIds.at(area);
    Bosses().TodayPlayWarningBossIds = {bosses[0]};
    // The list of fought bosses was changed behind the page's back, so the icons have to be drawn
    // again before their warning marks can be read.
    page->RefreshItemList(area, page->Content);
    EXPECT_FALSE(page->BossBattleIcons[0]->ObjWarning->IsActiveSelf());
    if (Count(bosses) > 1) EXPECT_TRUE(page->BossBattleIcons[1]->ObjWarning->IsActiveSelf());

    page->BossBattleIcons[0]->ButtonBossInfo->OnClick();
    page->ButtonStart->OnClick();
    // The chapter is still the danger area, but the chosen boss was already fought there today, so
    // the start must not be recorded as a danger fight.
    EXPECT_FALSE(Bosses().IsWarningArea);
    EXPECT_EQ(Bosses().CurBossTableIdx, area - 1);
    EXPECT_EQ(UI_PageBossElite::WarningRefreshPrice(0), 200);
    EXPECT_EQ(UI_PageBossElite::WarningRefreshPrice(2), 600);
}

TEST_F(BossPagesTest, AFightInTheDangerAreaWaitsForItsWarningWithTheBackKeyLocked) {
    JUser::Instance->MaxStage_Inferno = 1;
    const Ref<UI_PageBossElite> page = Open<UI_PageBossElite>("elite", BossMode::elite);
    ASSERT_FALSE(page->SelectedWarningArea.empty());
    const int area = page->SelectedWarningArea[0];
    page->ToggleChapters[area - 1]->SetIsOn(true);
    RunFrames();
    page->BossBattleIcons[0]->ButtonBossInfo->OnClick();
    // The request is made to fail so that its error popup shows when it was sent: the popup is
    // missing half a second after the press, while the warning plays, and present once the warning
    // is over. The failure also has to release the back key that the warning had locked.
    Local->Courier.Fail("boss_start");
    page->ButtonStart->OnClick();
    EXPECT_TRUE(Bosses().IsWarningArea);
    RunSeconds(0.5f);
    EXPECT_TRUE(JHardwareKeyListener::Instance->IsLocked);
    EXPECT_FALSE(JPopupMgr::Instance->Popups.contains("net_result_error"));
    RunSeconds(2);
    Settle();
    EXPECT_FALSE(JHardwareKeyListener::Instance->IsLocked);
    EXPECT_TRUE(JPopupMgr::Instance->Popups.contains("net_result_error"));
}

TEST_F(BossPagesTest, TheDoubleStartSendsBothBossesAfterSevenSeconds) {
    const Ref<UI_PageBossDouble> page = Open<UI_PageBossDouble>("double", BossMode::double_mode);
    page->StartButton->OnClick();
    EXPECT_TRUE(JHardwareKeyListener::Instance->IsLocked);
    EXPECT_FALSE(page->StartButton->Interactable);
    // Both portraits turn black while they spin, and each turns white once its boss is fixed.
    RunFrames(2);
    EXPECT_EQ(page->ImageBoss_1->Color, Color(0, 0, 0, 1));
    EXPECT_EQ(page->ImageBoss_2->Color, Color(0, 0, 0, 1));
    // The waits add up from the press: the first boss is fixed by about 3.1 seconds and the second
    // by about 5.5, when the record is still empty, and by about 7.1 both ids have been written in
    // the order of the portraits.
    RunSeconds(3.1f);
    EXPECT_TRUE(page->IsBossSelected_1);
    EXPECT_FALSE(page->IsBossSelected_2);
    EXPECT_EQ(page->ImageBoss_1->Color, Color::White);
    EXPECT_EQ(page->ImageBoss_2->Color, Color(0, 0, 0, 1));
    RunSeconds(2.4f);
    EXPECT_TRUE(page->IsBossSelected_2);
    EXPECT_TRUE(Bosses().BossIds.empty());
    RunSeconds(1.6f);
    EXPECT_EQ(Bosses().BossIds, (std::vector{page->BossEid_1, page->BossEid_2}));
    // Each side draws from a list of its own, so the two bosses are checked against different
    // lists.
    EXPECT_TRUE(Contains(page->ListFirstBossEids, page->BossEid_1));
    EXPECT_TRUE(Contains(page->ListSecondBossEids, page->BossEid_2));
}

// A failed start must not leave the page locked in its starting state.
TEST_F(BossPagesTest, AFailedDoubleStartLeavesThePageAsItWas) {
    const Ref<UI_PageBossDouble> page = Open<UI_PageBossDouble>("double", BossMode::double_mode);
    Local->Courier.Fail("boss_start");
    page->StartButton->OnClick();
    // Longer than the seven seconds that the start takes, so the failing request has gone out by
    // now.
    RunSeconds(7.5f);
    Settle();
    const Ref<JPopup> error = JPopupMgr::Instance->GetPopup("net_result_error");
    ASSERT_TRUE(error);
    // The page stays in its starting state while the error is open; pressing OK is what puts it
    // back. Both picks are then dropped, the back key and the buttons work again, and no entry has
    // been used up.
    EXPECT_TRUE(page->IsStarting);
    error->ButtonOk->OnClick();
    Settle();
    EXPECT_FALSE(page->IsStarting || page->IsBossSelected_1 || page->IsBossSelected_2);
    EXPECT_FALSE(JHardwareKeyListener::Instance->IsLocked);
    EXPECT_TRUE(page->ButtonClose->Interactable);
    EXPECT_TRUE(page->StartButton->Interactable);
    EXPECT_EQ(JUser::Instance->StaminaDoubleBoss, JUser::MaxStaminaDoubleBoss);
}

TEST_F(BossPagesTest, AnEmptyDoublePoolDisablesTheStartUntilAnEntryComes) {
    JUser& user = *JUser::Instance;
    const Ref<UI_PageBossDouble> page = Open<UI_PageBossDouble>("double", BossMode::double_mode);
    user.StaminaDoubleBoss = 0;
    user.StaminaDoubleBossUsedAt = JServerTime::Instance->Now();
    page->RefreshPanel();
    RunFrames();
    EXPECT_FALSE(page->StartButton->Interactable);
    // Only the part before the clock is compared, since the countdown keeps running while the test
    // does.
    EXPECT_NE(page->TextRemain->GetText().find("Entries left : 0 ("), std::string::npos);
    // No refresh is called this time: the page has to notice the new entry on its own within a
    // frame.
    user.StaminaDoubleBoss = 1;
    RunFrames();
    EXPECT_TRUE(page->StartButton->Interactable);
}

TEST_F(BossPagesTest, TheWorldBossRerollPriceRisesToItsCap) {
    // These prices equal 2,000 times one more than the square of the resets: 2 resets give 2,000 x
    // 5 = 10,000 and 14 give 2,000 x 197 = 394,000. From 15 resets on, the price stays at 452,000.
    const std::pair<int, int> cases[] = {{0, 2000},     {1, 4000},     {2, 10'000},   {3, 20'000},  {5, 52'000},
                                         {10, 202'000}, {14, 394'000}, {15, 452'000}, {20, 452'000}};
    for (const auto& [resets, price] : cases)
        EXPECT_EQ(UI_PageBossWorld::BonusOptionPrice(resets), price) << resets;
    EXPECT_EQ(UI_PageBossWorld::BossMaxHp(10'000, 1), 150'000);
    // Level 3 has 1.44 times the health of level 1, which equals two rises of a fifth: 150,000,
    // 180,000, 216,000.
    EXPECT_EQ(UI_PageBossWorld::BossMaxHp(10'000, 3), 216'000);
}

TEST_F(BossPagesTest, WorldBonusesFollowTheSeedAndClosedSlotsDoNotCount) {
    BossBattleData& bosses = Bosses();
    bosses.SetWorldBossOptionRandomSeed(12345);
    bosses.WorldBossOptionResetCount = 2;
    // Of the four bonus slots, the two with an opening time are the third and the fourth. Zero
    // leaves the third closed, and a time ten minutes ahead keeps the fourth open until then.
    bosses.WorldBossOptionSlotOpenedAt_1 = 0;
    bosses.WorldBossOptionSlotOpenedAt_2 = JServerTime::Instance->Now() + 10 * 60'000;
    const Ref<UI_PageBossWorld> page = Open<UI_PageBossWorld>("world", BossMode::world);

    Random::InitState(12345);
    WorldBossData ninth;
    // Two resets match the ninth roll from the seed, and three resets below match the thirteenth,
    // so each reset moves four rolls on from the first. Only the last roll counts; the earlier
    // ones are made to advance the generator.
    for (int roll = 0; roll < 9; ++roll)
        ninth = page->OnRandomForFixed();
    EXPECT_EQ(bosses.WorldBossBonusOptions.optionIDs, ninth.optionIDs);
    EXPECT_EQ(bosses.WorldBossBonusOptions.optionFixeds, ninth.optionFixeds);
    // All four bonuses are rolled and kept, but those in effect leave out the closed third slot:
    // indexes 0, 1 and 3.
    EXPECT_EQ(bosses.CurWorldBossBonusOptions.optionIDs,
              (std::vector{ninth.optionIDs[0], ninth.optionIDs[1], ninth.optionIDs[3]}));
    EXPECT_TRUE(page->OptionLockList[2]->IsActiveSelf());
    EXPECT_EQ(page->TextOptionNames[2]->GetText(), "Tap to open another bonus");
    // A closed slot can be tapped to open it, while the slot that is already open cannot be tapped
    // until its time has run out.
    EXPECT_TRUE(page->ListButtonOption[2]->Interactable);
    EXPECT_FALSE(page->ListButtonOption[3]->Interactable);
    // Opening the page took half a second of the ten minutes, so nine full minutes are left. The
    // seconds are cut off because they depend on the exact frame.
    EXPECT_EQ(page->TextOptionRemainTimes[3]->GetText().substr(0, 5), "00:09");

    bosses.WorldBossOptionResetCount = 3;
    page->SetBonusOptionForFixed();
    Random::InitState(12345);
    WorldBossData thirteenth;
    for (int roll = 0; roll < 13; ++roll)
        thirteenth = page->OnRandomForFixed();
    EXPECT_EQ(bosses.WorldBossBonusOptions.optionIDs, thirteenth.optionIDs);
}

TEST_F(BossPagesTest, AFreshWorldBossShowsItsFullHealth) {
    // No remaining health together with level 1 stands for a boss nobody has hit yet, so the page
    // has to show full health and not an empty bar.
    Bosses().WorldBossRemainHp = 0;
    Bosses().WorldBossLevel = 1;
    Bosses().WorldAttr = 0;
    const Ref<UI_PageBossWorld> page = Open<UI_PageBossWorld>("world", BossMode::world);
    EXPECT_EQ(page->TextBosHp->GetText(), "300000/300000");
    EXPECT_THAT(page->TextBossName->GetText(), testing::StartsWith("Level 1. "));
    EXPECT_EQ(page->TextCurRank->GetText(), OrvikTrans::Str("{0}위", "-"));
    Bosses().WorldRank = 1234;
    Bosses().WorldTotal = 5000;
    page->InitTransText();
    // The share is the rank over the number of players: 1234 / 5000 = 24.68%. Without a rank the
    // line shows a dash instead.
    EXPECT_EQ(page->TextCurRank->GetText(), "#1234 (~24.68%)");
    EXPECT_TRUE(page->ImageBossAttrObjs[0]->IsActiveSelf());
    EXPECT_FALSE(page->ImageBossAttrObjs[1]->IsActiveSelf());
}

TEST_F(BossPagesTest, ARewardOfLastSeasonOpensTheRankingByItself) {
    // A rank left over from last season is enough: the page opens the ranking while it comes up,
    // without a press.
    Bosses().WorldRankLast = 2;
    Open<UI_PageBossWorld>("world", BossMode::world);
    EXPECT_TRUE(UI_PopupWorldBossRanking::Instance);
}

TEST_F(BossPagesTest, TheMiracleDrawsOneOfSixHoundsAndStartsWhileStartsAreLeft) {
    const Ref<UI_PageBossMiracle> page = Open<UI_PageBossMiracle>("miracle", BossMode::miracle);
    ASSERT_EQ(Count(Bosses().BossIds), 1);
    const int hound = std::stoi(Bosses().BossIds[0]);
    EXPECT_TRUE(hound >= 1 && hound <= UI_PageBossMiracle::BossKinds);
    // The figure on the page has to be the hound in the record: id 3, for instance, needs the
    // object 38003.
    EXPECT_EQ(page->CurBoss->Object().Name, "3800" + Bosses().BossIds[0]);

    // The last two days are the rush, when wings buy a start.
    LimitedEventData& events = *LimitedEventData::Instance;
    events.Enabled[LimitedEvent::miracle_dungeon] = true;
    events.ValueKeys[LimitedEvent::miracle_dungeon] = {"miracle_starts", "2"};
    struct Case {
        int starts;
        bool isRush;
        int stamina;
        bool canStart, showsCost;
    };
    // Starts left, rush, wings held, then whether a start is possible and whether its cost is
    // shown. With no starts left in the rush the cost appears, 9 wings fall short and 10 are
    // enough; outside the rush even 100 wings buy nothing, and no cost is shown.
    const Case cases[] = {
        {3, true, 0, true, false}, {0, true, 9, false, true}, {0, true, 10, true, true}, {0, false, 100, false, false}};
    const int64_t now = JServerTime::Instance->Now();
    for (const Case& c : cases) {
        events.Values["miracle_starts"] = c.starts;
        events.EndAt[LimitedEvent::miracle_dungeon] = now + (c.isRush ? 1 : 5) * JServerTime::ONE_DAY;
        JUser::Instance->Stamina = c.stamina;
        // Each case begins with the button enabled, so that a case that disabled it does not
        // decide the next one.
        page->ButtonStart->Interactable = true;
        page->Init();
        EXPECT_EQ(page->ButtonStart->Interactable, c.canStart) << c.starts << " " << c.stamina;
        EXPECT_EQ(page->ObjStemina->IsActiveSelf(), c.showsCost) << c.starts << " " << c.stamina;
    }
}

// The miracle page draws its hound once, when it is first shown, and the lobby keeps the page while the player visits
// the other boss pages, which write their own bosses into the shared record. A start fights the hound on its page.
TEST_F(BossPagesTest, AMiracleStartFightsTheHoundItsPageShowsWhateverAnotherPageLeftInTheRecord) {
    StartMiracleEvent(3);
    const Ref<UI_PageBossMiracle> miracle = Open<UI_PageBossMiracle>("miracle", BossMode::miracle);
    const std::string hound = std::to_string(miracle->BossKind);
    const Ref<UI_PageBossElite> elite = Open<UI_PageBossElite>("elite", BossMode::elite);
    elite->BossBattleIcons[0]->ButtonBossInfo->OnClick();
    ASSERT_EQ(Bosses().BossIds, std::vector{elite->BossBattleIcons[0]->eid});

    // Opening the elite page also changed the mode, so it is set back to miracle. The boss id is
    // left as the elite page wrote it, since that is the leftover which the start has to replace.
    Bosses().CurBossMode = BossMode::miracle;
    miracle->ButtonStart->OnClick();
    EXPECT_EQ(Bosses().BossIds, std::vector{hound});
    // The hound's number ends the map's name as well, so hound 3 is fought on
    // Map/Chapter99/2999903.
    EXPECT_EQ(Bosses().GetMap(0), "Map/Chapter99/299990" + hound);
    Settle();
}

TEST_F(BossPagesTest, TheBossPagesOpenTheirHelpOnTheMainCanvas) {
    const std::pair<std::string_view, InfoIndex> pages[] = {{"elite", InfoIndex::BOSS_BATTLE},
                                                            {"world", InfoIndex::WORLD_BOSS}};
    for (const auto& [name, topic] : pages) {
        const Ref<UI_PageBossBattle> page = Open<UI_PageBossBattle>(name, BossMode::none);
        page->ButtonHelp->OnClick();
        RunFrames();
        const Ref<UI_LobbyInfo> help = UI_Root::Root->FindInChildren<UI_LobbyInfo>(Search::All);
        ASSERT_TRUE(help) << name;
        EXPECT_EQ(help->CurrentInfoIdx, topic) << name;
        // The help must hang under the main root and not under the front one, so both are
        // searched.
        EXPECT_FALSE(UI_RootFront::Root->FindInChildren<UI_LobbyInfo>(Search::All)) << name;
        // Page and help are destroyed at once, or the next round could find the help of the round
        // before and compare its topic.
        DestroyNow(help->Object());
        DestroyNow(page->Object());
    }
}

TEST_F(BossPagesTest, TheBackKeyLeavesATabForTheMainOneAndThenTheScreen) {
    const Ref<UI_BossBattle> host = Instantiate(Templates::Load<UI_BossBattle>("UI/Mode/boss_battle"), UI_Root::Root);
    host->Init();
    RunSeconds(0.5f);
    host->ObjPanelList[UI_BossBattle::Main]->GetComponent<UI_PageBossMain>()->ButtonStartElite->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::Elite);
    EXPECT_EQ(Bosses().CurBossMode, BossMode::elite);
    // The first press goes back to the main tab and resets the mode, so no later start runs under
    // the elite mode. Only the second press, made on the main tab, hides the screen.
    Tap(Key::Escape);
    RunFrames();
    EXPECT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::Main);
    EXPECT_EQ(Bosses().CurBossMode, BossMode::none);
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(host->Object().IsActiveSelf());
}

// The main tab locks the elite and the double battles by their own rules; the world button always takes a tap, and its
// lock stays as the template has it. While the double is locked its line says what opens it.
TEST_F(BossPagesTest, TheMainTabLocksEliteAndDoubleAndLeavesTheWorldToItsPage) {
    JUser::Instance->MaxStage_Hard = 0;
    const Ref<UI_BossBattle> host = Instantiate(Templates::Load<UI_BossBattle>("UI/Mode/boss_battle"), UI_Root::Root);
    host->Init();
    RunSeconds(0.5f);
    UI_PageBossMain& main = *host->ObjPanelList[UI_BossBattle::Main]->GetComponent<UI_PageBossMain>();
    EXPECT_FALSE(main.ButtonStartElite->Interactable);
    EXPECT_TRUE(main.EliteLockObj->IsActiveSelf());
    EXPECT_FALSE(main.ButtonStartDouble->Interactable);
    EXPECT_TRUE(main.DoubleLockObj->IsActiveSelf());
    EXPECT_EQ(main.TextDoubleUnlockNotice->GetText(), "Clear Hard chapter 3 to unlock");
    EXPECT_TRUE(main.ButtonStartWorld->Interactable);
    EXPECT_FALSE(main.WorldLockObj->IsActiveSelf());
    // The world button has no lock to respect even for a player without a hard chapter, so its tap
    // must open the world tab.
    main.ButtonStartWorld->OnClick();
    RunSeconds(0.5f);
    EXPECT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::World);
}

// The pages' own Korean texts and their figures in plain digits, with the world boss's score grouped.
TEST_F(BossPagesTest, ThePagesWriteTheirTextsAndFiguresAsTheyStand) {
    OrvikTrans::Init("ko", true);
    BossBattleData& bosses = Bosses();
    bosses.WorldBossRemainHp = 0;
    bosses.WorldBossLevel = 3;
    bosses.WorldAttr = 0;
    bosses.WorldRank = 1234;
    bosses.WorldTotal = 5000;
    bosses.WorldBossScore = 1'352'400;
    const Ref<UI_PageBossWorld> world = Open<UI_PageBossWorld>("world", BossMode::world);
    const Ref<UI_PageBossElite> elite = Open<UI_PageBossElite>("elite", BossMode::elite);
    constexpr int Material = 50001;
    // More than the label shows: an amount of 1,234,567 is written as 999999, the highest figure
    // it displays here, without grouping.
    CostumeData::Instance->CostumeResources[Material] = 1'234'567;
    elite->SetRewardIcon("cres", ToText(Material), 0);
    StartMiracleEvent(3);
    const Ref<UI_PageBossMiracle> miracle = Open<UI_PageBossMiracle>("miracle", BossMode::miracle);
    LimitedEventData& events = *LimitedEventData::Instance;
    events.Enabled[LimitedEvent::fight_boss] = true;
    events.StartAt[LimitedEvent::fight_boss] = JServerTime::Instance->Now();
    events.EndAt[LimitedEvent::fight_boss] = JServerTime::Instance->Now() + JServerTime::ONE_DAY;
    const Ref<UI_PageBossDouble> pair = Open<UI_PageBossDouble>("double", BossMode::double_mode);
    // The name is read from the table and translated as the page does it, so the check follows the
    // table's own wording.
    const std::string giant = OrvikTrans::ConvertStr(Tables::GetAsString("enemy", "60001", "t_name"));

    const std::pair<Ref<Text>, std::string> cases[] = {
        {pair->TextEventKillCount_1, "?/5"},
        {pair->TextEventKillCount_2, "?/5"},
        {world->TextBossName, "레벨3. " + giant},
        {world->TextBosHp, "432000/432000"},
        {world->TextCurRank, "1234위 (~24.68%)"},
        {world->TextCurScore, "1,352,400"},
        {elite->TextEarnableReward, "획득 가능 보상"},
        {elite->TextRewards[0], "999999"},
        {miracle->TextTransLeftNumber, "남은 시작 횟수: 3"},
    };
    for (const auto& [label, text] : cases)
        EXPECT_EQ(label->GetText(), text) << label->Object().Name;
    // The title is optional in the template and is compared only where it exists.
    if (elite->TextTransTitle) EXPECT_EQ(elite->TextTransTitle->GetText(), "엘리트");
    EXPECT_THAT(miracle->TextTransEventDate->GetText(), testing::StartsWith("던전 오픈 기간 : "));
}

// English keeps the blank before a label's colon where the pages set the colon themselves, and the world boss's name
// keeps the page's own format, whose English word for the level ends in the blank that English sets before the number.
TEST_F(BossPagesTest, TheLabelsKeepTheirSpacedColonInEnglish) {
    Bosses().WorldBossLevel = 3;
    Bosses().WorldAttr = 0;
    const Ref<UI_PageBossWorld> world = Open<UI_PageBossWorld>("world", BossMode::world);
    const std::string giant = OrvikTrans::ConvertStr(Tables::GetAsString("enemy", "60001", "t_name"));
    StartMiracleEvent(3);
    const Ref<UI_PageBossElite> elite = Open<UI_PageBossElite>("elite", BossMode::elite);
    const Ref<UI_PageBossMiracle> miracle = Open<UI_PageBossMiracle>("miracle", BossMode::miracle);
    // The blank before the colon depends on the label: the reward and date lines have it, the line
    // of starts left does not. The date line is cut after its first 15 characters, which are
    // exactly its label, because the dates follow.
    const std::pair<std::string, std::string> cases[] = {
        {elite->TextWarningTodayInfo->GetText(), "Today's special reward : "},
        {miracle->TextTransLeftNumber->GetText(), "Entries left: 3"},
        {miracle->TextTransEventDate->GetText().substr(0, 15), "Dungeon open : "},
        {world->TextBossName->GetText(), "Level 3. " + giant},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

// The world boss's page shows the notice of the moved settlement time in the same window as the infinite page: from
// 09:00 UTC on its first day to 04:59 UTC on its last, after which it is not due any more.
TEST_F(BossPagesTest, TheWorldPageShowsTheSettlementNoticeInTheInfinitePagesWindow) {
    const Ref<UI_PageBossWorld> page = Open<UI_PageBossWorld>("world", BossMode::world);
    struct Case {
        DateTime utc;
        bool shows, staysDue;
    };
    // The cases sit one minute apart on both sides of each edge. Before the window opens the
    // notice is hidden but stays due; once the window has closed, the page itself clears the
    // option.
    const Case cases[] = {{DateTime(2022, 5, 10, 8, 59), false, true},
                          {DateTime(2022, 5, 10, 9, 0), true, true},
                          {DateTime(2022, 5, 23, 4, 59), true, true},
                          {DateTime(2022, 5, 23, 5, 0), false, false}};
    for (const Case& c : cases) {
        // A reference to the live option, so that a change made by the page can be read straight
        // from it. It is set back to true for every case, since the last one clears it.
        bool& isDue = JOption::Instance->Option.IsFirstChangeCheckTime;
        isDue = true;
        Clock::Fix(c.utc.UnixMs());
        page->OpenRankingGetRewrad();
        const Ref<JPopup> notice = JPopupMgr::Instance->GetPopup("notify");
        EXPECT_EQ(bool(notice), c.shows) << c.utc.Hour() << ":" << c.utc.Minute();
        EXPECT_EQ(isDue, c.staysDue) << c.utc.Hour() << ":" << c.utc.Minute();
        // The notice is closed before the next case, or that case would find this popup and take
        // it for its own.
        if (notice) notice->ButtonOk->OnClick();
        RunSeconds(0.5f);
    }
}

} // namespace

// The boss battles' screen holds a copy of each boss page as a tab. Hidden with its screen, that copy is not the page
// that a card of Adventure shows: each card opens a page of its own over the lobby, and the screen's tabs are left as
// they were.
TEST_F(BossPagesTest, AdventureOpensBossPagesOfItsOwnBesideTheBossBattlesScreen) {
    const Ref<UI_BossBattle> host = UI_LobbyMain::Instance->OpenBossBattle();
    RunSeconds(0.5f);
    Tap(Key::Escape);
    RunSeconds(0.5f);
    // The screen is hidden but still exists with its tabs, which is the state in which a card
    // could wrongly pick up one of them.
    ASSERT_FALSE(host->Object().IsActiveSelf());

    const Ref<UI_PageModeSelect> select = UI_LobbyMain::Instance->OpenPageModeSelect();
    RunSeconds(0.5f);
    // Each card is paired with the tab of the same mode in the hidden screen, so that the page
    // which opens can be told apart from that tab.
    const std::pair<void (UI_PageModeSelect::*)(bool), int> cards[] = {
        {&UI_PageModeSelect::OpenElite, UI_BossBattle::Elite}, {&UI_PageModeSelect::OpenDouble, UI_BossBattle::Double}};
    for (const auto& [open, tab] : cards) {
        (*select.*open)(false);
        RunSeconds(0.5f);
        const Ref<UI_PageBossBattle> page = UI_Root::Root->FindInChildren<UI_PageBossBattle>();
        ASSERT_TRUE(page) << tab;
        // Hanging directly under the root shows that the page is not part of the boss battles'
        // screen; the tab there has to stay hidden as well.
        EXPECT_EQ(page->Object().Parent(), UI_Root::Root) << tab;
        EXPECT_NE(page, host->ObjPanelList[tab]) << tab;
        EXPECT_FALSE(host->ObjPanelList[tab]->Object().IsActiveSelf()) << tab;
        // Closing the page leads back to the card screen, which has to be showing still, and it
        // clears the way for the search that the next card makes.
        page->ButtonClose->OnClick();
        RunSeconds(0.5f);
        EXPECT_TRUE(select->IsShown()) << tab;
    }
}
