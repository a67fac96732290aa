#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/pointer/HitTest.h"
#include "game/AccountTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/equipment/UI_Equipment.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/events/pass/UI_PageLumenPass.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_Costume.h"
#include "game/growth/pets/UI_PetSetting.h"
#include "game/growth/skills/UI_TotalSkills.h"
#include "game/lab/UI_AutoReward.h"
#include "game/lab/UI_Lab.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Lobby.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/help/TutorialMgr.h"
#include "game/lobby/help/UI_TutorialSpeech.h"
#include "game/lobby/help/UI_UnlockContent.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/boss/UI_PageBossBattle.h"
#include "game/modes/boss/UI_PageBossMain.h"
#include "game/modes/chapter/UI_Chapter.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/BuyType.h"
#include "game/player/Loadouts.h"
#include "game/player/NewItemMarks.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/events/Quests.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_Shop.h"
#include "game/social/chat/UI_PopupChat.h"
#include "game/startup/SceneIntro.h"
#include "game/startup/SceneTitle2.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>

namespace {

class LobbyTest : public AccountTest {
protected:
    void Arrive() {
        EnterLobby();
        RunSeconds(2);
    }

    // The season pass's page opens its buy popup, which hands the ticket's buttons the lobby's costume choice.
    static void TapCostumeTicket() {
        constexpr int CostumeTicketButton = 16;                      // its slot in the template
        LumenPassData::Instance->LumenPassCashRewardsValues.clear(); // a season of a costume ticket, not of one costume
        LumenPassData::Instance->IsPremium = false;
        const Ref<UI_LumenPass> pass = Instantiate(Templates::Load<UI_LumenPass>("UI/Pass/lumen_pass"), UI_Root::Root);
        RunFrames(3);
        for (const Ref<UI_PageLumenPass>& page : pass->Object().FindAllInChildren<UI_PageLumenPass>())
            if (page->ButtonBuyPass) return TapTicketOf(*page->ButtonBuyPass, CostumeTicketButton);
        FAIL() << "no page of the pass sells it";
    }
    static void TapTicketOf(Button& buyPass, int ticketSlot) {
        buyPass.OnClick();
        const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup("buy_lumen_pass");
        ASSERT_TRUE(popup);
        popup->Slot(ticketSlot)->GetComponent<Button>()->OnClick();
    }
};

// What the lobby must follow reaches it through signals: the marks' file is gone when the equipment badge hears that
// the marks were cleared, and the top bar's help button and the season pass's costume ticket open the lobby's screens.
TEST_F(LobbyTest, TheLobbyFollowsTheSignalsOfTheDataAndThePopups) {
    Arrive();
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    JEquipmentData& items = *JEquipmentData::Instance;
    items.AddNewEquipmentState("new");
    items.SaveNewEquipmentState();
    lobby.ObjNewEquip->SetActive(true);
    std::vector<bool> fileLeft;
    NewItemMarks::Cleared.Add(
        {nullptr, [&fileLeft] { fileLeft.push_back(Common::JData::IsExistsFile(Loadouts::PathOf("/eqn"))); }});
    items.ClearNewEquipmentState();
    EXPECT_FALSE(lobby.ObjNewEquip->IsActive());
    EXPECT_EQ(fileLeft, std::vector<bool>{false});

    UI_TopBar::Instance->ButtonHelp->OnClick();
    const Ref<SceneObject> help = UI_RootFront::Root->Find(lobby.ResPopupLobbyInfo->Name);
    EXPECT_TRUE(help && help->IsActive());
    TapCostumeTicket();
    const Ref<SceneObject> costumes = UI_RootFront::Root->Find(lobby.ResCostumeSelect->Name);
    EXPECT_TRUE(costumes && costumes->IsActive());
}

// The chat comes with the abyss: a new account sees no chat strip in the top bar, no screen brings it back as it closes
// before the abyss opens, and after, none takes it away.
TEST_F(LobbyTest, TheChatStaysAsTheAbyssHasItWhicheverScreenCloses) {
    Arrive();
    EXPECT_FALSE(UI_TopBar::Instance->ObjChat->IsActive());
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    Lobby_EventViewHandler& side = *Lobby_EventViewHandler::Instance;
    side.Init();
    JEventData::Instance->QuestCheck["skill_shoppackage_costume"] = true;
    const std::vector<std::tuple<const char*, std::function<void()>, std::function<void()>>> screens = {
        {"equipment", [&] { lobby.ButtonEquip->OnClick(); },
         [] { Scenes::FindComponent<UI_Equipment>()->ButtonClose->OnClick(); }},
        {"pass", [&] { lobby.ButtonLumenPass->OnClick(); }, [] { UI_LumenPass::Instance->ButtonClose->OnClick(); }},
        {"skills", [&] { lobby.ButtonSkill->OnClick(); }, [] { UI_TotalSkills::Instance->ButtonClose->OnClick(); }},
        {"lab", [&] { side.OpenLab(); }, [] { UI_Lab::Instance->ButtonClose->OnClick(); }},
        {"costume", [&] { side.ButtonCostume->OnClick(); }, [] { UI_Costume::Instance->ButtonClose->OnClick(); }},
        {"pets", [&] { side.ButtonPet->OnClick(); },
         [] { Scenes::FindComponent<UI_PetSetting>()->ButtonClose->OnClick(); }},
        {"shop", [&] { lobby.ButtonShop->OnClick(); }, [] { UI_Shop::Instance->ButtonClose->OnClick(); }},
    };
    for (const int normalCleared : {0, 1}) {
        JUser::Instance->MaxStage_Normal = normalCleared;
        for (const auto& [name, open, close] : screens) {
            open();
            RunSeconds(1);
            close();
            RunSeconds(1);
            EXPECT_TRUE(lobby.ButtonStart->Object().IsActive()) << name;
            EXPECT_EQ(UI_TopBar::Instance->ObjChat->IsActive(), normalCleared > 0) << name << " " << normalCleared;
        }
    }
}

// The top bar's chat is the strip of the newest line, the one way to the chat: it is in the bar, so the endless modes'
// pages, which hide the lobby under them, keep it, and a touch on it there opens the chat.
TEST_F(LobbyTest, TheChatStripIsTheTopBarsChatOnEveryPageThatShowsIt) {
    const int cleared = std::max(InfiniteData::UnlockInfiniteNormalChapter, DodgeData::UnlockDimensionNormalChapter);
    Call("set_chapter", Value::Object({{"c1", cleared}}));
    Call("change_quest_value", Value::Object({{"quest_name", "cnc"}, {"quest_value", 1}}));
    Arrive();
    ASSERT_TRUE(WindowChat::Instance);
    const UI_TopBar& bar = *UI_TopBar::Instance;
    EXPECT_TRUE(WindowChat::Instance->Object().IsWithin(*bar.ObjChat));
    EXPECT_TRUE(WindowChat::Instance->Object().IsActive());

    const Ref<UI_PageModeSelect> select = UI_LobbyMain::Instance->OpenPageModeSelect();
    RunSeconds(0.5f);
    for (const auto open : {&UI_PageModeSelect::OpenInfinite, &UI_PageModeSelect::OpenDimension}) {
        (*select.*open)(false);
        RunSeconds(1);
        ASSERT_TRUE(WindowChat::Instance->Object().IsActive());
        WindowChat::Instance->ButtonPopupChat->OnClick();
        RunFrames(2);
        const Ref<UI_PopupChat> popup = UI_Root::Root->FindInChildren<UI_PopupChat>(Search::All);
        ASSERT_TRUE(popup);
        EXPECT_TRUE(popup->Object().IsActive());
        popup->ButtonClose->OnClick();
        RunFrames(2);
        Tap(Key::Escape);
        RunSeconds(1);
        ASSERT_TRUE(select->IsShown());
    }
}

// The lobby opens the page of the last battle again as the player opened it from the lobby, and the page has the top
// bar's chat as it has it then: the abyss and boss pages hide it, the endless pages keep it without the lobby's space.
TEST_F(LobbyTest, APageOpenedAgainAfterItsBattleHasTheChatAsWhenOpenedFromTheLobby) {
    Call("set_chapter", Value::Object({{"c1", 19}, {"c2", 19}, {"c3", 2}, {"as", 30}}));
    Call("change_quest_value", Value::Object({{"quest_name", "cnc"}, {"quest_value", 1}}));
    Arrive();
    struct Case {
        const char* page;
        bool& (*flag)();
        void (UI_PageModeSelect::*open)(bool);
        bool showsChat;
    };
    const Case cases[] = {
        {"abyss", []() -> bool& { return AbyssData::Instance->IsAbyssUIOpen; }, &UI_PageModeSelect::OpenAbyss, false},
        {"infinite", []() -> bool& { return InfiniteData::Instance->IsInfiniteUIOpen; },
         &UI_PageModeSelect::OpenInfinite, true},
        {"dimension", []() -> bool& { return DodgeData::Instance->IsDimensionUIOpen; },
         &UI_PageModeSelect::OpenDimension, true},
        {"elite", []() -> bool& { return BossBattleData::Instance->IsEliteBossUIOpen; }, &UI_PageModeSelect::OpenElite,
         false},
        {"double", []() -> bool& { return BossBattleData::Instance->IsDoubleBossUIOpen; },
         &UI_PageModeSelect::OpenDouble, false},
        {"world", []() -> bool& { return BossBattleData::Instance->IsWorldBossUIOpen; }, &UI_PageModeSelect::OpenWboss,
         false},
        {"miracle", []() -> bool& { return BossBattleData::Instance->IsMiracleBossUIOpen; },
         &UI_PageModeSelect::OpenMiracle, false},
    };
    // Whether the strip shows, and whether it keeps the lobby's space beside it.
    const auto chat = [] {
        const UI_TopBar& bar = *UI_TopBar::Instance;
        return std::pair{bar.ObjChat->IsActive(), bar.ObjChat->IsActive() && bar.ObjChatEmptySpace->IsActive()};
    };
    const auto loadLobby = [] {
        JScene::Instance->NextScene("Lobby");
        RunSeconds(2.5f);
        ASSERT_TRUE(UI_LobbyMain::Instance);
    };
    for (const Case& c : cases) {
        loadLobby();
        EXPECT_EQ(chat(), std::pair(true, true)) << c.page;
        ((*UI_LobbyMain::Instance->OpenPageModeSelect()).*c.open)(false);
        RunSeconds(1);
        ASSERT_FALSE(UI_PageModeSelect::Instance->Object().IsActive()) << c.page << " did not open";
        const auto fromLobby = chat();
        EXPECT_EQ(fromLobby, std::pair(c.showsChat, false)) << c.page;

        c.flag() = true;
        loadLobby();
        ASSERT_FALSE(UI_PageModeSelect::Instance->Object().IsActive()) << c.page << " did not open again";
        EXPECT_EQ(chat(), fromLobby) << c.page;
    }
}

TEST_F(LobbyTest, TheHeroStandsOnItsShadow) {
    Arrive();
    const SceneObject& shadow = UI_Lobby::Instance->SlotHero->Child(0);
    EXPECT_EQ(shadow.Name, "ui_shadow");
    EXPECT_EQ(shadow.LocalScale(), Vec3(0.8f, 0.8f, 1));
}

TEST_F(LobbyTest, AScreenIsMadeOnlyOnce) {
    Arrive();
    Lobby_EventViewHandler::Instance->OpenLab();
    const int count = UI_Root::Root->ChildCount();
    UI_Root::Root->Find("lab")->SetActive(false);
    Lobby_EventViewHandler::Instance->OpenLab();
    EXPECT_EQ(UI_Root::Root->ChildCount(), count);
    EXPECT_TRUE(UI_Root::Root->Find("lab")->IsActive());
}

// The lab's income greets the first visit; left by the back key, it must not greet the player again.
TEST_F(LobbyTest, TheBackKeyClosesTheIncomeAsItsCloseButtonDoes) {
    Arrive();
    Lobby_EventViewHandler& handler = *Lobby_EventViewHandler::Instance;
    handler.InitCallback();
    JConfig::Instance->TitleToLobbyFirst = true;
    handler.ButtonAutoReward->OnClick();
    RunSeconds(0.5f);
    const Ref<SceneObject> income = UI_Root::Root->Find("income");
    ASSERT_TRUE(income && income->IsActive());
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(income->IsActive());
    EXPECT_FALSE(JConfig::Instance->TitleToLobbyFirst);
}

// The unfolded side menu folds on the back key, before the lobby beneath would ask whether to quit.
TEST_F(LobbyTest, TheBackKeyFoldsTheSideMenu) {
    Arrive();
    Lobby_EventViewHandler& menu = *Lobby_EventViewHandler::Instance;
    menu.InitCallback();
    menu.ButtonMenubar->OnClick();
    RunFrames();
    ASSERT_TRUE(menu.ObjMenubar->IsActiveSelf());
    const std::vector<std::string>& layers = JHardwareKeyListener::Instance->Layers;
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.front(), "lobby_menubar");
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(menu.ObjMenubar->IsActiveSelf());
    EXPECT_FALSE(Contains(layers, "lobby_menubar"));
    EXPECT_FALSE(JPopupMgr::Instance->Popups.GetOr("ask_quit"));
}

