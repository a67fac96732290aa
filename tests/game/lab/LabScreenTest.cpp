/*
 * Opens the lab from the lobby, switches its tabs and compares labels, buttons and check marks
 * with the state of the account. The tests write that state straight into shared objects such as
 * JUser and PetData, mostly before the lab is opened, so that the page is built from it. Pages
 * hang under the lab's TransPagePos and are looked up there once their tab is on. Frames have to
 * run between an action and its check, and Settle stands where a level-up or a changed assistant
 * has to reach the user's data.
 */
#include "base/text/Format.h"
#include "engine/widgets/Widgets.h"
#include "game/LobbyAccountTest.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lab/UI_AutoReward.h"
#include "game/lab/UI_Lab.h"
#include "game/lab/UI_PageLab_Panels.h"
#include "game/lab/UI_PageLab_Smeltry.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"

#include <gtest/gtest.h>

namespace {

constexpr int Fox = 61001; // a fire pet, fit for the gold line

class LabScreen : public LobbyAccountTest {
protected:
    LabScreen() {
        // The call's answer carries the changed user, which JUser takes over through ApplyData.
        JUser::Instance->ApplyData(Call("refill_resources")["user"]);
        // The doubled braces are escapes for Format, so the text sent is {"puids": [61001], "lv":
        // 5}. The answer is not applied, which is why the next line enters the same pet, at the
        // same level, in the local PetData.
        Call("add_pet", Value::Parse(Format(R"({{"puids": [{0}], "lv": 5}})", Fox)));
        PetData::Instance->Pets[Fox] = MakeShared<Pet>(Pet{.puid = Fox, .grade = 1, .lv = 5});
    }

