#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/PlayerTest.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/player/profile/JUser.h"
#include "game/social/quests/UI_Quest.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconQuest.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class QuestWindowTest : public AccountTest {
protected:
    QuestWindowTest() {
        EnterLobby();
        RunSeconds(2);
        // 1 and 4 pay plain amounts, 2 a costume; 3 is not reached.
        SetTable("quest", "qid,category,type,value,t_desc,condition_type,condition_value,check_key,reward_type_1,"
                          "reward_value_1,reward_type_2,reward_value_2,sub_value\n"
                          "1,normal,a,5,x,x,0,x,gold,100,x,0,0\n"
                          "2,normal,a,1,x,x,0,x,cash,10,costume,8010101,0\n"
                          "3,normal,a,50,x,x,0,x,gold,100,x,0,0\n"
                          "4,normal,b,1,x,x,0,x,cash,5,x,0,0\n");
        JEventData::Instance->ApplyData(R"({"quests": {"a": 5, "b": 1}})"_json);
    }

    static Ref<UI_Quest> Open() {
        Lobby_EventViewHandler::Instance->Init();
        Lobby_EventViewHandler::Instance->ButtonQuest->OnClick();
        RunFrames(2);
        return Window();
    }
    static Ref<UI_Quest> Window() {
        for (const Ref<SceneObject>& child : UI_Root::Root->Children())
            if (const Ref<UI_Quest> quests = child->GetComponent<UI_Quest>()) return quests;
        ADD_FAILURE() << "no quest window";
        return nullptr;
    }
    static std::vector<int> Rows(const UI_Quest& quests) {
        std::vector<int> qids;
        for (const Ref<SceneObject>& row : quests.Contents->Children())
            qids.push_back(row->GetComponent<UI_IconQuest>()->Qid);
        return qids;
    }
};