// Enter takes the income as a tap on its Collect does, once the four hours are up, and not while the intensive
// research stands over it.
TEST_F(LobbyTest, EnterCollectsTheIncomeAsItsCollectButtonDoes) {
    Arrive();
    JUser::Instance->AutoRewardedAt = JServerTime::Instance->Now() - 5 * 3'600'000;
    Lobby_EventViewHandler& handler = *Lobby_EventViewHandler::Instance;
    handler.InitCallback();
    handler.ButtonAutoReward->OnClick();
    RunSeconds(0.5f);
    const Ref<UI_AutoReward> income = UI_Root::Root->FindInChildren<UI_AutoReward>();
    ASSERT_TRUE(income && income->Object().IsActive());
    int taken = 0;
    income->ButtonTake->OnClick.Add({nullptr, [&taken] { ++taken; }});
    income->ObjChance->SetActive(true);
    Tap(Key::Enter);
    RunFrames();
    EXPECT_EQ(taken, 0);
    income->ObjChance->SetActive(false);
    ASSERT_TRUE(income->ButtonTake->IsInteractable());
    ASSERT_EQ(JHardwareKeyListener::Instance->Layers.front(), "ui_auto_reward");
    Tap(Key::Enter);
    RunFrames();
    EXPECT_EQ(taken, 1);
}