    // The tab counts from zero, while the lab's CurrentEventIndex counts from one: tab 1 gives 2.
    // Two frames pass before UI_Lab::Instance is used, and one more after the switch so that the
    // tab's page can be found.
    static UI_Lab& Open(int tab) {
        Lobby_EventViewHandler::Instance->OpenLab();
        RunFrames(2);
        UI_Lab& lab = *UI_Lab::Instance;
        lab.ToggleList.at(tab)->SetIsOn(true);
        RunFrames(1);
        return lab;
    }
    // The result of the search is dereferenced unchecked, so the smeltry's tab must be the one
    // showing. It searches anew at each call, because a page does not outlive a new showing of the
    // lab.
    static UI_PageLab_Smeltry& Smeltry() {
        return *UI_Lab::Instance->TransPagePos->FindInChildren<UI_PageLab_Smeltry>();
    }
};

TEST_F(LabScreen, AnAssistantShowsAtOnceAndReachesTheServerWhenThePageGoes) {
    UI_Lab& lab = Open(1);
    UI_PageLab_Smeltry& page = Smeltry();
    // The first line of the list is the gold one, kept under the key "1001" in the user's smeltry
    // tables.
    const Ref<ui_item_smeltry> gold = page.ItemSmeltryList[0];
    EXPECT_EQ(gold->TextUpgradeDesc->GetText(), OrvikTrans::Str("{0} / 분 → {1} / 분", 7, 8));

    gold->ButtonSelectAssistant->OnClick();
    RunFrames(1);
    const Ref<popup_Lab_Assistant_Select> picker = UI_RootFront::Root->FindInChildren<popup_Lab_Assistant_Select>();
    ASSERT_TRUE(picker);
    // The fox comes first and can be chosen; the fire pets not owned follow, greyed.
    const std::vector<Ref<UI_IconPet>> candidates = picker->Contents->FindAllInChildren<UI_IconPet>();
    ASSERT_GT(candidates.size(), 1u);
    EXPECT_EQ(candidates[0]->_id, ToText(Fox));
    EXPECT_TRUE(candidates[0]->ButtonClick->Interactable);
    for (size_t i = 1; i < candidates.size(); ++i)
        EXPECT_FALSE(candidates[i]->ButtonClick->Interactable) << candidates[i]->_id;

    candidates[0]->ButtonClick->OnClick();
    RunFrames(1);
    // The assistant adds its level to the base: 7 + 5 = 12 now and 8 + 5 = 13 after the next
    // level.
    EXPECT_EQ(gold->TextUpgradeDesc->GetText(),
              OrvikTrans::Str("{0}({1}+{2}) / 분 → {3}({4}+{5}) / 분", 12, 7, 5, 13, 8, 5));
    // So far the choice lives in the page alone; the user's table still lacks it, "0" being the
    // fallback for a missing entry. Turning to another tab is what hands it over, and Settle comes
    // before the second look.
    EXPECT_FALSE(JUser::Instance->SmeltryEquipPets.GetOr("1001", "0") == ToText(Fox));

    lab.ToggleList.at(2)->SetIsOn(true);
    Settle();
    EXPECT_EQ(JUser::Instance->SmeltryEquipPets.GetOr("1001", "0"), ToText(Fox));
}

// The rates read as plain integers, however large an assistant makes them, the base and the assistant's share bracketed
// straight after the total as in Korean, and the line's title keeps its blank.
TEST_F(LabScreen, TheRatesReadAsPlainIntegers) {
    // A level of 1500 takes the total past a thousand, where a grouping mark would show: 12 + 1500
    // must read 1512, not 1,512.
    PetData::Instance->Pets[Fox]->lv = 1500;
    JUser::Instance->SmeltryEquipPets["1001"] = ToText(Fox);
    // The stored level counts from zero: 5 is titled Lv. 6, gives a base rate of 7 + 5 = 12 and
    // costs 20 * 6 = 120 stones for the next level.
    JUser::Instance->SmeltryLvDic["1001"] = 5;
    Open(0);
    UI_AutoReward& income = *UI_Lab::Instance->TransPagePos->FindInChildren<UI_AutoReward>();
    // The text is copied here, so the comparison below does not depend on the income's page after
    // the tab has changed.
    const std::string perMinute = income.TextGoldUnit->GetText();
    UI_Lab::Instance->ToggleList.at(1)->SetIsOn(true);
    RunFrames(1);
    const Ref<ui_item_smeltry> gold = Smeltry().ItemSmeltryList[0];
    const std::pair<std::string, const char*> texts[] = {
        {perMinute, "1512 / min"},
        {gold->TextUpgradeDesc->GetText(), "1512(12+1500) / min → 1513(13+1500) / min"},
        {gold->TextStoneValue->GetText(), "120"},
        {gold->TextTitleTypeValue->GetText(), "Gold alchemy Lv. 6"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
}

// After a level-up the button is judged by the price just paid, not by the next one, which the line now shows in red:
// a tap then meets the shortage.
TEST_F(LabScreen, ALevelUpJudgesTheButtonByThePriceItPaid) {
    JUser::Instance->ApplyData(Call("set_user_data", Value::Parse(R"({"ulv": 40})"))["user"]);
    // Leaves the user exactly 50 stones, enough for the first price of 20 but not for 20 and then
    // 40.
    JUser::Instance->ApplyData(
        Call("refill_resources", Value::Parse(R"({"isallres": 0, "res_name": "mps", "resnum": 50})"))["user"]);
    Open(1);
    const Ref<ui_item_smeltry> gold = Smeltry().ItemSmeltryList[0];
    ASSERT_EQ(gold->TextStoneValue->GetText(), "20");
    EXPECT_TRUE(gold->ButtonUpgrade->Interactable);
    gold->ButtonUpgrade->OnClick();
    Settle();
    // 50 - 20 = 30 stones remain. That covers the 20 just paid but not the 40 now shown, so an
    // enabled button tells the two ways of judging apart.
    ASSERT_EQ(JUser::Instance->MagicPowerStone, 30);
    EXPECT_EQ(gold->TextStoneValue->GetText(), "40");
    EXPECT_TRUE(gold->ButtonUpgrade->Interactable);
}

TEST_F(LabScreen, ALineAtItsTopOffersNoLevel) {
    // At the stored level 20 there is no next rate, so the text has no arrow and gives 7 + 20 = 27
    // alone, and the price makes way for the label of the finished line.
    JUser::Instance->SmeltryLvDic["1001"] = 20;
    Open(1);
    const Ref<ui_item_smeltry> gold = Smeltry().ItemSmeltryList[0];
    EXPECT_TRUE(gold->TextMaxButton->Object().IsActive());
    EXPECT_EQ(gold->TextMaxButton->GetText(), OrvikTrans::Str("강화 완료"));
    EXPECT_FALSE(gold->TextStoneValue->Object().IsActive());
    EXPECT_FALSE(gold->ButtonUpgrade->Interactable);
    EXPECT_EQ(gold->TextUpgradeDesc->GetText(), OrvikTrans::Str("{0} / 분", 27));
}

TEST_F(LabScreen, TheIncomeWaitsFourHoursAndTheIntensiveResearchFollowsTheLevel) {
    JUser& user = *JUser::Instance;
    user.Level = 15; // the second bracket
    user.AutoRewardStoneIdx = 3;
    // Starting the wait at this very moment makes the countdown begin at its full four hours.
    // Times are in milliseconds, 3'600'000 to the hour.
    user.AutoRewardedAt = JServerTime::Instance->Now();
    user.AutoRewardedAdAt = 0;
    Open(0);
    UI_AutoReward& income = *UI_Lab::Instance->TransPagePos->FindInChildren<UI_AutoReward>();
    RunFrames(1);
    EXPECT_FALSE(income.ButtonTake->Interactable);
    // Counting down from four hours.
    const std::string left =
        JServerTime::GetTimeHoursMinutesSeconds(user.AutoRewardedAt + 4 * 3'600'000 - JServerTime::Instance->Now());
    // rfind with position 0 matches at the start only. Checking up to the tens of seconds leaves
    // room for the frames run since the wait began.
    EXPECT_EQ(left.rfind("03:59:5", 0), 0u) << left;
    EXPECT_EQ(income.TextTransTake->GetText(), left);
    EXPECT_EQ(income.TextTransTakeDouble->GetText(), left);

    // The research: twice the level's table, the stones spread from kind 3 on.
    std::vector<int> stones(5, 0);
    int gold = 0, exp = 0;
    for (const Ref<UI_IconItem>& icon : income.ContentsChance->FindAllInChildren<UI_IconItem>(Search::All)) {
        if (icon->IsGold) gold = int(icon->Value_1);
        if (icon->IsExp) exp = int(icon->Value_1);
        if (icon->IsStone) stones[icon->StoneIdx] = int(icon->Value_1);
    }
    EXPECT_EQ(gold, 5760);
    EXPECT_EQ(exp, 24);
    // Twelve stones over five kinds make two for each, and the two left over go to kinds 3 and 4,
    // counting on from AutoRewardStoneIdx.
    EXPECT_EQ(stones, (std::vector<int>{2, 2, 2, 3, 3}));

    // Moves the start back by four hours and one second, so that the wait is clearly over. Nothing
    // is refreshed by hand: the frames alone must bring the button and both texts up to date.
    user.AutoRewardedAt -= 4 * 3'600'000 + 1000;
    RunFrames(2);
    EXPECT_TRUE(income.ButtonTake->Interactable);
    EXPECT_EQ(income.TextTransTake->GetText(), OrvikTrans::Str("획득"));
    EXPECT_EQ(income.TextTransTakeDouble->GetText(), OrvikTrans::Str("보상 2배"));
}

// The income accrues for 48 hours at most, gold by the minute and the rest by the hour, and shows before it can be
// taken.
TEST_F(LabScreen, TheIncomeShowsWhatAccruedUpToFortyEightHours) {
    JUser& user = *JUser::Instance;
    // Sixty hours away are cut to 48, which gives 48 * 60 * 7 = 20160 gold and 48 of each other
    // kind. With 3 hours, 59 minutes and 30 seconds the half minute is dropped: 239 * 7 = 1673
    // gold, and 3 of the others for the whole hours. That is short of four hours, so it shows but
    // cannot be taken.
    const struct {
        int64_t Away;
        const char* Hours;
        int Minutes, Gold, EachOther;
        bool Ready;
    } cases[] = {
        {60 * 3'600'000LL, "48", 0, 48 * 60 * 7, 48, true},
        {(3 * 60 + 59) * 60'000LL + 30'000, "3", 59, 239 * 7, 3, false},
    };
    Open(0);
    UI_AutoReward& income = *UI_Lab::Instance->TransPagePos->FindInChildren<UI_AutoReward>();
    for (const auto& [away, hours, minutes, gold, eachOther, ready] : cases) {
        user.AutoRewardedAt = JServerTime::Instance->Now() - away;
        // The page is already open when the start time changes, so its amounts and its buttons are
        // brought up to date by hand.
        income.Refresh();
        income.RefreshButtonState(true, false);
        RunFrames(1);
        EXPECT_EQ(income.TextTransTimer->GetText(),
                  OrvikTrans::Str("{0} : {1} {2}", OrvikTrans::Str("연구 시간"), OrvikTrans::Str("{0}시간", hours),
                                  OrvikTrans::Str("{0}분", minutes)));
        std::vector<int> amounts;
        for (const Ref<UI_IconItem>& icon : income.Contents->FindAllInChildren<UI_IconItem>(Search::All))
            amounts.push_back(int(icon->Value_1));
        // The order counts too: gold comes first, then the three kinds paid by the hour.
        EXPECT_EQ(amounts, (std::vector<int>{gold, eachOther, eachOther, eachOther})) << hours;
        EXPECT_EQ(income.ButtonTake->Interactable, ready) << hours;
    }
}

TEST_F(LabScreen, TheTabsTitleTheirPagesAndEveryLaterTabIsTheDisassembly) {
    // The last two cases lie outside the named tabs: 4 is past them and -1 before them, and both
    // fall to the disassembly's title.
    const std::pair<int, const char*> titles[] = {{0, "연구 성과"}, {1, "연금술"},    {2, "장비 변환"},
                                                  {3, "장비 분해"}, {4, "장비 분해"}, {-1, "장비 분해"}};
    for (const auto& [tab, title] : titles)
        EXPECT_EQ(UI_Lab::GetTransTexts(tab), OrvikTrans::Str(title)) << tab;
}

// On the lab's page the income takes no back key of its own: with the intensive research's window open, the key
// closes the lab.
TEST_F(LabScreen, TheBackKeyClosesTheLabOverTheIncomesWindow) {
    UI_Lab& lab = Open(0);
    UI_AutoReward& income = *lab.TransPagePos->FindInChildren<UI_AutoReward>();
    // The window is switched on directly, without going through the button that would open it.
    income.ObjChance->SetActive(true);
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(lab.Object().IsActive());
}

TEST_F(LabScreen, AShowingRebuildsThePageOfTheLastTabAndTheSameTabRebuildsNothing) {
    UI_Lab& lab = Open(1);
    // The Ref turns false once its page is destroyed, which lets it tell a kept page from a
    // rebuilt one.
    const Ref<UI_PageLab_Smeltry> first = &Smeltry();
    // Turning the same tab off and on must leave the page standing, whereas closing and reopening
    // the lab below replaces it and keeps the tab.
    lab.ToggleList.at(1)->SetIsOn(false);
    lab.ToggleList.at(1)->SetIsOn(true);
    RunFrames(1);
    EXPECT_TRUE(first);
    EXPECT_EQ(lab.CurrentEventIndex, 2);

    lab.ButtonClose->OnClick();
    RunFrames(1);
    EXPECT_FALSE(lab.Object().IsActive());
    Lobby_EventViewHandler::Instance->OpenLab();
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(lab.TransPagePos->FindInChildren<UI_PageLab_Smeltry>());
    EXPECT_TRUE(lab.ToggleList.at(1)->IsOn());
}

TEST_F(LabScreen, TheFirstShowingAcknowledgesTheLabAndMarksTheTabsThatHaveSomethingNew) {
    JUser& user = *JUser::Instance;
    // The income is one minute short of its four hours, so the first tab must not be marked yet.
    user.AutoRewardedAt = JServerTime::Instance->Now() - 4 * 3'600'000 + 60'000;
    EXPECT_FALSE(user.CheckMenuNotification(MenuNotificationType::LAB));
    UI_Lab& lab = Open(0);
    EXPECT_TRUE(user.CheckMenuNotification(MenuNotificationType::LAB));
    EXPECT_FALSE(lab.ToggleCheckMarkList.at(0)->IsActive());
    EXPECT_TRUE(lab.ToggleCheckMarkList.at(1)->IsActive());
    EXPECT_TRUE(lab.ToggleCheckMarkList.at(2)->IsActive());
    EXPECT_FALSE(lab.ToggleCheckMarkList.at(3)->IsActive());
    for (int tab = 1; tab < 4; ++tab) {
        EXPECT_FALSE(lab.ToggleImageLockList.at(tab)->IsActive());
        EXPECT_TRUE(lab.ToggleList.at(tab)->Interactable);
    }

    // Taking off the missing minute completes the four hours and lights the first mark. Setting
    // LAB_SMELTER puts out the second, while the third stays lit because its own notice has not
    // been acknowledged.
    user.AutoRewardedAt -= 60'000;
    user.SetMenuNotification(MenuNotificationType::LAB_SMELTER);
    lab.RefreshCheckMark();
    EXPECT_TRUE(lab.ToggleCheckMarkList.at(0)->IsActive());
    EXPECT_FALSE(lab.ToggleCheckMarkList.at(1)->IsActive());
    EXPECT_TRUE(lab.ToggleCheckMarkList.at(2)->IsActive());
}

TEST_F(LabScreen, AskedForThePassivesItOpensOnTheThirdTab) {
    // The flag is a request for one opening: the lab goes to tab index 2 and clears it. The
    // fixture's Open would choose a tab itself and hide this, so the lab is opened directly.
    JDungeonData::Instance->IsPassiveSkillOpen = true;
    Lobby_EventViewHandler::Instance->OpenLab();
    RunFrames(2);
    UI_Lab& lab = *UI_Lab::Instance;
    EXPECT_EQ(lab.CurrentEventIndex, 3);
    EXPECT_TRUE(lab.ToggleList.at(2)->IsOn());
    EXPECT_TRUE(lab.TransPagePos->FindInChildren<UI_PageLab_Conversion>());
    EXPECT_FALSE(JDungeonData::Instance->IsPassiveSkillOpen);
}

} // namespace

// Each tab's page is loaded into the scene's store before it is made, so that opening every tab leaves no warning of a
// template that was not loaded beforehand.
TEST_F(LabScreen, EveryTabLoadsItsPageBeforeMakingIt) {
    UI_Lab& lab = Open(0);
    // Starts at 1 because Open has already shown tab 0.
    for (int tab = 1; tab < std::ssize(lab.ToggleList); ++tab) {
        lab.ToggleList.at(tab)->SetIsOn(true);
        RunFrames(1);
        EXPECT_TRUE(lab.TransPagePos->FindInChildren<UI_PageLab>(Search::All)) << "tab " << tab;
    }
    EXPECT_FALSE(Logged("do not preloaded"));
    EXPECT_FALSE(Logged("no preloaded res"));
}
