#include "base/data/Lists.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/skills/UI_SpecialSkillUpgrade.h"
#include "game/growth/skills/UI_SubSkill.h"
#include "game/growth/skills/UI_TotalSkills.h"
#include "game/lab/UI_PageLab_Potential.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"

#include <gtest/gtest.h>

namespace {

// Magma Rush (7102) is open at level 1; the Spirit Wolf (7114) at 15.
class SkillsScreenTest : public AccountTest {
protected:
    SkillsScreenTest() {
        EnterLobby();
        RunSeconds(2);
    }

    static UI_TotalSkills& Open() {
        JEventData::Instance->QuestCheck["skill_shoppackage_costume"] = true;
        UI_LobbyMain::Instance->ButtonSkill->OnClick();
        RunFrames(3);
        return *UI_TotalSkills::Instance;
    }

    static UI_SpecialSkillUpgrade& Special() { return *UI_SpecialSkillUpgrade::Instance; }

    // The special page's panel for a skill at a stored level, as the card opens it.
    static void ShowSpecial(const std::string& sid, int stored, int chapters, int level = 20) {
        JUser::Instance->Level = level;
        JUser::Instance->MaxStage_Normal = chapters;
        JSkillData::Instance->Levels[sid] = stored;
        Special().InitSkills();
        Special().ShowSkillInfo(true, sid, stored % 100 + 1);
        RunFrames(2);
    }