// The passive page lives in the skills screen, not in the lab.
TEST_F(LobbyTest, ThePassiveShortcutOpensTheSkillsOnTheirPassivePage) {
    JDungeonData::Instance->IsPassiveSkillOpen = true;
    Arrive();
    const Ref<UI_TotalSkills> skills = UI_LobbyMain::Instance->Object().FindInChildren<UI_TotalSkills>();
    ASSERT_TRUE(skills);
    EXPECT_FALSE(UI_Root::Root->Find("lab"));
    // Before the laboratory opens the passive page is locked, and the screen stays on its special page.
    EXPECT_FALSE(skills->TogglePassive->IsOn());
    EXPECT_TRUE(skills->ObjSpecialSkillGroup->IsActive());
    JEventData::Instance->QuestCheck["lab"] = true;
    skills->OpenToggle();
    skills->OpenPassiveSkill();
    EXPECT_TRUE(skills->ObjPassiveSkillGroup->IsActive());
    EXPECT_FALSE(skills->ContentBoxObj->IsActive());
    EXPECT_FALSE(JDungeonData::Instance->IsPassiveSkillOpen);
}

// The lab's dots light at four hours since the free collection, the idle reward's also at eight since the advert's, and
// the income is full at 48 whole hours; a clock set back lights nothing.
TEST_F(LobbyTest, TheIdleRewardsDotsAndItsFullIncomeFollowTheHoursSinceTheCollections) {
    Arrive();
    constexpr int64_t Minute = 60'000, Hour = 60 * Minute;
    Lobby_EventViewHandler& menu = *Lobby_EventViewHandler::Instance;
    JUser& user = *JUser::Instance;
    const int64_t now = JServerTime::Instance->Now();
    const struct {
        int64_t SinceFree, SinceAdvert;
        bool Lab, IdleReward, Full;
    } cases[] = {
        {4 * Hour - Minute, 8 * Hour - Minute, false, false, false},
        {4 * Hour, 0, true, true, false},
        {Hour, 8 * Hour, false, true, false},
        {48 * Hour - Minute, 0, true, true, false},
        {48 * Hour, 0, true, true, true},
        {-Hour, -Hour, false, false, false},
    };
    for (const auto& c : cases) {
        user.AutoRewardedAt = now - c.SinceFree;
        user.AutoRewardedAdAt = now - c.SinceAdvert;
        menu.Refresh();
        SCOPED_TRACE(Format("{0} min since the free collection", c.SinceFree / Minute));
        EXPECT_EQ(menu.ObjCheckLab->IsActiveSelf(), c.Lab);
        EXPECT_EQ(menu.ObjCheckAutoReward->IsActiveSelf(), c.IdleReward);
        EXPECT_EQ(menu.IsFullAutoReward, c.Full);
    }
}

