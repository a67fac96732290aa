#include "base/data/Lists.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/abyss/UI_Abyss.h"
#include "game/modes/chapter/UI_Chapter.h"
#include "game/modes/chapter/UI_Dungeon.h"
#include "game/modes/chapter/UI_IconChapter.h"
#include "game/modes/chapter/UI_IconDungeon.h"
#include "game/modes/chapter/UI_Path.h"
#include "game/modes/infinite/RankTexts.h"
#include "game/modes/infinite/UI_Infinite.h"
#include "game/modes/select/UI_IconModeSelect.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/modes/stages/UI_Stage.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/scrolling/SwipeOnebyOne.h"
#include "rules/modes/ModeRules.h"
#include "services/local/LocalServices.h"

namespace {

class ModeScreensTest : public AccountTest {
protected:
    ModeScreensTest() { EnterLobby(); }

    template <class Page>
    static Ref<Page> Open(std::string_view path) {
        const Ref<Page> page = Instantiate(Templates::Load<Page>(path), UI_Root::Root);
        page->Init(false);
        RunSeconds(2);
        return page;
    }

    // Two nodes on each of two floors: 0 leads to 2, and 1 to both.
    static void ShowMap(int selected, const std::vector<int>& cleared) {
        JDungeonData& run = *JDungeonData::Instance;
        run.Nodes = {MakeShared<DungeonNode>(DungeonNode{.idx = 0, .pos = {400, 200}, .depth = 0, .neighbor = {2}}),
                     MakeShared<DungeonNode>(DungeonNode{.idx = 1, .pos = {700, 200}, .depth = 0, .neighbor = {2, 3}}),
                     MakeShared<DungeonNode>(DungeonNode{.idx = 2, .pos = {400, 600}, .depth = 1}),
                     MakeShared<DungeonNode>(DungeonNode{.idx = 3, .pos = {700, 600}, .depth = 1})};
        run.Selected = selected;
        run.Cleared = cleared;
        Scenes::Load("Stages");
        RunSeconds(1);
    }

    static std::vector<int> PlayableNodes(int selected, const std::vector<int>& cleared) {
        ShowMap(selected, cleared);
        std::vector<int> playable;
        for (const Ref<UI_IconDungeon>& icon : UI_Dungeon::Instance->EnableIconCandidates)
            playable.push_back(icon->Idx);
        return playable;
    }
};

TEST_F(ModeScreensTest, TheMapOffersTheFirstFloorALostNodeOrTheWaysOn) {
    EXPECT_EQ(PlayableNodes(-1, {}), (std::vector{0, 1}));
    EXPECT_EQ(PlayableNodes(99, {}), (std::vector{0, 1}));
    EXPECT_EQ(PlayableNodes(1, {}), (std::vector{1}));
    EXPECT_EQ(PlayableNodes(0, {0}), (std::vector{2}));
    EXPECT_EQ(PlayableNodes(1, {1}), (std::vector{2, 3}));
}

TEST_F(ModeScreensTest, AFailedGiveUpKeepsTheRunAndItsFile) {
    ShowMap(1, {});
    JDungeonData& run = *JDungeonData::Instance;
    run.Save(321);
    Local->Courier.Fail("clear");
    UI_Dungeon::Instance->ButtonGiveup->OnClick();
    RunSeconds(0.5f);
    JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();

    Settle();
    EXPECT_TRUE(JPopupMgr::Instance->Popups.contains("net_result_error"));
    EXPECT_EQ(Count(run.Nodes), 4);
    EXPECT_EQ(run.Selected, 1);
    EXPECT_EQ(run.GetCurHp(), 321);
    const std::optional<DungeonData> file = run.Load();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->hp, 321);

    // Asked again, the run is given up.
    JPopupMgr::Instance->GetPopup("net_result_error")->ButtonOk->OnClick();
    RunSeconds(0.5f);
    UI_Dungeon::Instance->ButtonGiveup->OnClick();
    RunSeconds(0.5f);
    JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
    RunSeconds(2);
    EXPECT_EQ(Scenes::CurrentName(), "Lobby");
    EXPECT_TRUE(run.Nodes.empty());
    EXPECT_FALSE(run.Load());
}

