#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/events/pass/UI_IconPassReward.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/events/pass/UI_PageLumenPass.h"
#include "game/events/pass/UI_PagePassQuest.h"
#include "game/events/pass/UI_PagePassReward.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/PassQuests.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "services/local/LocalServices.h"

namespace {

using SeasonPassRules = AccountTest;

constexpr int KillMonsters = 80002; // a daily quest of 200 monsters

TEST_F(SeasonPassRules, TheLevelPastTheTracksEndReadsAsItsLastStepAndAPlus) {
    const int steps = int(LumenPassData::Instance->PremiumRewardValues.size());
    ASSERT_GT(steps, 0);
    EXPECT_EQ(UI_LumenPass::LevelText(0), "0");
    EXPECT_EQ(UI_LumenPass::LevelText(steps), std::to_string(steps));
    EXPECT_EQ(UI_LumenPass::LevelText(steps + 3), std::to_string(steps) + "+");
}

// Season quests 101 to 104 of the table: 1500 monsters, 15 bosses, 50 stages, 15 enchantments.
TEST_F(SeasonPassRules, TheSeasonListPutsUnclaimedQuestsFirstTheFinishedOnesOnTop) {
    LumenPassData& pass = *LumenPassData::Instance;
    pass.QuestIds = {101, 102, 103, 104};
    pass.QuestDelays = {0, 0, 0, 0};
    pass.QuestValues.clear();
    pass.QuestValues.Add("mcnt", 1500);
    pass.QuestValues.Add("pns", 50);
    pass.QuestValues.Add("ee", 15);
    pass.DoneQuestIds = {103};
    EXPECT_EQ(PassQuests::SeasonList(), (std::vector<int>{101, 104, 102, 103}));
    EXPECT_TRUE(PassQuests::HasTakable(false));
    pass.DoneQuestIds = {101, 103, 104};
    EXPECT_FALSE(PassQuests::HasTakable(false));
}

// A finished quest of a week still to come waits behind its countdown: it marks nothing and the take-all leaves it,
// since the server would refuse the whole claim for it.
TEST_F(SeasonPassRules, AFinishedQuestOfAWeekToComeIsNotTakableYet) {
    LumenPassData& pass = *LumenPassData::Instance;
    pass.StartAt = JServerTime::Instance->Now() - 2 * 24 * 3600'000LL;
    pass.QuestIds = {101, 102};
    pass.QuestDelays = {0, 7};
    pass.QuestValues.clear();
    pass.QuestValues.Add("mcnt", 1500);
    pass.QuestValues.Add("bcnt", 15);
    pass.DoneQuestIds = {};
    ASSERT_TRUE(pass.IsEnableToQuest(101));
    ASSERT_FALSE(pass.IsEnableToQuest(102));
    EXPECT_TRUE(PassQuests::HasTakable(false));
    pass.DoneQuestIds = {101};
    EXPECT_FALSE(PassQuests::HasTakable(false));
}

// The later dailies first, then the unclaimed by how far along they are and by id, the claimed last; a quest that waits
// on another shows only while that one is of the dailies' own range or done. Claim all looks no further than the
// second quest that cannot be taken.
TEST_F(SeasonPassRules, TheDailyListPutsTheLaterQuestsFirstAndTheClaimedLast) {
    SetTable("quest", "qid,category,type,value,condition_type,condition_value\n"
                      "90001,daily,pns,5,x,0\n90002,daily,mcnt,200,x,0\n90003,daily,bcnt,2,x,0\n"
                      "90004,daily,ee,4,x,0\n90005,daily,gcnt,1,quest_clear,91750\n"
                      "90006,daily,gcnt,1,quest_clear,92000\n90007,normal,pns,1,x,0\n99001,daily,box,1,x,0");
    JEventData& events = *JEventData::Instance;
    events.QuestsDaily.clear();
    events.QuestsDaily.Add("pns", 5);
    events.QuestsDaily.Add("mcnt", 100);
    events.QuestsDaily.Add("bcnt", 2);
    events.QuestsDaily.Add("ee", 2);
    events.DoneQuestsDaily = {90001};
    EXPECT_EQ(PassQuests::DailyList(), (std::vector<int>{99001, 90003, 90002, 90004, 90005, 90001}));
    EXPECT_TRUE(PassQuests::HasTakable(true));

    // Two later quests that cannot be taken hide a finished one behind them.
    SetTable("quest", "qid,category,type,value,condition_type,condition_value\n"
                      "90005,daily,gcnt,1,quest_clear,91750\n99001,daily,box,1,x,0\n99002,daily,hcnt,1,x,0");
    events.QuestsDaily.Add("gcnt", 1);
    ASSERT_TRUE(PassQuests::IsTakable(90005, true));
    EXPECT_EQ(PassQuests::DailyList(), (std::vector<int>{99001, 99002, 90005}));
    EXPECT_FALSE(PassQuests::HasTakable(true));
}

TEST_F(SeasonPassRules, RemainingTimesNeverReadLessThanAMinute) {
    constexpr int64_t Minute = 60'000, Hour = 60 * Minute, Day = 24 * Hour;
    EXPECT_EQ(UI_PagePassQuest::DailyRemainText(59'000), OrvikTrans::Str("{0}분 후 갱신", 1));
    EXPECT_EQ(UI_PagePassQuest::DailyRemainText(3 * Hour), OrvikTrans::Str("{0}시간 후 갱신", 3));
    EXPECT_EQ(UI_PagePassQuest::SeasonRemainText(-5 * Minute), OrvikTrans::Str("{0}분 남음", 1));
    EXPECT_EQ(UI_PagePassQuest::SeasonRemainText(2 * Day + Hour), OrvikTrans::Str("{0}일 남음", 2, 1));
    EXPECT_EQ(UI_PagePassReward::RemainText(90'000), OrvikTrans::Str("{0}분 남음", 1));
    EXPECT_EQ(UI_PagePassReward::RemainText(30 * Minute), OrvikTrans::Str("{0}분 남음", 30));
    EXPECT_EQ(UI_PagePassReward::RemainText(5 * Hour), OrvikTrans::Str("{0}시간 남음", 5));
}

// A tap where a tab was lands on that tab: the tab row stands still whichever of the count-down and "Claim all" a tab
// shows.
TEST_F(SeasonPassRules, TheTabsStandStillFromTabToTab) {
    EnterLobby();
    RunSeconds(2);
    const Ref<UI_LumenPass> screen = Instantiate(Templates::Load<UI_LumenPass>("UI/Pass/lumen_pass"), UI_Root::Root);
    RunFrames(3);
    ASSERT_EQ(screen->ToggleList.size(), 3u);
    std::vector<Vec3> first;
    for (int tab : {0, 1, 2, 0}) {
        screen->ToggleList[tab]->SetIsOn(true);
        RunFrames(2);
        std::vector<Vec3> places;
        for (const Ref<Toggle>& toggle : screen->ToggleList)
            places.push_back(toggle->Object().Position());
        if (first.empty()) first = places;
        EXPECT_EQ(places, first) << "tab " << tab;
    }
}

// A grey "Claim all" says why beside it, on either quest tab; a lit one needs no word. The daily reset stands beside
// it on the daily tab only, whatever the season's tab last wrote.
TEST_F(SeasonPassRules, AGreyClaimAllSaysWhyAndTheDailyTabNamesItsReset) {
    EnterLobby();
    RunSeconds(2);
    LumenPassData& pass = *LumenPassData::Instance;
    pass.StartAt = JServerTime::Instance->Now() - 2 * 24 * 3600'000LL;
    pass.QuestIds = {101, 102};
    pass.QuestDelays = {0, 0};
    pass.DoneQuestIds = {};
    const Ref<UI_LumenPass> screen = Instantiate(Templates::Load<UI_LumenPass>("UI/Pass/lumen_pass"), UI_Root::Root);
    RunFrames(3);
    const std::string nothing = OrvikTrans::Str("아직 받을 보상이 없습니다.");
    bool sawLit = false;
    for (const int monsters : {0, 1500}) {
        pass.QuestValues.clear();
        pass.QuestValues.Add("mcnt", monsters);
        for (const int tab : {0, 1}) {
            screen->ToggleList[1 - tab]->SetIsOn(true);
            RunFrames(2);
            screen->ToggleList[tab]->SetIsOn(true);
            RunFrames(2);
            const bool lit = screen->ButtonAllReceipt->Interactable;
            sawLit = sawLit || lit;
            SCOPED_TRACE(Format("tab {0}, {1} monsters", tab, monsters));
            const Ref<UI_PagePassQuest> page = screen->Object().FindInChildren<UI_PagePassQuest>(Search::All);
            ASSERT_TRUE(page && page->TextNothingToClaim);
            EXPECT_EQ(page->TextNothingToClaim->Object().IsActive(), !lit);
            if (!lit) EXPECT_EQ(page->TextNothingToClaim->GetText(), nothing);
            EXPECT_EQ(screen->TextTransDailyRemain->Object().IsActive(), tab == 0);
            EXPECT_EQ(screen->TextTransDailyRemain->GetText(),
                      UI_PagePassQuest::DailyRemainText(JServerTime::Instance->GetRemainToTomorrow()));
        }
    }
    EXPECT_TRUE(sawLit) << "a finished season quest lights Claim all";
}

// A purchase reward above the costume mark is a costume of the season, the mark itself a choice ticket; a pass already
// owned shows its button closed.
TEST_F(SeasonPassRules, TheScreenNamesThePurchaseRewardByItsValueAndClosesAnOwnedPassesButton) {
    EnterLobby();
    RunSeconds(2);
    LumenPassData& pass = *LumenPassData::Instance;
    pass.IsPremium = true;
    for (const auto& [value, title, name] : std::vector<std::tuple<int, const char*, const char*>>{
             {LumenPassData::DistingNumCostumeSelect, "특별 보상", "코스튬 선택권"},
             {LumenPassData::DistingNumCostumeSelect + 1, "시즌 특별 보상", "한정 코스튬"}}) {
        pass.LumenPassCashRewardsValues = {value};
        const Ref<UI_LumenPass> screen =
            Instantiate(Templates::Load<UI_LumenPass>("UI/Pass/lumen_pass"), UI_Root::Root);
        RunFrames(3);
        EXPECT_EQ(screen->TextLimitedProductTitle->GetText(), OrvikTrans::Str(title)) << value;
        EXPECT_EQ(screen->TextLimitedProductName->GetText(), OrvikTrans::Str(name)) << value;
        int buttons = 0;
        for (const Ref<UI_PageLumenPass>& page : screen->Object().FindAllInChildren<UI_PageLumenPass>()) {
            if (!page->ButtonBuyPass) continue;
            ++buttons;
            EXPECT_FALSE(page->ButtonBuyPass->Interactable);
            EXPECT_EQ(page->TextTransButtonBuyPass->GetText(), OrvikTrans::Str("구매 완료"));
            EXPECT_EQ(page->ImageButtonBuyPass->GetSprite(), page->SpriteButtonLumenPass[1]);
        }
        EXPECT_GT(buttons, 0);
        DestroyNow(screen->Object());
    }
}

// The repeat reward past the track's end counts the steps of experience not yet turned into it: white while some wait,
// grey and covered once none does, and refused while a step of the track is still to be taken.
TEST_F(SeasonPassRules, TheRepeatRewardCountsTheStepsPastTheTrack) {
    EnterLobby();
    RunSeconds(2);
    LumenPassData& pass = *LumenPassData::Instance;
    const int steps = int(pass.RewardTypes.size()) - 1;
    ASSERT_GT(steps, 1);
    ASSERT_GT(pass.ExpUnit, 0);
    pass.Exp = pass.ExpUnit * (steps + 2);
    const Ref<UI_LumenPass> screen = Instantiate(Templates::Load<UI_LumenPass>("UI/Pass/lumen_pass"), UI_Root::Root);
    RunFrames(3);
    screen->ToggleList[2]->SetIsOn(true);
    RunFrames(3);
    Ref<UI_IconPassRewardItem> repeat;
    for (const Ref<UI_IconPassRewardItem>& icon :
         screen->Object().FindAllInChildren<UI_IconPassRewardItem>(Search::All))
        if (icon->IsRepeatRewardItem) repeat = icon;
    ASSERT_TRUE(repeat && repeat->TextTransRepeatButton);
    const struct {
        int Taken;
        const char* Label;
        int Count;
        bool White, Allowed;
    } cases[] = {
        {steps - 1, "{0}개 수령", 2, true, false},
        {steps, "{0}개 수령", 2, true, true},
        {steps + 2, "수령", 0, false, true},
    };
    for (const auto& c : cases) {
        pass.RewardIdx = c.Taken;
        repeat->RefreshRewardIcon();
        SCOPED_TRACE(Format("{0} taken", c.Taken));
        EXPECT_EQ(repeat->RepeatCount(), c.Count);
        EXPECT_EQ(repeat->TextTransRepeatButton->GetText(),
                  c.Count > 0 ? OrvikTrans::Str(c.Label, c.Count) : OrvikTrans::Str(c.Label));
        EXPECT_EQ(repeat->TextTransRepeatButton->Color == Color(1, 1, 1, 1), c.White);
        EXPECT_EQ(repeat->ObjBlackBg->IsActiveSelf(), c.Count == 0);
        if (pass.RewardTypes[steps - 1] != "costume") EXPECT_EQ(repeat->IsRealEnableGetReward(), c.Allowed);
    }
}

// Claim all on the daily tab applies what the server granted: the player's gold and the pass's experience, and the
// quest reads as done.
TEST_F(SeasonPassRules, ClaimAllOnTheDailyTabAppliesTheGrant) {
    EnterLobby();
    RunSeconds(2);
    JEventData::Instance->ApplyData(Value::Parse(R"({"dquests": {"mcnt": 300}})"));
    const Ref<UI_LumenPass> screen = Instantiate(Templates::Load<UI_LumenPass>("UI/Pass/lumen_pass"), UI_Root::Root);
    RunFrames(3);
    screen->ToggleList[0]->SetIsOn(true);
    RunFrames(2);
    const Ref<UI_PagePassQuest> page = screen->Object().FindInChildren<UI_PagePassQuest>(Search::All);
    ASSERT_TRUE(page);
    ASSERT_TRUE(Contains(page->qids, KillMonsters));
    ScriptedServer server;
    server.TakeOver(*Local);
    const int gold = JUser::Instance->Gold, exp = LumenPassData::Instance->Exp;
    screen->ButtonAllReceipt->OnClick();
    ASSERT_EQ(server.Function, "done_all_quests");
    server.Answer(JNetResult::Success,
                  Value::Object({{"user", Value::Object({{"gold", gold + 5000}})},
                                 {"event", Value::Object({{"done_dquests", Value::Array({KillMonsters})}})},
                                 {"lumen_data", Value::Object({{"exp", exp + 10}})}}));
    Settle();
    EXPECT_EQ(JUser::Instance->Gold, gold + 5000);
    EXPECT_EQ(LumenPassData::Instance->Exp, exp + 10);
    EXPECT_TRUE(JEventData::Instance->IsDoneQuest(KillMonsters, true));
    EXPECT_FALSE(Contains(page->qids, KillMonsters));
}

} // namespace