// Each language has its own community.
TEST_F(LobbyTest, TheCommunityButtonFollowsTheLanguage) {
    Arrive();
    Lobby_EventViewHandler& menu = *Lobby_EventViewHandler::Instance;
    const std::string running = OrvikTrans::Language;
    for (const char* language : {"en", "ko", "ja"}) {
        OrvikTrans::Language = language;
        menu.Refresh();
        const std::string shown = std::string(menu.ButtonDiscord->Object().IsActiveSelf() ? "discord" : "") +
                                  (menu.ButtonCafe->Object().IsActiveSelf() ? "cafe" : "") +
                                  (menu.ButtonTwitter->Object().IsActiveSelf() ? "twitter" : "");
        EXPECT_EQ(shown, std::string(language) == "en"   ? "discord"
                         : std::string(language) == "ko" ? "cafe"
                                                         : "twitter");
    }
    OrvikTrans::Language = running;
}

// The shown wings gain one for every 180 seconds since the refill began, up to the cap, and never lose any, and the
// countdown reads the time to the next one.
TEST_F(LobbyTest, TheWingsCounterAddsTheRefillsSinceTheLastUseUpToTheCap) {
    Arrive();
    constexpr int64_t Refill = 180'000;
    UI_TopBar& bar = *UI_TopBar::Instance;
    const int64_t now = JServerTime::Instance->Now();
    const struct {
        int64_t SinceUse, UntilFull;
        const char* Wings;
        const char* Countdown;
    } cases[] = {
        {600'000, 7 * Refill, "143", "(00:00)"},
        {600'000, 7 * Refill - 1'000, "143", "(02:59)"},
        {100 * Refill, 1 * Refill + 61'000, "150", "(01:01)"},
        {-48 * 3'600'000, 10 * Refill + 2'000, "140", "(00:02)"}, // a last use ahead of a clock set back: as now
    };
    for (const auto& c : cases) {
        bar.CurStamina = 140;
        bar.MaxStamina = 150;
        bar.StaminaUsedAt = now - c.SinceUse;
        bar.RemainEnergyRefillTime = true;
        bar.PauseStaminaUpdate = false;
        JUser::Instance->MaxStaminaTick = now + c.UntilFull;
        bar.UpdateRemainTime();
        EXPECT_EQ(bar.TextEnergy->GetText(), c.Wings) << c.SinceUse;
        EXPECT_EQ(bar.TextEnergyCooltime->GetText(), c.Countdown) << c.UntilFull;
    }
}

// The skills open with a beginner quest, and their button shows the lock until then. Its red dot marks sub skills never
// combined even on the locked button; once they are, only skills that are open and not yet seen.
TEST_F(LobbyTest, TheSkillsRedDotMarksSubSkillsNeverCombinedEvenOnTheLockedButton) {
    Arrive();
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    const struct {
        bool Open, Combined, Dot;
    } cases[] = {{false, false, true}, {false, true, false}, {true, true, true}, {true, false, true}};
    for (const auto& c : cases) {
        JEventData::Instance->QuestCheck["skill_shoppackage_costume"] = c.Open;
        JOption::Instance->Option.IsFirstSubSkillConbine = c.Combined;
        lobby.SetUIButtonEnable();
        SCOPED_TRACE(Format("open {0}, combined {1}", c.Open, c.Combined));
        EXPECT_EQ(lobby.ObjSkillLock->IsActive(), !c.Open);
        EXPECT_EQ(lobby.ObjNewSkill->IsActive(), c.Dot);
    }
}

// While the stages are picked for the player the first story waits, and the lobby must not wait for its end.
TEST_F(LobbyTest, AStoryThatIsDueButDoesNotPlayHoldsNothingBack) {
    JUser::Instance->ApplyData(Call("done_tutorial", Value::Object({{"idx", SceneIntro::Tutorial}}))["user"]);
    JGamePlay::Instance->IsSkipStageSelect = true;
    JDungeonData::Instance->IsHardOpen = true;
    Title()->StartGame();
    RunSeconds(3.5f);
    EXPECT_EQ(UI_LobbyMain::Instance->TutorialIdx, TutorialMgr::DueButNotStarted);
    EXPECT_FALSE(UI_Root::Root->FindInChildren<UI_TutorialSpeech>());
    EXPECT_FALSE(JSoundMgr::Instance()->LockChangeBGMByScene);
    EXPECT_TRUE(UI_LobbyMain::Instance->Object().FindInChildren<UI_UnlockContent>());
    EXPECT_FALSE(JDungeonData::Instance->IsHardOpen);
}

// The banner names the quest to collect and adds "(Done)" after its title, a space apart as English sets it.
TEST_F(LobbyTest, TheBannerOfAReachedQuestSaysItIsDone) {
    Arrive();
    Lobby_EventViewHandler& menu = *Lobby_EventViewHandler::Instance;
    const int qid = Quests::GetCurrentNewbieQid();
    ASSERT_EQ(qid, 99901);
    EXPECT_EQ(menu.TextNewbieQuest->GetText(), Quests::GetQuestTitle(qid));
    JEventData::Instance->Quests["br"] = Tables::GetAsInt("quest", qid, "value");
    menu.Refresh();
    EXPECT_EQ(menu.TextNewbieQuest->GetText(), Quests::GetQuestTitle(qid) + " (Done)");
    EXPECT_TRUE(menu.TextNewbieQuest->Color == Color(0, 1, 1, 1));
}

TEST_F(LobbyTest, ASlideBringsTheFrameHomeFromAnywhere) {
    Arrive();
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    lobby.MoveUI(false, true);
    lobby.MoveUI(true, true);
    lobby.MoveUI(true, true);
    EXPECT_NEAR(UI_TopBar::Instance->Position().Y, lobby.OrgPosTopBar.Y + 10, 0.01);
    lobby.MoveUI(false, false);
    EXPECT_TRUE(JHardwareKeyListener::Instance->IsLocked);
    RunSeconds(1);
    EXPECT_NEAR(UI_TopBar::Instance->Position().Y, lobby.OrgPosTopBar.Y, 0.01);
}

TEST_F(LobbyTest, ACounterFallsInRedToTheExactAmount) {
    Arrive();
    const UI_TopBar& bar = *UI_TopBar::Instance;
    JUser::Instance->Gold = 12'345;
    UI_TopBar::UpdateValues();
    JUser::Instance->Gold = 1'001;
    UI_TopBar::UpdateWithAniForced(BuyType::Gold);
    RunSeconds(0.5f);
    EXPECT_TRUE(bar.TextGold->Color == bar.ColorDec);
    RunSeconds(1);
    EXPECT_EQ(bar.TextGold->GetText(), "1,001");
    EXPECT_TRUE(bar.TextGold->Color == bar.ColorNormal);
}

TEST_F(LobbyTest, APromotionShowsOnceAWeek) {
    int64_t lastAt = 0;
    EXPECT_TRUE(UI_LobbyMain::IsShowPromotion(lastAt));
    EXPECT_FALSE(UI_LobbyMain::IsShowPromotion(lastAt));
    lastAt -= JServerTime::ONE_WEEK;
    EXPECT_TRUE(UI_LobbyMain::IsShowPromotion(lastAt));
}

// The boss battles have a button of their own once the first of them opens. It leads to their screen on its main tab,
// from which each kind of fight has its tab; the back key walks back to the main tab and then to the lobby.
TEST_F(LobbyTest, TheBossBattleButtonLeadsToTheBossScreensMainTab) {
    Arrive();
    UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
    EXPECT_FALSE(lobby.ButtonBossBattle->Object().IsActive());
    Call("set_chapter", Value::Object({{"c1", 19}, {"c2", 1}}));
    JUser::Instance->ApplyData(Call("login")["user"]);
    lobby.SetUIButtonEnable();
    ASSERT_TRUE(lobby.ButtonBossBattle->Object().IsActive());

    lobby.ButtonBossBattle->OnClick();
    RunFrames(2);
    const Ref<UI_BossBattle> host = UI_BossBattle::Instance;
    ASSERT_TRUE(host && host->Object().IsActive());
    EXPECT_TRUE(host->IsInit);
    EXPECT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::Main);
    EXPECT_FALSE(lobby.ButtonStart->Object().IsActive());
    host->ObjPanelList[UI_BossBattle::Main]->GetComponent<UI_PageBossMain>()->ButtonStartDouble->OnClick();
    RunFrames();
    EXPECT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::Double);
    EXPECT_EQ(BossBattleData::Instance->CurBossMode, BossMode::double_mode);
    Tap(Key::Escape);
    RunFrames();
    EXPECT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::Main);
    EXPECT_EQ(BossBattleData::Instance->CurBossMode, BossMode::none);
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(host->Object().IsActive());
    EXPECT_TRUE(lobby.ButtonStart->Object().IsActive());

    lobby.ButtonBossBattle->OnClick();
    RunFrames();
    EXPECT_EQ(UI_BossBattle::Instance, host);
    EXPECT_TRUE(host->Object().IsActive());
}