// The map shows the wings that a give-up costs before any node is cleared, and they are paid once although the first
// reply is lost and the player asks again.
TEST_F(ModeScreensTest, AGiveUpBeforeAnyClearCostsTheWingsThatTheMapShowsOnce) {
    // A node a floor.
    const Value nodes = Value::Array();
    const int floors = Tables::GetAsInt("chapter", 1, "floors");
    for (int idx = 0; idx < floors; ++idx) {
        const bool isLast = idx == floors - 1;
        nodes.Push(Value::Object({{"idx", idx},
                                  {"pos", Value::Array({0.5, 1.0 + idx})},
                                  {"depth", idx},
                                  {"type", "normal"},
                                  {"neighbor", isLast ? Value::Array() : Value::Array({idx + 1})},
                                  {"path_idxes", isLast ? Value::Array() : Value::Array({0})}}));
    }
    Call("make_dungeon", Value::Parse(R"({"diff": 1, "chapter": 1, "hp": 1000, "lv": 1})").Set("nodes", nodes));
    ShowMap(-1, {});
    EXPECT_TRUE(UI_Dungeon::Instance->ObjWingGroup->IsActive());
    const int wings = JUser::Instance->Stamina;
    for (const bool isReplyLost : {true, false}) {
        Local->Courier.FailAtRate(isReplyLost ? 1 : 0, 1, true);
        UI_Dungeon::Instance->ButtonGiveup->OnClick();
        RunSeconds(0.5f);
        JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
        Settle();
        if (isReplyLost) JPopupMgr::Instance->GetPopup("net_result_error")->ButtonOk->OnClick();
        RunSeconds(1);
    }
    EXPECT_EQ(Scenes::CurrentName(), "Lobby");
    EXPECT_EQ(JUser::Instance->Stamina, wings - ModeRules::GiveUpEnergy);
    EXPECT_EQ(Call("login")["user"]["st"], wings - ModeRules::GiveUpEnergy);
}

TEST_F(ModeScreensTest, OnlyAnOpenChapterCanBeSelected) {
    JUser::Instance->MaxStage_Normal = 6;
    const Ref<UI_Chapter> screen = Open<UI_Chapter>("UI/Mode/chapter");
    EXPECT_TRUE(screen->LockDiff[1]->IsActive());
    for (int chapter : {7, 8, 1}) {
        screen->Swiper->SetNextIdx(chapter - 1);
        RunSeconds(2);
        EXPECT_EQ(screen->ButtonSelect->Interactable, chapter <= 7) << chapter;
    }
}

// In Korean, with six normal chapters cleared: the seventh is the last open one and says what clearing it opens, the
// explanation names the chapter that opens each difficulty, and every card names its chapter.
TEST_F(ModeScreensTest, TheChapterScreenSaysWhatOpensWhat) {
    OrvikTrans::Init("ko", true);
    JUser::Instance->MaxStage_Normal = 6;
    const Ref<UI_Chapter> screen = Open<UI_Chapter>("UI/Mode/chapter");
    const std::pair<Ref<Text>, const char*> labels[] = {
        {screen->TextTransTitle, "챕터 선택"},
        {screen->TextTransSelect, "선택"},
        {screen->TextTransDiffTitle, "난이도"},
        {screen->TextTransDiff[0], "보통"},
        {screen->TextTransDiff[1], "어려움"},
        {screen->TextTransDiff[2], "지옥"},
        {screen->TextTransInfoTitle, "챕터를 클리어하면 상위 난이도가 해금됩니다."},
        {screen->TextTransHardUnlock, "보통 7챕터 클리어 시 해금"},
        {screen->TextTransHellUnlock, "어려움 7챕터 클리어 시 해금"},
    };
    for (const auto& [label, text] : labels)
        EXPECT_EQ(label->GetText(), text);
    const std::vector<Ref<UI_IconChapter>> icons = screen->Contents->FindAllInChildren<UI_IconChapter>(Search::All);
    ASSERT_EQ(Count(icons), JDungeonData::MAX_STAGE);
    for (const Ref<UI_IconChapter>& icon : icons) {
        EXPECT_EQ(icon->TextTransChapter->GetText(), "챕터 " + std::to_string(icon->Chapter));
        EXPECT_EQ(icon->IsLock, icon->Chapter > 7) << icon->Chapter;
        EXPECT_EQ(icon->TextTransUnLock->Object().IsActiveSelf(), icon->Chapter == 7) << icon->Chapter;
    }
    EXPECT_EQ(icons[6]->TextTransUnLock->GetText(), "클리어 시 어려움 난이도 오픈");
}