TEST_F(QuestWindowTest, TakeAllTakesOnlyReachedQuestsThatPayPlainAmounts) {
    const Ref<UI_Quest> quests = Open();
    ASSERT_TRUE(quests);
    EXPECT_EQ(Rows(*quests), (std::vector{2, 1, 4, 3}));
    EXPECT_EQ(quests->qids, (std::vector{1, 4}));
    EXPECT_EQ(quests->qtypes, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(quests->ButtonAllReceipt->Interactable);
    EXPECT_EQ(quests->TextAllReceipt->Color, Color(1, 1, 1, 1));
    EXPECT_FALSE(quests->TextTransRemain->Object().IsActive());
    const Bounds placed = quests->ButtonAllReceipt->Object().Rect().WorldBounds();
    // The one tab cannot be switched off, yet it does not look out of use.
    EXPECT_FALSE(quests->ToggleQuest->Interactable);
    EXPECT_FALSE(quests->ToggleQuest->CurrentShading().Grey);
    EXPECT_EQ(quests->ToggleQuest->CurrentShading().Tint, quests->ToggleQuest->NormalColor);

    // With those taken, the costume's quest is left, which has to be taken alone: the button greys out and is out
    // of use.
    JEventData::Instance->ApplyData(R"({"done_quests": [1, 4]})"_json);
    quests->RefreshAllReceipt(false);
    EXPECT_TRUE(quests->qids.empty());
    EXPECT_FALSE(quests->ButtonAllReceipt->Interactable);
    EXPECT_EQ(quests->TextAllReceipt->Color, Color(0.5f, 0.5f, 0.5f, 1));
    // The button stays where it stood.
    RunFrames(1);
    EXPECT_EQ(quests->ButtonAllReceipt->Object().Rect().WorldBounds(), placed);

    // Fewer quests than rows: the rows are reused in order and the rest go.
    quests->Refresh(false);
    RunFrames(1);
    EXPECT_EQ(Rows(*quests), (std::vector{2, 3}));
}

// A floor to reach names its chapter and floor, and counts as one step, reached or not; a counted goal names its count
// in plain digits.
TEST_F(QuestWindowTest, AFloorQuestNamesItsChapterAndFloor) {
    SetTable("quest", "qid,category,type,value,t_desc,condition_type,condition_value,check_key,reward_type_1,"
                      "reward_value_1,reward_type_2,reward_value_2,sub_value\n"
                      "1,normal,br,1204,보통 {0}챕터 {1}층 클리어,x,0,x,gold,100,x,0,0\n"
                      "2,normal,ee,1500,장비 {0}회 강화하기,x,0,x,gold,100,x,0,0\n");
    JEventData::Instance->ApplyData(R"({"quests": {"br": 1203, "ee": 20}})"_json);
    const Ref<UI_Quest> quests = Open();
    ASSERT_TRUE(quests);
    using TitleAndCount = std::pair<std::string, std::string>;
    std::map<int, TitleAndCount> shown;
    for (const Ref<SceneObject>& child : quests->Contents->Children()) {
        const Ref<UI_IconQuest> row = child->GetComponent<UI_IconQuest>();
        shown[row->Qid] = {row->TextTitle->GetText(), row->TextValue->GetText()};
    }
    EXPECT_EQ(shown[1], TitleAndCount("Clear chapter 12, floor 4", "0/1"));
    EXPECT_EQ(shown[2], TitleAndCount("Enhance equipment: 1500", "20/1500"));
    EXPECT_EQ(Quests::GetQuestTitle(1), shown[1].first);
    EXPECT_EQ(Quests::GetQuestTitle(2), shown[2].first);
}

TEST_F(QuestWindowTest, ClosingHidesTheWindowAndTheNextOpeningShowsItAgainUpToDate) {
    const Ref<UI_Quest> quests = Open();
    ASSERT_TRUE(quests);
    quests->ButtonClose->OnClick();
    RunFrames(1);
    EXPECT_FALSE(quests->Object().IsActive());

    JEventData::Instance->ApplyData(R"({"done_quests": [1]})"_json);
    EXPECT_EQ(Open(), quests);
    EXPECT_TRUE(quests->Object().IsActive());
    RunFrames(1);
    EXPECT_EQ(Rows(*quests), (std::vector{2, 4, 3}));
    EXPECT_EQ(quests->qids, (std::vector{4}));
    int windows = 0;
    for (const Ref<SceneObject>& child : UI_Root::Root->Children())
        windows += child->GetComponent<UI_Quest>() != nullptr;
    EXPECT_EQ(windows, 1);
}

// The panel counts from the moment of the press: a change that lands before the reply is part of what it shows.
TEST_F(QuestWindowTest, TakeAllCountsTheRewardsFromThePress) {
    const Ref<UI_Quest> quests = Open();
    ASSERT_TRUE(quests);
    ScriptedServer server;
    server.TakeOver(*Local);
    const int gold = JUser::Instance->Gold;
    quests->ButtonAllReceipt->OnClick();
    ASSERT_EQ(server.Function, "done_all_quests");
    JUser::Instance->Gold = gold + 1000;
    server.Answer(JNetResult::Success, Value::Object({{"user", Value::Object({{"gold", gold + 100}})}}));
    Settle();
    const Ref<UI_PopupRewardPanel> panel = Scenes::FindComponent<UI_PopupRewardPanel>();
    ASSERT_TRUE(panel);
    std::vector<int> golds;
    for (const Ref<SceneObject>& slot : panel->ItemSlots)
        if (const Ref<UI_IconItem> icon = slot->FindInChildren<UI_IconItem>(Search::All); icon && icon->IsGold)
            golds.push_back(icon->Value_1);
    EXPECT_EQ(golds, (std::vector{JUser::Instance->Gold - gold}));
    EXPECT_EQ(JUser::Instance->Gold - gold, 100);
}

// A counter past its goal reads as it stands, beyond the goal; Claim all beside the lit Claim of a quest that pays an
// item stays grey and out of use.
TEST_F(QuestWindowTest, ClaimAllStaysGreyBesideAnItemsQuest) {
    JEventData::Instance->ApplyData(R"({"quests": {"a": 3, "b": 0}})"_json);
    const Ref<UI_Quest> quests = Open();
    ASSERT_TRUE(quests);
    for (const Ref<SceneObject>& child : quests->Contents->Children()) {
        const Ref<UI_IconQuest> row = child->GetComponent<UI_IconQuest>();
        if (row->Qid == 2) EXPECT_EQ(row->TextValue->GetText(), "3/1");
        if (row->Qid == 1) EXPECT_EQ(row->TextValue->GetText(), "3/5");
    }
    EXPECT_TRUE(quests->qids.empty());
    EXPECT_FALSE(quests->ButtonAllReceipt->Interactable);
}

// The normal tab's foot, the daily reset's countdown, stays hidden whether Claim all is grey or lit.
TEST_F(QuestWindowTest, TheNormalTabsFootStaysHidden) {
    const char* const progress[] = {R"({"quests": {"a": 3, "b": 0}})", R"({"quests": {"a": 0, "b": 0}})",
                                    R"({"quests": {"a": 5, "b": 1}})"};
    JEventData::Instance->ApplyData(Value::Parse(progress[0]));
    const Ref<UI_Quest> quests = Open();
    ASSERT_TRUE(quests);
    for (const char* values : progress) {
        JEventData::Instance->ApplyData(Value::Parse(values));
        quests->RefreshAllReceipt(false);
        EXPECT_FALSE(quests->TextTransRemain->Object().IsActiveSelf()) << values;
    }
    EXPECT_TRUE(quests->ButtonAllReceipt->Interactable);
}

} // namespace