// A quick hand taps a screen's close in the very frame in which the screen appears: the lobby is left with a way on,
// either the screen, or the lobby with its buttons and its whole top bar, never a top bar over nothing.
class LobbyEntryTest : public LobbyTest {
protected:
    LobbyEntryTest() {
        Call("set_chapter", Value::Object({{"c1", 19}, {"c2", 12}, {"c3", 3}, {"as", 30}}));
        // No story stands in the way of the taps.
        for (const TableRow& row : Tables::Get("tutorial"))
            Call("done_tutorial", Value::Object({{"idx", row.Id() / 1000}}));
        JUser::Instance->ApplyData(Call("login")["user"]);
        Arrive();
    }

    // Presses a button and, the moment the screen that it opens shows, the screen's close as well.
    template <class Screen>
    static void CloseAtOnce(Button& opener, const std::function<Ref<Screen>()>& shownScreen) {
        opener.OnClick();
        for (int frame = 0; frame < 300 && !shownScreen(); ++frame)
            RunFrames();
        const Ref<Screen> screen = shownScreen();
        ASSERT_TRUE(screen);
        const Vec2 point = HitTest::ScreenCenter(screen->ButtonClose->Object());
        const auto tap = [point] {
            Input::Push(InputEvent::PointerDown(point));
            Input::Push(InputEvent::PointerUp(point));
        };
        tap();
        RunSeconds(0.5f);
        if (screen->Object().IsActive()) tap();
        RunSeconds(0.5f);
        EXPECT_FALSE(screen->Object().IsActive());
    }