TEST_F(ModeScreensTest, FiveSweepsNeedFiveLeft) {
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    JUser::Instance->AbyssMaxClearStage = 3;
    JUser::Instance->AbyssAutoStamina = 4;
    const Ref<UI_Abyss> screen = Open<UI_Abyss>("UI/Mode/abyss");
    EXPECT_TRUE(screen->TextTransAutoClear->Object().IsActive());
    screen->ButtonAutoClear_Five->OnClick();
    EXPECT_TRUE(JPopupMgr::Instance->Popups.contains("not_enough_abyss_stamina"));
}

// The sweeps left run straight into the hour at which they come back, as the Korean reads.
TEST_F(ModeScreensTest, TheSweepsLeftRunStraightIntoTheirResetHour) {
    OrvikTrans::Init("ko", true);
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    JUser::Instance->AbyssMaxClearStage = 3;
    JUser::Instance->AbyssAutoStamina = 4;
    const Ref<UI_Abyss> screen = Open<UI_Abyss>("UI/Mode/abyss");
    EXPECT_EQ(screen->TextTransRemainAutoClearCount->GetText(),
              Format("남은 소탕 횟수 : 4(매일 {0}시에 갱신됩니다.)", JServerTime::Instance->GetTomorrowMidNightHour()));
}

// The opening of a new floor selects it after 2 s, and with it its free challenges left, which show with the rest of
// the screen at the OK 2 s later.
TEST_F(ModeScreensTest, TheOpeningOfANewFloorSelectsItWithItsFreeChallenges) {
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    JUser::Instance->AbyssMaxClearStage = 3;
    JUser::Instance->AbyssStamina = 2;
    AbyssData::Instance->IsUpgradeStage = true;
    const Ref<UI_Abyss> screen = Instantiate(Templates::Load<UI_Abyss>("UI/Mode/abyss"), UI_Root::Root);
    screen->Init(true);
    RunSeconds(2.5f);
    ASSERT_TRUE(screen->IsOpenPerformance);
    EXPECT_EQ(screen->TextStageTitle->GetText(), OrvikTrans::Str("{0}층", 4));
    EXPECT_TRUE(screen->TextTransRemainStartCount->Object().IsActiveSelf());
    EXPECT_FALSE(screen->TextTransRemainStartCount->Object().IsActive());
    RunSeconds(2);
    ASSERT_FALSE(screen->IsOpenPerformance);
    EXPECT_TRUE(screen->TextTransRemainStartCount->Object().IsActive());
}

// With every floor of the tower won the top floor stays in focus, offers its challenge's reward and its sweep; the
// sweep shows its stones by how they are multiplied, the challenge by their amount.
TEST_F(ModeScreensTest, TheTopFloorWonOffersItsChallengeAndItsSweep) {
    OrvikTrans::Init("ko", true);
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    JUser::Instance->AbyssMaxClearStage = ModeRules::LastAbyssStage;
    JOption::Instance->Option.lastPlayAbyssFloor = ModeRules::LastAbyssStage;
    const Ref<UI_Abyss> screen = Open<UI_Abyss>("UI/Mode/abyss");
    EXPECT_EQ(screen->TextTransFirstClearReward->GetText(), "도전 클리어 보상");
    EXPECT_FALSE(screen->ButtonAutoClear->GetComponent<Image>()->Grey);
    EXPECT_TRUE(screen->TextTransAutoClear->Object().IsActive());
    const auto stones = [](const Ref<SceneObject>& list) {
        std::vector<std::pair<std::string, bool>> shown; // the bonus mark, and whether the amount shows
        for (const Ref<UI_IconItem>& icon : list->FindAllInChildren<UI_IconItem>())
            if (icon->IsBonus)
                shown.emplace_back(icon->TextBonus->Object().IsActiveSelf() ? icon->TextBonus->GetText() : "",
                                   icon->TextTitle->Object().IsActiveSelf());
        return shown;
    };
    const auto sweep = stones(screen->ObjIconPos_autoClear), challenge = stones(screen->ObjIconPos);
    ASSERT_FALSE(sweep.empty());
    for (const auto& [mark, amount] : sweep) {
        EXPECT_EQ(mark, "X3");
        EXPECT_FALSE(amount);
    }
    ASSERT_FALSE(challenge.empty());
    for (const auto& [mark, amount] : challenge)
        EXPECT_TRUE(amount);
}

