// Each mode's result page, reached as in a game: the mode's finish, the server's reply, the reward popup and its OK.
// The pages share one reveal and differ in their figures, which is what the table holds.
#include "base/data/Value.h"
#include "engine/frame/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/ScriptedServer.h"
#include "game/battle/BattleTest.h"
#include "game/battle/hud/results/ResultScreen.h"
#include "game/battle/hud/results/UI_ChapterResult.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

struct ResultCase {
    const char* Name;
    void (*Start)();
    void (*Finish)();
    const char* Reply;
    const char* Title; // of the reward popup; none when the mode goes without
    const char* Score;
    const char* RankLabel;
    const char* Rank;
    const char* BestLine; // none when the page has no such line
    const char* Exp;
    bool WarnsOfRanking;
    const char* Language = "en";
};

GameMgr& Game() {
    return *GameMgr::Instance;
}

// The dimension's reply scores time and points in one number.
std::string DimensionScore(int64_t points) {
    return std::to_string(points * DodgeData::MaxTime + 5);
}

const ResultCase Cases[] = {
    {"ChapterLost", [] {}, [] { Game().FinishChapter(false, false); },
     R"({"clear_data": {"total": 1000, "cnt": 100, "got_exp": 50, "is_success": 0, "is_best": 1}})", nullptr,
     "Chapter 1 Floor 1", "Top", "10.0%", nullptr, "+50 (bonus + 10%)", false},
    {"ChapterNearTheBottom", [] {}, [] { Game().FinishChapter(false, false); },
     R"({"clear_data": {"total": 100, "cnt": 99, "got_exp": 0}})", nullptr, "Chapter 1 Floor 1", "\nTry\nagain", "",
     nullptr, "+0 (bonus + 10%)", false},
    // The floor is the count of floors cleared, won or lost: a run that falls before clearing one reads 0.
    {"ChapterLostOnTheFirstFloor", [] { JDungeonData::Instance->Cleared.clear(); },
     [] { Game().FinishChapter(false, false); }, R"({"clear_data": {"total": 100, "cnt": 99, "got_exp": 0}})", nullptr,
     "Chapter 1 Floor 0", "\nTry\nagain", "", nullptr, "+0 (bonus + 10%)", false},
    // Above a tenth the share has no decimal.
    {"ChapterJustBelowATenth", [] {}, [] { Game().FinishChapter(false, false); },
     R"({"clear_data": {"total": 10000, "cnt": 1001, "got_exp": 50}})", nullptr, "Chapter 1 Floor 1", "Top", "10%",
     nullptr, "+50 (bonus + 10%)", false},
    {"ChapterOfALostHardRunInKorean",
     [] {
         JDungeonData& run = *JDungeonData::Instance;
         run.CurDiff = 2;
         run.SetCurChapter(4);
         run.Cleared = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
     },
     [] { Game().FinishChapter(false, false); },
     R"({"clear_data": {"total": 1000, "cnt": 100, "got_exp": 1234, "is_success": 0}})", nullptr, "어려움 4챕터 12층",
     "상위", "10.0%", nullptr, "+1,234 (bonus + 10%)", false, "ko"},
    {"ChapterOfAHardRunInKorean",
     [] {
         JDungeonData& run = *JDungeonData::Instance;
         run.CurDiff = 2;
         run.SetCurChapter(4);
         run.Cleared = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
     },
     [] { Game().FinishChapter(false, false); },
     R"({"clear_data": {"total": 1000, "cnt": 100, "got_exp": 1234, "is_success": 1}})", nullptr, "어려움 4챕터 12층",
     "상위", "10.0%", nullptr, "+1,234 (bonus + 10%)", false, "ko"},
    {"AbyssLastPlace",
     [] {
         AbyssData::Instance->CurStage = 3;
         BattleDataMgr::Instance->StartAbyssMode();
     },
     [] { Game().FinishAbyssGameToFunc(false); }, R"({"clear_data": {"total": 200, "cnt": 200, "got_exp": 1500}})",
     "Challenge failed", "Floor 3", "Top", "100%", nullptr, "+1,500", false},
    {"InfiniteOnItsFirstFloor", [] { BattleDataMgr::Instance->StartInfinite(); },
     [] { Game().FinishInfiniteGameToFunc(); },
     // Without its floors' reward or its pets the reply is shown all the same.
     R"({"clear_data": {"got_exp": 20, "is_recordable": 0}})", "Challenge complete", "-", "\nTry\nagain", "", "-",
     "+20 (bonus + 10%)", true},
    {"InfiniteFarDown", [] { BattleDataMgr::Instance->StartInfinite(); }, [] { Game().FinishInfiniteGameToFunc(); },
     R"({"user": {"miwr": 50000000, "miwra": 50000000},
         "infinite": {"total": 100000, "rank": 1234, "total_a": 100000, "rank_a": 1234},
         "clear_data": {"got_exp": 20, "is_recordable": 1}})",
     "Challenge complete", "-", "Top", "#1234", "Best record : Floor 5", "+20 (bonus + 10%)", false},
    // 999 of 1000 lies just beyond the last place that counts once the share is widened; 998 does not.
    {"InfiniteNextToLast", [] { BattleDataMgr::Instance->StartInfinite(); }, [] { Game().FinishInfiniteGameToFunc(); },
     R"({"user": {"miwr": 50000000, "miwra": 50000000},
         "infinite": {"total": 1000, "rank": 999, "total_a": 1000, "rank_a": 999},
         "clear_data": {"got_exp": 20, "is_recordable": 1}})",
     "Challenge complete", "-", "\nTry\nagain", "", "Best record : Floor 5", "+20 (bonus + 10%)", false},
    {"InfiniteTwoFromLast", [] { BattleDataMgr::Instance->StartInfinite(); }, [] { Game().FinishInfiniteGameToFunc(); },
     R"({"user": {"miwr": 50000000, "miwra": 50000000},
         "infinite": {"total": 1000, "rank": 998, "total_a": 1000, "rank_a": 998},
         "clear_data": {"got_exp": 20, "is_recordable": 1}})",
     "Challenge complete", "-", "Top", "#998", "Best record : Floor 5", "+20 (bonus + 10%)", false},
    // The only one ranked is the first, and no more than that.
    {"DimensionAlone", [] { BattleDataMgr::Instance->StartDodgeMode(); }, [] { Game().FinishDimensionGameToFunc(); },
     R"({"clear_data": {"total": 1, "rank": 1, "is_recordable": 1, "got_exp": 3, "score": 5}})", "Challenge complete",
     "0 pts", "Top", "#1", "Best record : 0 pts", "+3 (bonus + 10%)", false},
    {"DimensionNewBest", [] { BattleDataMgr::Instance->StartDodgeMode(); },
     [] {
         Game().Score = 4321;
         Game().FinishDimensionGameToFunc();
     },
     nullptr, // made in the test, for the score's time
     "Challenge complete", "4321 pts", "Top", "#30", "Best record : 4321 pts", "+1,234 (bonus + 10%)", false},
    // A new best beyond the ranks asks for another try, as any finish beyond them.
    {"DimensionBestBeyondTheRanks", [] { BattleDataMgr::Instance->StartDodgeMode(); },
     [] {
         Game().Score = 12345;
         Game().FinishDimensionGameToFunc();
     },
     R"({"clear_data": {"total": 200, "rank": 300, "is_best": 1, "is_recordable": 1, "got_exp": 5,
         "score": 1234500005}})",
     "Challenge complete", "12345 pts", "\nTry\nagain", "", "Best record : 12345 pts", "+5 (bonus + 10%)", false},
    // No place among the ranks is no rank at all.
    {"DimensionUnranked", [] { BattleDataMgr::Instance->StartDodgeMode(); }, [] { Game().FinishDimensionGameToFunc(); },
     R"({"clear_data": {"total": 200, "rank": 0, "is_recordable": 1, "got_exp": 3, "score": 5}})", "Challenge complete",
     "0 pts", "\nTry\nagain", "", "Best record : 0 pts", "+3 (bonus + 10%)", false},
    {"WorldBoss",
     [] {
         BossBattleData::Instance->CurBossMode = BossMode::world;
         BattleDataMgr::Instance->StartBossBattleMode();
     },
     [] {
         Game().Score = 7 * BossBattleData::SCORE_SEPARATE;
         Game().FinishBossBattle();
     },
     R"({"rewards": [{"exp": 30}, {"gold": 100}]})", nullptr, "7 pts", nullptr, nullptr, nullptr, "+30", false},
};