    static void ExpectTheWholeLobby() {
        const UI_LobbyMain& lobby = *UI_LobbyMain::Instance;
        EXPECT_TRUE(lobby.ButtonStart->Object().IsActive());
        EXPECT_TRUE(lobby.ButtonModeSelect->Object().IsActive());
        EXPECT_TRUE(UI_TopBar::Instance->ButtonSetting->Object().IsActive());
        EXPECT_TRUE(UI_TopBar::Instance->ObjGold->IsActive());
    }
};

TEST_F(LobbyEntryTest, AdventureClosedTheMomentItOpens) {
    CloseAtOnce<UI_PageModeSelect>(*UI_LobbyMain::Instance->ButtonModeSelect, [] {
        const Ref<UI_PageModeSelect> page = UI_PageModeSelect::Instance;
        return page && page->Object().IsActive() ? page : nullptr;
    });
    ExpectTheWholeLobby();
}

// On normal difficulty without node selection the chapters take the top bar for their own.
TEST_F(LobbyEntryTest, TheChaptersClosedTheMomentTheyOpen) {
    JGamePlay::Instance->IsSkipStageSelect = true;
    JDungeonData::Instance->CurDiff = 1;
    CloseAtOnce<UI_Chapter>(*UI_LobbyMain::Instance->ButtonStart,
                            [] { return UI_LobbyMain::Instance->Object().FindInChildren<UI_Chapter>(); });
    ExpectTheWholeLobby();
}

} // namespace