// On a floor not yet won the five sweeps take the colour of their disabled state, neither greyed nor with the single
// sweep beside them, and both stay tappable to say why.
TEST_F(ModeScreensTest, TheFiveSweepsTakeTheirDisabledColourOnAFloorNotYetWon) {
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    JUser::Instance->AbyssMaxClearStage = 3;
    for (const int floor : {4, 3}) {
        JOption::Instance->Option.lastPlayAbyssFloor = floor;
        const Ref<UI_Abyss> screen = Open<UI_Abyss>("UI/Mode/abyss");
        const bool won = floor == 3;
        const Button& five = *screen->ButtonAutoClear_Five;
        EXPECT_EQ(screen->ImageAutoButton->Color, won ? five.NormalColor : five.DisabledColor) << floor;
        EXPECT_FALSE(screen->ImageAutoButton->Grey) << floor;
        const Image& single = *screen->ButtonAutoClear->GetComponent<Image>();
        EXPECT_EQ(single.Color, screen->ButtonAutoClear->NormalColor) << floor;
        EXPECT_FALSE(single.Grey) << floor;
        for (const Ref<Button>& button : {screen->ButtonAutoClear, screen->ButtonAutoClear_Five})
            EXPECT_TRUE(button->IsInteractable());
        Destroy(screen->Object());
        RunFrames();
    }
}

TEST_F(ModeScreensTest, AnEmptyInfinitePoolShowsAGemPriceThatRisesWithEachRefill) {
    JUser& user = *JUser::Instance;
    user.StaminaInfinite = 0;
    user.StaminaInfiniteUsedAt = JServerTime::Instance->Now();
    user.StaminaInfiniteRefillCount = 2;
    const Ref<UI_Infinite> page = Open<UI_Infinite>("UI/Mode/infinite");
    EXPECT_TRUE(page->ObjDiaGroup->IsActive());
    EXPECT_EQ(page->TextRefillDia->GetText(), "140\n");
    user.StaminaInfinite = 1;
    RunFrames(1);
    EXPECT_FALSE(page->ObjDiaGroup->IsActive());
}