class ResultScreensTest : protected ScriptedServer, public BattleTest, public testing::WithParamInterface<ResultCase> {
protected:
    ResultScreensTest() {
        TakeOver(*Local);
        AddAsset("scenes/Stages.xml", "<scene/>");
    }

    // Starts the fight of the case's mode without waiting for its questions and cards.
    static void Enter() {
        LoadBattle();
        // Past the cards that some modes offer at the start, one choice after another.
        for (int choice = 0; choice < 3; ++choice) {
            RunSeconds(1.5f);
            for (const std::string& name : JPopupMgr::Instance->Popups.Keys())
                JPopupMgr::Instance->RemovePopup(name, true);
            Game().PauseAllObjects(false, false);
        }
        Game().IsClear = false;
        Game().State.ChangeStateForced(GameState::start);
        RunFrames(2);
    }
};

TEST_P(ResultScreensTest, RevealsTheRunsFigures) {
    const ResultCase& c = GetParam();
    JPurchase::Instance->IsSubscribing = true;
    OrvikTrans::Init(c.Language, true);
    c.Start();
    Enter();
    c.Finish();
    const std::string reply =
        c.Reply
            ? c.Reply
            : R"({"clear_data": {"total": 200, "rank": 30, "is_best": 1, "is_recordable": 1, "got_exp": 1234, "score": )" +
                  DimensionScore(4321) + "}}";
    Answer(JNetResult::Success, Value::Parse(reply));
    RunFrames(2);

    if (c.Title) {
        const Ref<UI_GameResult> popup = Scenes::FindComponent<UI_GameResult>();
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->TextTransTitle->GetText(), c.Title);
        RunSeconds(3);
        ASSERT_TRUE(popup->ButtonOK->Object().IsActive());
        popup->ButtonOK->OnClick();
    } else if (!Scenes::FindComponent<ResultScreen>()) {
        // A chapter run goes back to its map, which opens the page.
        ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Stages"; }));
        Instantiate(Templates::Load("UI/InGame/result_chapter"), UI_Root::Root);
    }
    RunFrames();
    const Ref<ResultScreen> screen = Scenes::FindComponent<ResultScreen>();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->ButtonOK->Object().IsActive() && c.WarnsOfRanking);
    RunSeconds(5);

    EXPECT_EQ(screen->TextScore->GetText(), c.Score);
    if (c.RankLabel) {
        EXPECT_EQ(screen->TextTransRank->GetText(), c.RankLabel);
        EXPECT_EQ(screen->TextRank->GetText(), c.Rank);
    }
    if (c.BestLine) {
        EXPECT_EQ(screen->TextOldBestScore->GetText(), c.BestLine);
        // Shown whenever the run set no best, also as "-" when there is no best to name.
        EXPECT_TRUE(screen->TextOldBestScore->Object().IsActive());
    }
    EXPECT_EQ(screen->TextExp->GetText(), c.Exp);
    const Ref<JPopup> warning = JPopupMgr::Instance ? JPopupMgr::Instance->GetPopup("ranking_warning") : nullptr;
    EXPECT_EQ(bool(warning), c.WarnsOfRanking);
    if (warning) {
        EXPECT_FALSE(screen->ButtonOK->Object().IsActive());
        warning->ButtonOk->OnClick();
        RunSeconds(0.5f);
    }
    EXPECT_TRUE(screen->ButtonOK->Object().IsActive());
}

INSTANTIATE_TEST_SUITE_P(, ResultScreensTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ResultCase>& info) { return info.param.Name; });

} // namespace