    static bool Shown(const Ref<SceneObject>& object) { return object->IsActive(); }
    static bool Shown(const Ref<Text>& text) { return text->Object().IsActive(); }
};

// In the tower (not its arcade board) the vampire's healing reads in tenths: the card's own description keeps two
// decimals for the first value, and a level redrawn later writes every value with one decimal.
TEST_F(SkillsScreenTest, TheVampiresTenthsKeepTwoDecimalsOnTheCardAndOneWhenItsLevelIsRedrawn) {
    BattleDataMgr::Instance->CurBattleType = BattleType::infinite;
    InfiniteData::Instance->IsArcadeMode = false;
    const Ref<UI_SkillIcon> card = Instantiate(Templates::Load<UI_SkillIcon>("UI/Skill/skill_card"), UI_Root::Root);
    const std::string desc = OrvikTrans::ConvertStr(Tables::GetAsString("skill", "7708", "t_desc"));
    const auto healing = [&](const char* value) { return Format(desc, value); };
    card->Init("7708", 1, false, false, false);
    card->ButtonDetail->OnClick();
    EXPECT_EQ(card->TextDetail->GetText(), healing("0.10"));
    struct Case {
        int Lv;
        const char* Shown;
    };
    for (const Case c : {Case{1, "0.1"}, Case{2, "0.1"}, Case{4, "0.2"}, Case{5, "0.2"}}) {
        card->Lv = c.Lv;
        card->RefreshLv();
        EXPECT_EQ(card->TextContents->GetText(), healing(c.Shown)) << c.Lv;
    }
    BattleDataMgr::Instance->CurBattleType = BattleType::dungeon;
}

TEST_F(SkillsScreenTest, TheSpecialPanelOffersALevelUpOrSaysWhatItWaitsFor) {
    Open();
    struct Case {
        const char* what;
        std::string sid;
        int stored, chapters, level;
        bool levelup, hint, traits;
        std::string message;
    };
    const Case cases[] = {
        {"a plain level", "7102", 0, 7, 20, true, false, true, ""},
        {"a trait level waits for the trait", "7102", 2, 7, 20, false, true, true, ""},
        {"the cap of five chapters", "7102", 6, 5, 20, false, false, false,
         OrvikTrans::Str("{0}챕터 클리어 후 추가 육성 가능", 5)},
        {"the limit shows no button", "7102", 11, 7, 20, false, false, true, ""},
        {"not open yet", "7114", 0, 7, 14, false, false, false, OrvikTrans::Str("Lv.{0} 달성 시 오픈", 15)},
    };
    for (const Case& c : cases) {
        ShowSpecial(c.sid, c.stored, c.chapters, c.level);
        UI_SpecialSkillUpgrade& page = Special();
        EXPECT_EQ(Shown(page.ObjButtonLevelup), c.levelup) << c.what;
        EXPECT_EQ(Shown(page.TextTransCustomSkillSelect), c.hint) << c.what;
        EXPECT_EQ(Shown(page.ObjCustomSkillInfo), c.traits) << c.what;
        EXPECT_EQ(Shown(page.TextMessage), !c.message.empty()) << c.what;
        if (!c.message.empty()) EXPECT_EQ(page.TextMessage->GetText(), c.message) << c.what;
    }
}

// The card's back shows the traits in the order they were taken: the hundreds digit first, the thousands second.
TEST_F(SkillsScreenTest, TheCardsBackShowsTheTraitsInTheOrderTheyWereTaken) {
    Open();
    UI_SkillIcon& card = *Special().InfoIcon;
    ShowSpecial("7102", 1206, 6);
    card.ButtonDetail->OnClick();
    ASSERT_TRUE(card.ObjCustom_1->IsActive());
    ASSERT_TRUE(card.ObjCustom_2->IsActive());
    EXPECT_EQ(card.ImageCustom_1->GetSprite(), UI_SpecialSkillUpgrade::GetSpecialSkillCustomSprite("7102", 2));
    EXPECT_EQ(card.ImageCustom_2->GetSprite(), UI_SpecialSkillUpgrade::GetSpecialSkillCustomSprite("7102", 1));
    card.ButtonSummary->OnClick();
    EXPECT_FALSE(card.ObjCustom_1->IsActive());

    // A skill without a trait keeps both places empty on its back.
    ShowSpecial("7102", 6, 6);
    card.ButtonDetail->OnClick();
    EXPECT_FALSE(card.ObjCustom_1->IsActive());
    EXPECT_FALSE(card.ObjCustom_2->IsActive());
}

TEST_F(SkillsScreenTest, ATraitIsPickedAtItsLevelAndTheServerStoresIt) {
    Open();
    Call("refill_resources", Value::Object({{"isallres", 1}}));
    Call("skill_levelup_full", Value::Parse(R"({"sids_sp": ["7102"], "max_lvs_sp": [2]})"));
    Call("set_chapter", Value::Parse(R"({"c1": 7})"));
    Call("set_user_data", Value::Parse(R"({"ulv": 20})"));
    const Value login = Call("login");
    JUser::Instance->ApplyData(login["user"]);
    JSkillData::Instance->ApplyData(login["skills"]);
    ShowSpecial("7102", 2, 7);
    UI_SpecialSkillUpgrade& page = Special();
    // Trait slots that are not at hand stay shut; at level 3 every slot can be picked.
    for (const Ref<Toggle>& toggle : page.ToggleList)
        EXPECT_TRUE(toggle->Interactable);
    page.ToggleList[2]->SetIsOn(true);
    EXPECT_EQ(page.SelectedIdx, 3);
    EXPECT_TRUE(Shown(page.ObjButtonLevelup));
    page.ButtonLevelup->OnClick();
    RunSeconds(5);
    EXPECT_EQ(JSkillData::Instance->GetLevel("7102", true), 303);
    EXPECT_EQ(JSkillData::Instance->GetHasCustomList("7102"), std::vector<int>{3});
    // After the animation the panel shows level 4, where the other slots wait for level 6 and the owned one is marked.
    EXPECT_TRUE(Shown(page.SelectMark[2]));
    EXPECT_FALSE(page.ToggleList[0]->Interactable);
    EXPECT_FALSE(Shown(UI_TotalSkills::Instance->TouchLockObj));
}

// The button shows the level-up's price in full: during the beginner quest that teaches it, the first level-up skips
// the gold check and the server waives the gold; afterwards the price is paid.
TEST_F(SkillsScreenTest, ALevelUpCostsTheGoldThatItsButtonShows) {
    Open();
    Call("refill_resources", Value::Object({{"isallres", 1}}));
    Call("set_chapter", Value::Parse(R"({"c1": 7})"));
    Call("set_user_data", Value::Parse(R"({"ulv": 20})"));
    for (const char* counter : {"br", "box", "ee"})
        Call("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", 9999}}));
    Call("done_quest", Value::Parse(R"({"qid": 99901, "equipment": {"eid": 40703, "grade": 1, "lv": 0}})"));
    for (const int qid : {99902, 99903, 99904})
        Call("done_quest", Value::Object({{"qid", qid}}));
    Call("done_quest", Value::Parse(R"({"qid": 99905, "equipment": {"eid": 40702, "grade": 1, "lv": 0}})"));
    Call("done_quest", Value::Object({{"qid", 99906}}));
    struct Case {
        const char* what;
        std::string shown;
        int64_t paid;
    };
    const Case cases[] = {{"the beginner quest's level-up", "10,000", 0}, {"the next one", "19,000", 19'000}};
    for (const Case& c : cases) {
        const Value login = Call("login");
        JUser::Instance->ApplyData(login["user"]);
        JEventData::Instance->ApplyData(login["events"]);
        JSkillData::Instance->ApplyData(login["skills"]);
        ShowSpecial("7102", JSkillData::Instance->GetLevel("7102", true), 7);
        UI_SpecialSkillUpgrade& page = Special();
        EXPECT_EQ(page.TextNeedGold->GetText(), c.shown) << c.what;
        const int64_t before = JUser::Instance->Gold;
        page.ButtonLevelup->OnClick();
        RunSeconds(5);
        EXPECT_EQ(before - JUser::Instance->Gold, c.paid) << c.what;
        for (const Ref<JPopup>& popup : Scenes::FindComponents<JPopup>())
            Destroy(popup->Object());
        RunFrames(2);
    }
}

// The pages write the points held as plain digits, a trait line as its title, " : " and its effect, and a trait that
// waits for its level as "Lv.", the level and the word for open.
TEST_F(SkillsScreenTest, ThePointsAndTraitLinesReadAsComposed) {
    JEventData::Instance->QuestCheck["lab"] = true;
    UI_TotalSkills& hub = Open();
    hub.OpenToggle();
    JUser::Instance->SkillPoint = 12'345;
    hub.ToggleSub->SetIsOn(true);
    RunFrames(2);
    UI_SubSkill::Instance->InitTransText();
    const std::string points = UI_SubSkill::Instance->TextSkillPoint->GetText();
    hub.ToggleSpecial->SetIsOn(true);
    RunFrames(2);
    ShowSpecial("7102", 0, 7);
    UI_SpecialSkillUpgrade& page = Special();
    hub.TogglePassive->SetIsOn(true);
    RunFrames(3);
    const Ref<UI_PageLab_Potential> tree = hub.ObjPassiveSkillGroup->FindInChildren<UI_PageLab_Potential>();
    ASSERT_TRUE(tree);
    tree->Refresh();
    const std::string trait = "<color=#DAA80A>" + UI_SpecialSkillUpgrade::GetSpecialSkillCustomTitle("7102", 1) +
                              "</color> : <color=#919191>" +
                              UI_SpecialSkillUpgrade::GetSpecialSkillCustomDesc("7102", 1) + "</color>";
    const std::pair<std::string, std::string> texts[] = {
        {points, "12345"},
        {tree->TextTransSkillPointValue->GetText(), "12345"},
        {page.TextCustomTitle.at(0)->GetText(), trait},
        {page.TextLockDesc.at(0)->GetText(), "Lv.3 open"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
}

// The level-up asks the prices of the next level, the reset names its free resets while any are left and then asks
// gems, red when they are short.
TEST_F(SkillsScreenTest, TheSpecialPanelsPricesFollowTheNextLevelAndTheFreeResets) {
    Open();
    JUser::Instance->Gold = 1'000'000;
    JUser::Instance->SkillStone = 100'000;
    const struct {
        int Stored;
        const char *Gold, *Stones;
    } levels[] = {{0, "10,000", "10"}, {5, "115,000", "2,160"}, {6, "216,000", "4,320"}};
    for (const auto& [stored, gold, stones] : levels) {
        ShowSpecial("7102", stored, 7);
        EXPECT_EQ(Special().TextNeedGold->GetText(), gold) << stored;
        EXPECT_EQ(Special().TextNeedStone->GetText(), stones) << stored;
    }

    UI_SpecialSkillUpgrade& page = Special();
    const struct {
        int FreeLeft, Gems;
        std::string Shown;
        bool Red, GemMark;
    } resets[] = {
        {3, 0, OrvikTrans::Str("무료 {0}회", 3), false, false},
        {0, 50, "100", true, true},
        {0, 500, "100", false, true},
    };
    for (const auto& [freeLeft, gems, shown, red, gemMark] : resets) {
        JSkillData::Instance->RemainFreeInitCount = freeLeft;
        JUser::Instance->Pcash = 0;
        JUser::Instance->Fcash = gems;
        page.RefreshInitButton("7102");
        EXPECT_EQ(page.TextNeedInitCash->GetText(), shown);
        EXPECT_EQ(page.TextNeedInitCash->Color == (Color{1, 0, 0, 1}), red) << shown;
        EXPECT_EQ(Shown(page.ObjButtonDia), gemMark) << shown;
    }
}

TEST_F(SkillsScreenTest, TheTraitButtonWhoseToggleChangedLastHasTheFocus) {
    Open();
    ShowSpecial("7102", 2, 7);
    UI_SpecialSkillUpgrade& page = Special();
    const auto focused = [&page] {
        std::vector<int> rows;
        for (int i = 0; i < int(page.FocusMarks.size()); ++i)
            if (Shown(page.FocusMarks[i])) rows.push_back(i);
        return rows;
    };
    ASSERT_EQ(page.FocusMarks.size(), 4u);
    page.ToggleList[1]->SetIsOn(true);
    EXPECT_EQ(focused(), std::vector<int>{1});
    page.ToggleList[3]->SetIsOn(true);
    EXPECT_EQ(focused(), std::vector<int>{3});
    EXPECT_EQ(page.FocusedTrait(), 3);
    // Switched off, a toggle still takes the focus, as every change of its value reaches the handler.
    page.ToggleList[3]->SetIsOn(false);
    EXPECT_EQ(focused(), std::vector<int>{3});
    EXPECT_TRUE(page.InfoIconNext);
    EXPECT_FALSE(Shown(page.InfoIconNext->Object()));
}

TEST_F(SkillsScreenTest, ThePassiveTabHoldsTheLaboratorysTreeOnceTheLabIsOpen) {
    JEventData::Instance->QuestCheck["lab"] = false;
    UI_TotalSkills& hub = Open();
    EXPECT_FALSE(hub.TogglePassive->Interactable);
    EXPECT_TRUE(Shown(hub.TogglePassiveLock));
    hub.Object().SetActive(false);
    RunFrames();

    JEventData::Instance->QuestCheck["lab"] = true;
    UI_LobbyMain::Instance->ButtonSkill->OnClick();
    RunFrames(3);
    hub.OpenToggle();
    ASSERT_TRUE(hub.TogglePassive->Interactable);
    EXPECT_FALSE(Shown(hub.TogglePassiveLock));
    hub.TogglePassive->SetIsOn(true);
    RunFrames(3);
    const Ref<UI_PageLab_Potential> tree = hub.ObjPassiveSkillGroup->FindInChildren<UI_PageLab_Potential>();
    ASSERT_TRUE(tree);
    EXPECT_TRUE(tree->Object().IsActive());
    EXPECT_FALSE(tree->iconDic.empty());
    EXPECT_FALSE(Shown(hub.ContentBoxObj));
    hub.ToggleSpecial->SetIsOn(true);
    EXPECT_FALSE(tree->Object().IsActive());
    EXPECT_TRUE(Shown(hub.ObjSpecialSkillGroup));
    // The guides' anchors point into the pages.
    EXPECT_TRUE(hub.ButtonSpecialLevelUp && hub.ButtonSpecialLevelUp->Object().IsWithin(*hub.ObjSpecialSkillGroup));
    EXPECT_TRUE(hub.ButtonSubLevelUp && hub.ButtonSubLevelUp->Object().IsWithin(*hub.ObjSubSkillGroup));
}

// The hub may close while a level-up plays: nothing stays locked, and the panel's back-key layer goes with it.
TEST_F(SkillsScreenTest, LeavingDuringALevelUpLeavesNothingLocked) {
    UI_TotalSkills& hub = Open();
    JHardwareKeyListener& keys = *JHardwareKeyListener::Instance;
    Special().Contents->FindInChildren<UI_SkillIcon>()->ButtonSkill->OnClick();
    RunFrames(2);
    ASSERT_TRUE(Contains(keys.Layers, std::string("ui_specialskillinfo")));
    Special().ShowLevelUpAnimation(Special().SelectedSid, 2);
    RunSeconds(0.5f);
    ASSERT_TRUE(keys.IsLocked);
    hub.ButtonClose->OnClick();
    RunSeconds(4);
    EXPECT_FALSE(keys.IsLocked);
    EXPECT_FALSE(Shown(hub.TouchLockObj));
    EXPECT_FALSE(Contains(keys.Layers, std::string("ui_specialskillinfo")));
}

// A sub skill's panel that is open when the hub closes takes its back-key layer with it, or the key would go on
// pressing the hidden panel's close button instead of reaching the lobby.
TEST_F(SkillsScreenTest, LeavingWithASubSkillOpenTakesItsBackKeyLayerAlong) {
    UI_TotalSkills& hub = Open();
    hub.ToggleSub->SetIsOn(true);
    RunFrames(2);
    JHardwareKeyListener& keys = *JHardwareKeyListener::Instance;
    UI_SubSkill::Instance->Contents->FindInChildren<UI_SkillIcon>()->ButtonSkill->OnClick();
    RunFrames(2);
    ASSERT_TRUE(Contains(keys.Layers, std::string("ui_subskillinfo")));
    hub.ButtonClose->OnClick();
    RunSeconds(1);
    EXPECT_FALSE(Contains(keys.Layers, std::string("ui_subskillinfo")));
}

// A draw costs one skill point, red without one whatever the gold, and the gold of the skills' levels together.
TEST_F(SkillsScreenTest, TheSubSkillDrawAsksOnePointAndItsGold) {
    UI_TotalSkills& hub = Open();
    hub.ToggleSub->SetIsOn(true);
    RunFrames(2);
    UI_SubSkill& page = *UI_SubSkill::Instance;
    const Color red{1, 0, 0}, white{1, 1, 1};
    const int price = JSkillData::Instance->GetLevelupPrice();
    const struct {
        int Points;
        int64_t Gold;
        Color PointColour, GoldColour;
    } cases[] = {{0, 100'000'000, red, white}, {3, 100'000'000, white, white}, {3, price - 1, white, red}};
    for (const auto& [points, gold, pointColour, goldColour] : cases) {
        JUser::Instance->SkillPoint = points;
        JUser::Instance->Gold = gold;
        page.RefreshStatus();
        EXPECT_EQ(page.TextNeedSkillPoint->GetText(), "SP 1");
        EXPECT_EQ(page.TextNeedSkillPoint->Color, pointColour) << points;
        EXPECT_EQ(page.TextNeedGold->Color, goldColour) << gold;
        EXPECT_EQ(page.TextSkillPoint->GetText(), std::to_string(points));
    }
}

TEST_F(SkillsScreenTest, TheDrawOffersUpToThreeDifferentSubSkills) {
    UI_TotalSkills& hub = Open();
    hub.ToggleSub->SetIsOn(true);
    RunFrames(2);
    JUser::Instance->Level = 1;
    UI_SubSkill& page = *UI_SubSkill::Instance;
    page.MakeSelectPopup();
    RunFrames(2);
    ASSERT_EQ(page.SkillIcons.size(), 3u);
    EXPECT_NE(page.SkillIcons[0]->Sid, page.SkillIcons[1]->Sid);
    EXPECT_NE(page.SkillIcons[1]->Sid, page.SkillIcons[2]->Sid);
    EXPECT_NE(page.SkillIcons[0]->Sid, page.SkillIcons[2]->Sid);
}

} // namespace