// Where the screens set a label's separator themselves, English keeps it: a spaced colon after the chapter of a bonus
// and after the end of the event, a blank after the best record.
TEST_F(ModeScreensTest, TheLabelsKeepTheirOwnSeparatorsInEnglish) {
    ShowMap(1, {});
    BattleDataMgr::Instance->CurBattleType = BattleType::dungeon;
    JDungeonData::Instance->CurChapterBonusType = EChapterBonusType::gold_drop_amount;
    UI_Dungeon::Instance->CurChapter = 3;
    UI_Dungeon::Instance->ButtonGiveup->OnClick();
    RunSeconds(0.5f);
    const Ref<JPopup> giveUp = JPopupMgr::Instance->GetPopup("giveup");
    ASSERT_TRUE(giveUp);
    const std::string bonus = JDungeonData::GetChapterBonusText(EChapterBonusType::gold_drop_amount);
    JUser::Instance->InfiniteMaxFloor = 12;
    InfiniteData::Instance->BestRank = 40;
    InfiniteData::Instance->MaxRankCount = 500;
    const Ref<UI_Infinite> page = Open<UI_Infinite>("UI/Mode/infinite");
    page->SetInfiniteModeInfo(InfiniteMode::infinite);

    const std::pair<std::string, std::string> cases[] = {
        {giveUp->TextContents->GetText(), OrvikTrans::Str("챕터를 포기할 경우, 챕터 보너스는 사라집니다.") +
                                              "\n\nChapter 3 : " + bonus + "\n\n" +
                                              OrvikTrans::Str("정말로 포기하시겠습니까?")},
        {page->TransBestRank->GetText(), "Best record Floor 12"},
        {RankTexts::EventTimeLeft().substr(0, 10), "Ends in : "},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

// The infinite and dimension pages follow the player's place with its share of the board in hundredths of a percent,
// never less than one percent.
TEST_F(ModeScreensTest, TheEndlessPagesGiveThePlaceAndItsShare) {
    OrvikTrans::Init("ko", true);
    const Ref<UI_Infinite> page = Open<UI_Infinite>("UI/Mode/infinite");
    struct Case {
        InfiniteMode mode;
        int place, ranked;
        const char* line;
    };
    const Case cases[] = {
        {InfiniteMode::infinite, 50, 1'000, "내 랭킹 50위(~5.00%)"},
        {InfiniteMode::infinite, 5, 1'000, "내 랭킹 5위(~1.00%)"},
        {InfiniteMode::dimension, 3, 1'000, "내 랭킹 3위(~1.00%)"},
        {InfiniteMode::dimension, 250, 1'000, "내 랭킹 250위(~25.00%)"},
    };
    for (const Case& c : cases) {
        EndlessData& board = c.mode == InfiniteMode::infinite ? static_cast<EndlessData&>(*InfiniteData::Instance)
                                                              : *DodgeData::Instance;
        board.BestRank = c.place;
        board.MaxRankCount = c.ranked;
        page->SetInfiniteModeInfo(c.mode);
        EXPECT_EQ(page->TransMyRanking->GetText(), c.line) << c.place;
    }
}

TEST_F(ModeScreensTest, TheBackKeyLeavesTheInfinitePageThatNoModeSelectOpened) {
    const Ref<UI_Infinite> page = Open<UI_Infinite>("UI/Mode/infinite");
    ASSERT_FALSE(UI_PageModeSelect::Instance);
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(page->Object().IsActiveSelf());
}

TEST_F(ModeScreensTest, WithoutFreeChallengesTheAbyssCostsTenWings) {
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    JUser::Instance->ApplyData(Call("set_chapter", Value::Parse(R"({"c1": 12})"))["user"]);
    JUser::Instance->AbyssStamina = 0;
    const int wings = JUser::Instance->Stamina;
    const Ref<UI_Abyss> screen = Open<UI_Abyss>("UI/Mode/abyss");
    EXPECT_TRUE(screen->ObjStartButtonWingGroup->IsActive());
    screen->ButtonSelect->OnClick();
    Settle();
    EXPECT_EQ(JUser::Instance->Stamina, wings - 10);
}

TEST_F(ModeScreensTest, ASweepWhileNoEventRunsShowsItsResult) {
    JUser::Instance->ApplyData(Call("set_chapter", Value::Parse(R"({"c1": 12, "as": 3})"))["user"]);
    AbyssData::Instance->CurStage = 3;
    UI_LobbyMain::Instance->StartAbyssGame(true, 1, false, {});
    Settle();
    EXPECT_TRUE(Scenes::FindComponent<UI_GameResult>());
}

// The sweep's reply is taken key by key in its own order, user, events, season pass, equipment, pets and limited
// events, and a value that cannot be read stops it there: what came before stays taken.
class SweepReplyTest : protected ScriptedServer, public ModeScreensTest {
protected:
    SweepReplyTest() { TakeOver(*Local); }
};

TEST_F(SweepReplyTest, TheReplyIsTakenInItsOwnOrderUpToAValueThatCannotBeRead) {
    struct Case {
        const char* reply;
        int welcomeGachas; // "events" comes before "equipments"
        bool hasPet;       // "pets" comes before "limited_event_value"
    };
    ExpectError("equipment \"e9\" is not an object");
    ExpectError("expected an object but found \"unreadable\"");
    const Case cases[] = {
        {R"({"events": {"wgc": 7}, "equipments": {"e9": "unreadable"}, "pets": {"61001": {"puid": 61001}}})", 7, false},
        {R"({"equipments": {}, "pets": {"61001": {"puid": 61001}}, "limited_event_value": "unreadable"})", 0, true},
    };
    JUser::Instance->ApplyData(StartupTest::Call("set_chapter", Value::Parse(R"({"c1": 12, "as": 3})"))["user"]);
    for (const Case& c : cases) {
        JEventData::Instance->WelcomeGachaCount = 0;
        PetData::Instance->Pets.erase(61001);
        AbyssData::Instance->CurStage = 3;
        UI_LobbyMain::Instance->StartAbyssGame(true, 1, false, {});
        Answer(JNetResult::Success, Value::Parse(c.reply));
        RunFrames(2);
        EXPECT_EQ(JEventData::Instance->WelcomeGachaCount, c.welcomeGachas) << c.reply;
        EXPECT_EQ(PetData::Instance->Pets.contains(61001), c.hasPet) << c.reply;
    }
}

// A node's start takes its reply as a battle's start does, user, equipment, events, season pass and limited events, and
// leaves the pets as they are; a value that cannot be read stops it there.
TEST_F(SweepReplyTest, ANodesStartTakesItsReplyInTheOrderOfABattlesStart) {
    ExpectError("expected a 32-bit integer");
    ExpectError("expected an object but found \"unreadable\"");
    const char* replies[] = {
        R"({"user": {}, "equipments": {"e9": {"eid": 40101, "grade": 1}}, "events": {"wgc": "unreadable"}})",
        R"({"equipments": {"e9": {"eid": 40101, "grade": 1}}, "pets": {"61001": {"puid": 61001}},
            "limited_event_value": "unreadable"})",
    };
    for (const char* reply : replies) {
        ShowMap(-1, {});
        JEquipmentData::Instance->Equipments.clear();
        PetData::Instance->Pets.erase(61001);
        UI_Dungeon::Instance->EnableIconCandidates.front()->StartGame();
        Answer(JNetResult::Success, Value::Parse(reply));
        RunFrames(2);
        EXPECT_TRUE(JEquipmentData::Instance->Find("e9")) << reply;
        EXPECT_FALSE(PetData::Instance->Pets.contains(61001)) << reply;
    }
}

TEST_F(ModeScreensTest, RankedModesCloseOnMondayAfternoonInKorea) {
    const int64_t closing = DateTime(2026, 3, 9, 4).UnixMs(), opening = closing + 4 * JServerTime::ONE_HOUR;
    const std::pair<int64_t, bool> cases[] = {
        {closing, true}, {closing + 1, false}, {opening - 1, false}, {opening, true}};
    for (const auto& [now, isOpen] : cases) {
        JServerTime::Instance->Init(now);
        EXPECT_EQ(UI_PageModeSelect::EnableEntranceRankingMode(), isOpen) << now - closing;
    }
}

// The settlement notice names the closed hours on the player's own clock: Monday 4 to 8 in the morning at UTC, Sunday
// 6 to 10 in the evening at UTC-10, Monday 1 to 5 in the afternoon in Korea.
TEST_F(ModeScreensTest, TheSettlementNoticeNamesItsHoursOnThePlayersClock) {
    OrvikTrans::Init("ko", true);
    const int64_t closing = DateTime(2026, 3, 9, 4).UnixMs();
    const std::pair<int, const char*> cases[] = {
        {0, "월요일 4:00 AM~8:00 AM"}, {-10, "일요일 6:00 PM~10:00 PM"}, {9, "월요일 1:00 PM~5:00 PM"}};
    for (const auto& [gmtOffset, hours] : cases) {
        JServerTime::Instance->Init(closing + 30 * 60'000);
        JServerTime::Instance->GmtOffset = gmtOffset;
        ASSERT_FALSE(UI_PageModeSelect::EnableEntranceRankingMode());
        UI_PageModeSelect::OpenNotEntranceRankingMode();
        const Ref<JPopup> notice = JPopupMgr::Instance->GetPopup("warning_entrance");
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->TextContents->GetText(),
                  std::string("랭킹 정산 시간이므로 입장이 불가능합니다. (") + hours + ")")
            << gmtOffset;
        JPopupMgr::Instance->RemovePopup("warning_entrance", true);
        RunFrames(1);
    }
}

// Each frame of a fade adds its share, the first frame's too, and the last one reaches full opacity.
TEST_F(ModeScreensTest, TheChapterAndTheTowerFadeInFromTheirFirstFrame) {
    JOption::Instance->Option.IsOpenAbyssHelp_1 = true;
    const auto chapter = [] {
        const Ref<UI_Chapter> screen = Instantiate(Templates::Load<UI_Chapter>("UI/Mode/chapter"), UI_Root::Root);
        screen->Init(false);
        return screen->CanvasGroup;
    };
    const auto tower = [] {
        const Ref<UI_Abyss> screen = Instantiate(Templates::Load<UI_Abyss>("UI/Mode/abyss"), UI_Root::Root);
        screen->Init(false);
        return screen->CanvasGroup;
    };
    for (const auto& open : {std::function<Ref<CanvasGroup>()>(chapter), std::function<Ref<CanvasGroup>()>(tower)}) {
        const Ref<CanvasGroup> group = open();
        EXPECT_FLOAT_EQ(group->Alpha, Time::Delta / 0.25f);
        RunFrames(1);
        EXPECT_FLOAT_EQ(group->Alpha, 2 * Time::Delta / 0.25f);
        RunSeconds(0.3f);
        EXPECT_EQ(group->Alpha, 1);
        Destroy(group->Object());
        RunFrames(1);
    }
}

// The first step of the map's descent for a new player is a whole frame's time; the later ones go at 0.4 a second.
TEST_F(ModeScreensTest, TheFirstDescentOfTheMapBeginsWithAWholeFramesStep) {
    ShowMap(-1, {});
    // A first player's map may have run down by itself already.
    RunSeconds(4);
    UI_Dungeon::Instance->FirstDungeonSelect();
    const Ref<ScrollView> map = UI_Dungeon::Instance->Rect;
    for (int frame = 0; frame < 60 && map->NormalizedPosition().Y >= 1; ++frame)
        RunFrames(1);
    EXPECT_NEAR(map->NormalizedPosition().Y, 1 - Time::Delta, 1e-4f);
    RunFrames(1);
    EXPECT_NEAR(map->NormalizedPosition().Y, 1 - Time::Delta - Time::Delta * 0.4f, 1e-4f);
}

TEST_F(ModeScreensTest, TheStageScreensChapterTitleJoinsNameAndDescriptionWithATilde) {
    const Ref<SceneObject> title = Spawn(R"(<text><UI_Stage ChapterId="2" ChapterTitle="#."/></text>)", UI_Root::Root);
    RunFrames(1);
    // Untranslated, in any language: the table's own texts.
    EXPECT_EQ(title->GetComponent<Text>()->GetText(), "속삭이는 숲 ~나무들이 낯선 이의 소문을 나누는 곳");
}

// An event page whose pool is full counts the event's entries, and says when they come back.
TEST_F(ModeScreensTest, AFullEventPoolCountsTheEventsEntries) {
    JUser& user = *JUser::Instance;
    user.StaminaInfinite = JUser::MaxStaminaInfiniteCharged;
    user.StaminaEvent = 2;
    const Ref<UI_Infinite> page = Open<UI_Infinite>("UI/Mode/infinite");
    page->SetInfiniteModeInfo(InfiniteMode::event_mode);
    page->RemainEneryTime = true;
    RunFrames(1);
    EXPECT_EQ(page->TextRemain->GetText(),
              "Entries left : 2 " +
                  OrvikTrans::Str("(매일 {0}시에 갱신됩니다.)", JServerTime::Instance->GetTomorrowMidNightHour()));
}

// The map's gold hot time counts minutes and seconds in its last hour and hours too before, and goes at its end.
TEST_F(ModeScreensTest, TheGoldHotTimeCountsDownInItsOwnForm) {
    ShowMap(1, {});
    UI_Dungeon& map = *UI_Dungeon::Instance;
    const std::pair<int64_t, const char*> cases[] = {
        {3'599'500, "59:59"}, {3'600'500, "01:00:00"}, {2 * JServerTime::ONE_HOUR + 61'500, "02:01:01"}, {-1, nullptr}};
    for (const auto& [left, shown] : cases) {
        JUser::Instance->GoldHotTime = JServerTime::Instance->Now() + left;
        map.IsHotTime = true;
        map.ObjHotTime->SetActive(true);
        RunFrames(1);
        EXPECT_EQ(map.ObjHotTime->IsActiveSelf(), shown != nullptr) << left;
        if (shown) EXPECT_EQ(map.TextRemainHottime->GetText(), shown) << left;
    }
}

// A path turns from its first node towards its second and stretches to reach it; one whose ends meet has no length and
// no turn.
TEST_F(ModeScreensTest, APathTurnsAndStretchesFromNodeToNode) {
    const Ref<UI_Path> path = Instantiate(Templates::Load<UI_Path>("UI/Mode/path_1"), UI_Root::Root);
    struct Case {
        Vec2 to;
        float angle, scale;
    };
    const Vec2 from{100, 300};
    const Case cases[] = {
        {{100, 100}, -90, 1}, {{100, 500}, 90, 1}, {{-300, 300}, 180, 2}, {{300, 300}, 0, 1}, {from, 0, 0},
    };
    for (const Case& c : cases) {
        path->Init(true, from, c.to);
        EXPECT_FLOAT_EQ(path->Object().LocalRotation(), c.angle) << c.to.X << " " << c.to.Y;
        EXPECT_FLOAT_EQ(path->Object().LocalScale().X, c.scale) << c.to.X << " " << c.to.Y;
        EXPECT_EQ(path->Object().LocalPosition().XY(), from);
    }
}

// A node that has been won shows its enabled look, without its animation, and no mark of its own.
TEST_F(ModeScreensTest, AWonNodeShowsItsEnabledLookAndNothingMore) {
    ShowMap(0, {0});
    for (const Ref<UI_IconDungeon>& icon : Scenes::FindComponents<UI_IconDungeon>()) {
        if (icon->Idx != 0) continue;
        // Of its own parts: a new player's finger may point at it too.
        std::vector<std::string> shown;
        for (SceneObject* part : icon->Object().ChildPointers())
            if (part->IsActiveSelf() && !part->Name.starts_with("Tutorial") && !part->Name.starts_with("ObjTutorials"))
                shown.push_back(part->Name);
        EXPECT_EQ(shown, std::vector<std::string>{"Enable"});
        EXPECT_FALSE(icon->AniDungeon->IsEnabled());
        return;
    }
    ADD_FAILURE() << "no icon of the won node";
}

// Outside the opening performance the back key hides the chapter screen, the difficulties' explanation open or not.
TEST_F(ModeScreensTest, TheBackKeyHidesTheChapterScreenWithItsExplanationOpen) {
    const Ref<UI_Chapter> screen = Instantiate(Templates::Load<UI_Chapter>("UI/Mode/chapter"), UI_Root::Root);
    screen->Init(false);
    RunSeconds(0.5f);
    screen->ButtonDiffInfo[0]->OnClick();
    ASSERT_TRUE(screen->ObjDiffInfo->IsActive());
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(screen->Object().IsActiveSelf());
}

// The abyss card names its daily refresh at the template's hour in Korea, on the player's clock.
TEST_F(ModeScreensTest, TheAbyssCardNamesItsRefreshHourOnThePlayersClock) {
    OrvikTrans::Init("ko", true);
    struct Case {
        int gmtOffset, templateHour;
        const char* text;
    };
    const Case cases[] = {
        {9, 0, "(매일 0시에 갱신됩니다.)"},
        {9, 5, "(매일 5시에 갱신됩니다.)"},
        {0, 0, "(매일 15시에 갱신됩니다.)"},
        {-5, 5, "(매일 15시에 갱신됩니다.)"},
    };
    for (const Case& c : cases) {
        JServerTime::Instance->GmtOffset = c.gmtOffset;
        const Ref<SceneObject> card =
            Spawn(Format(R"(<object base="UI/Mode/mode_card"><UI_IconModeSelect SelectedBattleType="abyss"
                             IsSeeStaminaDesc="true" StaminaResetHour="{0}"/></object>)",
                         c.templateHour),
                  UI_Root::Root);
        RunFrames(1);
        EXPECT_EQ(card->GetComponent<UI_IconModeSelect>()->TextTransStaminaDesc->GetText(), c.text)
            << "UTC" << c.gmtOffset << ", hour " << c.templateHour;
        Destroy(*card);
        RunFrames(1);
    }
}

} // namespace
