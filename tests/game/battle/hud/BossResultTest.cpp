#include "base/BuildInfo.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/ScriptedServer.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/UI_BossBattleResult.h"
#include "game/battle/skills/DpsData.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <map>
#include <optional>

namespace {

class BossResultTest : protected ScriptedServer, public BattleTest {
protected:
    BossResultTest() {
        TakeOver(*Local);
        AddAsset("scenes/Stages.xml", "<scene/>");
    }

    static BossBattleData& Bosses() { return *BossBattleData::Instance; }

    static void Fight(BossMode mode) {
        Bosses().CurBossMode = mode;
        BattleDataMgr::Instance->StartBossBattleMode();
        LoadBattle();
        for (const std::string& name : JPopupMgr::Instance->Popups.Keys())
            JPopupMgr::Instance->RemovePopup(name, true);
        Game().PauseAllObjects(false, false);
        Game().State.ChangeStateForced(GameState::start);
        RunFrames(2);
    }

    UI_BossBattleResult& ShowResult(const Value& reply = Value::Object()) {
        Answer(JNetResult::Success, reply);
        RunFrames();
        const Ref<UI_BossBattleResult> screen = Scenes::FindComponent<UI_BossBattleResult>();
        if (!screen) throw std::runtime_error("no result screen");
        return *screen;
    }

    // Fights a boss of that kind, ends the battle with that raw score, and shows the result of the reply.
    UI_BossBattleResult& Finish(BossMode mode, int64_t score, const Value& reply = Value::Object()) {
        Fight(mode);
        Game().KillAllEnemy();
        Game().Score = score;
        Game().FinishBossBattle();
        return ShowResult(reply);
    }
};

// Its figures are plain digits: the score, the week's score and the boss points won.
TEST_F(BossResultTest, AWorldFightShowsItsPointsAndTheWeekSoFarButNoBest) {
    Bosses().WorldBossScore = 800;
    const int points = JUser::Instance->BossPoint + 12'345;
    UI_BossBattleResult& screen =
        Finish(BossMode::world, 1'234'567, Value::Object({{"user", Value::Object({{"bwp", points}})}}));
    RunSeconds(2);
    EXPECT_EQ(screen.TextTransBossPoint->GetText(), "12345");
    EXPECT_EQ(screen.TextScore->GetText(), "1234 pts");
    EXPECT_TRUE(screen.TextTransBestScore->Object().IsActive());
    EXPECT_EQ(screen.TextTransBestScore->GetText(), "Weekly score 2034 pts");
    EXPECT_FALSE(screen.ObjBestScore->IsActive());
    EXPECT_TRUE(screen.ButtonOK->Object().IsActive());
    EXPECT_TRUE(Bosses().IsWorldBossUIOpen);
}

// An elite fight holds its score against the boss's best before the fight: a best that stands is named and nothing is
// celebrated; a first fight of that boss names no best and celebrates the score as one, its effect at 1 s, its mark
// at 1.3 s.
TEST_F(BossResultTest, AnEliteFightCelebratesOnlyABestItSets) {
    OrvikTrans::Init("ko", true);
    struct Case {
        std::optional<int64_t> storedBest;
        bool namesBest;
        const char* line;
    };
    for (const Case& c : {Case{500, true, "최고 기록 500점"}, Case{std::nullopt, false, nullptr}}) {
        BossBattleData::DicBestScore.clear();
        if (c.storedBest) BossBattleData::DicBestScore["2019901"] = *c.storedBest;
        Bosses().BossIds = {"2019901"};
        UI_BossBattleResult& screen = Finish(BossMode::elite, 400 * BossBattleData::SCORE_SEPARATE);
        EXPECT_EQ(screen.TextScore->GetText(), "400점");
        RunSeconds(0.95f);
        EXPECT_FALSE(screen.EffBest->Object().IsActiveSelf());
        RunSeconds(0.1f);
        EXPECT_EQ(screen.EffBest->Object().IsActiveSelf(), !c.namesBest);
        RunSeconds(0.3f);
        EXPECT_EQ(screen.ObjBestScore->IsActiveSelf(), !c.namesBest);
        EXPECT_EQ(screen.TextTransBestScore->Object().IsActiveSelf(), c.namesBest);
        if (c.line) EXPECT_EQ(screen.TextTransBestScore->GetText(), c.line);
        Destroy(screen.Object());
        RunFrames();
    }
}

TEST_F(BossResultTest, AFinishOutsideTheRankingWarnsBeforeItLetsThePlayerGo) {
    UI_BossBattleResult& screen = Finish(BossMode::world, 5000, Value::Parse(R"({"bosses": {"is_recordable": 0}})"));
    EXPECT_FALSE(screen.ButtonOK->Object().IsActive());
    const Ref<JPopup> warning = JPopupMgr::Instance->GetPopup("ranking_warning");
    ASSERT_TRUE(warning);
    warning->ButtonOk->OnClick();
    RunSeconds(0.5f);
    EXPECT_TRUE(screen.ButtonOK->Object().IsActive());
}

// In the world boss's hot time the gold and the five kinds of magic stone are marked with the hot time's factor, and
// every other reward, the stones of all kinds too, is not.
TEST_F(BossResultTest, TheHotTimeMarksOnlyTheGoldAndTheFiveKindsOfStone) {
    const int64_t now = JServerTime::Instance->Now();
    const Value entry = Value::Parse("[0, " + std::to_string(now + 600'000) + R"(, 1, "30", "200", "150", "120"])");
    LimitedEventData::Instance->ApplyData(Value::Object({{EnumName(LimitedEvent::hottime_wboss), entry}}), true);
    ASSERT_TRUE(LimitedEventData::IsRunning(LimitedEvent::hottime_wboss));
    UI_BossBattleResult& screen =
        Finish(BossMode::world, 5000,
               Value::Parse(R"({"rewards": [{"gold": 101}, {"stone_1": 102}, {"stone_5": 103}, {"stone_all": 104},
                                            {"point_b": 105}, {"sstone": 106}]})"));
    std::map<int, bool> marked;
    for (const Ref<UI_IconItem>& icon : screen.TransItemPos->FindAllInChildren<UI_IconItem>(Search::All))
        marked[icon->Value_1] = icon->IsBonus;
    EXPECT_EQ(marked,
              (std::map<int, bool>{{101, true}, {102, true}, {103, true}, {104, false}, {105, false}, {106, false}}));
}

TEST_F(BossResultTest, AMiracleFightHidesTheBossPointsAndTheBestLine) {
    Bosses().BossIds = {"3"};
    UI_BossBattleResult& screen = Finish(BossMode::miracle, 3000);
    RunSeconds(2);
    EXPECT_FALSE(screen.ObjBossPoint->IsActive());
    EXPECT_FALSE(screen.TextTransBestScore->Object().IsActive());
    EXPECT_TRUE(Bosses().IsMiracleBossUIOpen);
}

// A fight that dealt no damage says so where the damage of each skill would stand.
TEST_F(BossResultTest, AFightWithoutDamageSaysSo) {
    Bosses().BossIds = {"3"};
    UI_BossBattleResult& screen = Finish(BossMode::miracle, 0);
    RunSeconds(2);
    std::vector<std::string> rows;
    for (SceneObject* row : screen.TransDamageItemPos->ChildPointers())
        rows.push_back(row->GetComponent<Text>()->GetText());
    EXPECT_EQ(rows, std::vector<std::string>{"No damage was dealt"});
}

// The result owns the back key, which is its OK: it does not pause the battle beneath over the result.
// Each row of the damage list is the dealer's name, a spaced colon and the damage with thousands separators.
TEST_F(BossResultTest, TheDamageRowsNameTheDealerBeforeASpacedColon) {
    Bosses().BossIds = {"3"};
    Fight(BossMode::miracle);
    if (!DpsData::Instance) DpsData::CreateForTest();
    const std::string pet = OrvikTrans::ConvertStr(Tables::GetAsString("pet", "61001", "t_name"));
    DpsData::AddDpsItem(pet, "61001");
    DpsData::Instance->DicSkills.at(pet)->accDamage = 1'234'567;
    Game().KillAllEnemy();
    Game().Score = 0;
    Game().FinishBossBattle();
    UI_BossBattleResult& screen = ShowResult();
    RunSeconds(2);
    std::vector<std::string> rows;
    for (SceneObject* row : screen.TransDamageItemPos->ChildPointers())
        rows.push_back(row->GetComponent<Text>()->GetText());
    EXPECT_EQ(rows, std::vector<std::string>{pet + " : 1,234,567"});
}

TEST_F(BossResultTest, TheBackKeyOnTheResultIsItsOk) {
    Bosses().BossIds = {"3"};
    const UI_BossBattleResult& screen = Finish(BossMode::miracle, 1000);
    ASSERT_TRUE(screen.ButtonOK->Object().IsActive());
    Tap(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(Scenes::CurrentName(), "Lobby");
}

// A fight given up from the pause ends on its result with the pause beneath, which the back key no longer reaches:
// the key is the result's, and the battle is not resumed under it.
TEST_F(BossResultTest, AFightGivenUpFromThePauseLeavesThePauseOutOfTheBackKeysReach) {
    Bosses().BossIds = {"3"};
    Fight(BossMode::miracle);
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    ASSERT_TRUE(UI_GamePause::Instance);
    UI_GamePause::Instance->ButtonQuit->OnClick();
    RunSeconds(0.5f);
    JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
    RunFrames();
    ShowResult();
    const JHardwareKeyListener& keys = *JHardwareKeyListener::Instance;
    EXPECT_TRUE(UI_GamePause::Instance);
    EXPECT_FALSE(Contains(keys.Layers, std::string("game_pause")));
    ASSERT_FALSE(keys.Layers.empty());
    EXPECT_EQ(keys.Layers.front(), "ui_bossResult");
    Tap(Key::Escape);
    RunSeconds(1);
    EXPECT_EQ(Scenes::CurrentName(), "Lobby");
}

// A fight given up leaves the boss standing and its clock running when the result comes, which sets the game's time
// going again for its own show: the battle must not go on beneath it, neither its clock to a time-out nor the boss
// struck down by one.
TEST_F(BossResultTest, NothingOfAFightGivenUpActsBeneathItsResult) {
    AddAsset("scenes/Game3.xml", Files::Read(Files::Join(BuildInfo::ContentFolder, "scenes/Game3.xml")));
    Bosses().CurBossMode = BossMode::elite;
    Bosses().BossIds = {"2019901"};
    BattleDataMgr::Instance->StartBossBattleMode();
    LoadBattle();
    ASSERT_TRUE(RunUntil([] { return !Game().Enemies.empty(); }));
    for (const std::string& name : JPopupMgr::Instance->Popups.Keys())
        JPopupMgr::Instance->RemovePopup(name, true);
    Game().PauseAllObjects(false, false);
    Game().State.ChangeStateForced(GameState::start);
    RunSeconds(1);
    UI_Game::Instance->ButtonPause->OnClick();
    RunSeconds(0.5f);
    UI_GamePause::Instance->ButtonQuit->OnClick();
    RunSeconds(0.5f);
    JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
    RunFrames();
    ShowResult();
    const float clock = Game().TimeAttackRemainTime;
    const int bossHp = Game().Enemies.front()->Hp();
    ASSERT_LT(clock, BossBattleData::BOSS_TIME_LIMIT);
    ASSERT_GT(bossHp, 0);

    RunSeconds(BossBattleData::BOSS_TIME_LIMIT + 10);
    EXPECT_EQ(Game().TimeAttackRemainTime, clock);
    EXPECT_FALSE(Game().IsTimeOver);
    EXPECT_EQ(Game().Enemies.front()->Hp(), bossHp);
    EXPECT_EQ(Game().State.GetState(), GameState::start);
    EXPECT_EQ(Scenes::FindComponents<UI_BossBattleResult>().size(), 1u);
}

// Once the result is up the current battle type is the chapter's again; a portal of the boss battle still leads to its
// end, without the chapter's waves.
TEST_F(BossResultTest, ABossBattlesPortalLeadsToItsEnd) {
    Bosses().BossIds = {"3"};
    Finish(BossMode::miracle, 1000);
    Game().MakePortal();
    RunFrames();
    ASSERT_TRUE(Game().Portal);
    EXPECT_TRUE(Game().Portal->ObjComplete->IsActiveSelf());
    EXPECT_FALSE(Game().Portal->ObjNormal->IsActiveSelf());
    EXPECT_FALSE(Game().Portal->ObjBoss->IsActiveSelf());
}

TEST_F(BossResultTest, ADoubleFightPutsBothChosenBossesOnTheArena) {
    AddAsset("scenes/Game3.xml", Files::Read(Files::Join(BuildInfo::ContentFolder, "scenes/Game3.xml")));
    Bosses().CurBossMode = BossMode::double_mode;
    Bosses().BossIds = {"2019901", "2029901"};
    BattleDataMgr::Instance->StartBossBattleMode();
    LoadBattle();
    ASSERT_TRUE(RunUntil([] { return Game().Enemies.size() >= 2; }));
    std::vector<std::string> bosses;
    for (const Ref<JEnemy>& enemy : Game().Enemies)
        if (enemy->IsBoss) bosses.push_back(enemy->Object().Name);
    EXPECT_EQ(Bosses().RealBossIds, Bosses().BossIds);
    EXPECT_EQ(bosses.size(), 2u);
}

} // namespace
