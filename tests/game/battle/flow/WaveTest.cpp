/*
 * Plays battles of the chapter, tower, dimension, abyss and boss modes up to the upload of their
 * result, against a server whose replies the test writes itself. A typical test prepares the
 * mode's data, loads the battle, brings the fight to its end and waits until Function names the
 * expected call. It then reads Request, answers or fails the call, and looks at the screen or
 * scene that follows. Data, assets and placed enemies must be set before the battle is loaded.
 * Other tests stay inside one fight and check its rules for kills, experience, damage and traps.
 */
#include "base/BuildInfo.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/TilemapCollider.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/ScriptedServer.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/UI_BossBattleResult.h"
#include "game/battle/hud/results/UI_DimensionResult.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/battle/skills/DpsData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/pets/PetData.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

// Bases are built in the order of this list and destroyed in reverse, so the scripted server is
// there before the battle fixture and is still there while that is taken down.
class WaveTest : protected ScriptedServer, public BattleTest {
protected:
    WaveTest() {
        TakeOver(*Local);
        // An empty scene is enough for the tests that leave a battle, since they wait for nothing
        // but its name.
        AddAsset("scenes/Stages.xml", "<scene/>");
    }

    static JDungeonData& Chapter() { return *JDungeonData::Instance; }
    static BattleDataMgr& Modes() { return *BattleDataMgr::Instance; }

    // Starts the fight of any mode without waiting for its questions and cards.
    static void SkipGate() {
        LoadBattle();
        for (const std::string& name : JPopupMgr::Instance->Popups.Keys())
            JPopupMgr::Instance->RemovePopup(name, true);
        // Popups removed this way have answered nothing, so what their answers would have set
        // going is done by hand: the objects are released, the clear flag is reset and the state
        // is forced to start.
        Game().PauseAllObjects(false, false);
        Game().IsClear = false;
        Game().State.ChangeStateForced(GameState::start);
        RunFrames(2);
    }

    // In place of the glade, every wave is fought on the map that its mode names.
    void UseShippedMaps() {
        AddAsset("scenes/Game3.xml", Files::Read(Files::Join(BuildInfo::ContentFolder, "scenes/Game3.xml")));
    }

    // Waits for the portal and also for a hero who is past the stopped state, then moves the
    // hero's holder onto it. If the wait fails, only this helper is left and the calling test goes
    // on.
    static void EnterPortal() {
        ASSERT_TRUE(RunUntil([] { return Game().Portal && Hero().state.GetState() > CharState::stopped; }));
        Hero().Holder().SetPosition(Game().Portal->Position());
    }

    // The reply is lost, or the server refuses, and the player confirms the error some seconds later.
    void Fail(bool isRefused = false) {
        // The two failures take different ways: a refusal is a proper reply with an error code, a
        // lost reply is a call that itself failed.
        if (isRefused)
            Answer(JNetResult(9999));
        else
            Complete(FunctionResult{.Failed = true, .Errors = {{"Unavailable", "no answer"}}});
        // Emptied here so that a name found in Function later can only belong to a new request.
        Function.clear();
        RunSeconds(0.5f);
        ASSERT_FALSE(JPopupMgr::Instance->Popups.empty());
        JPopupMgr::Instance->Popups.Values().back()->ButtonOk->OnClick();
    }
    // After a lost reply the confirmation sends the call again. On return Request holds the
    // repeated call, which a test can compare with the first.
    void FailAndRetry() {
        Fail();
        ASSERT_TRUE(RunUntil([&] { return !Function.empty(); }));
    }
};

// A mimic whose time runs out leaves without dying, and no kill follows to check the wave: its going checks it, or a
// wave whose last enemy it was would stay open on an empty field.
TEST_F(WaveTest, TheLastEnemyToLeaveWithoutDyingClearsTheWave) {
    StartFight();
    const Ref<JEnemy> mimic = SpawnEnemy(Slime, {3, 0});
    mimic->IsMimic = true;
    // Half a second to live, while the wait below allows three, so the mimic goes by its timer and
    // nobody has to strike it.
    mimic->AliveTimer = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return mimic->state.GetState() == CharState::died; }, 3));
    // Leaving is not a kill, so the quest count stays at 0 although the state is died.
    EXPECT_EQ(Game().QuestDiedMonsterCount, 0);
    EXPECT_TRUE(RunUntil([] { return Game().IsClear; }, 3));
}

// The stage has two waves. The first portal leads into wave 2 with the same hero and the same
// gold, the second one to the upload, where that gold is reported.
TEST_F(WaveTest, AStageRunsThroughItsWavesToTheUpload) {
    Local->Analytics.SetCollectionEnabled(true);
    BeginStage("1, 1");
    LoadBattle();
    const Ref<JHero> hero = Game().Hero;
    Game().Gold = 70;
    EnterPortal();
    // The manager is asked for first, as there may be none while the next wave is being loaded.
    ASSERT_TRUE(RunUntil([] { return GameMgr::Instance && Game().DonePrepare && Game().Wave == 2; }));
    EXPECT_EQ(Game().Hero, hero);
    EXPECT_EQ(Game().Gold, 70);

    EnterPortal();
    EXPECT_TRUE(Game().Portal->ObjComplete->IsActive());
    ASSERT_TRUE(RunUntil([&] { return Function == "finish_game"; }));
    EXPECT_EQ(Request["clear"].AsInt(), 1);
    EXPECT_EQ(Request["gold"].AsInt(), 70);

    // Even a reply with nothing in it leaves a way out.
    Answer();
    RunFrames(2);
    Scenes::FindComponent<UI_GameResult>()->ButtonOK->OnClick();
    ASSERT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Stages"; }));
    // A Ref tests false once its object is destroyed: the hero who was carried from wave to wave
    // does not outlive the battle.
    EXPECT_FALSE(hero);
    EXPECT_TRUE(Contains(Local->Analytics.Lines.Recent(), "event EventStClear"));
}

TEST_F(WaveTest, AFlyingHeroAndPetCrossTheGroundedEdgeOfEveryWavesMap) {
    constexpr const char* petShot = "Missile/Pet/shot_ice";
    if (!Templates::Exists(petShot))
        AddAsset(Format("templates/{0}.xml", petShot), R"(<object base="Missile/Main/lumen_arrow"/>)");
    // The pet has to be owned and equipped before LoadBattle, because the battle builds its pets
    // from this data.
    PetData::Instance->Pets[61002] = MakeShared<Pet>(Pet{.puid = 61002, .grade = 1, .lv = 1});
    PetData::Instance->Equipped = {61002};
    BeginStage("1, 1");
    LoadBattle();
    JPet& pet = *Root_Pet::Instance->Pets.at(0);
    // Both at the order of the enemies and the maps' raised blocks, among which they sort by height.
    EXPECT_EQ(pet.Object().Parent()->Find("spine")->GetComponent<Skeleton>()->Order, 10);
    EXPECT_EQ(Hero().Object().Parent()->Find("spine")->GetComponent<Skeleton>()->Order, 10);
    // A height above 0 is what makes the two fly, and with it their bodies ignore the grounded
    // edge.
    Hero().Height = 0.5f;
    pet.Height = 0.5f;
    // The edge is looked up at every call, since the second wave has a map of its own with another
    // collider.
    const auto fliesOver = [&] {
        const Collider& edge = *GameMap::Instance->GetNoVisitableGroundedCollider();
        return Hero().BodyForMap->Ignores(edge) && Hero().BodyForBlock->Ignores(edge) && pet.BodyForMap->Ignores(edge);
    };
    EnterPortal();
    EXPECT_TRUE(fliesOver());
    ASSERT_TRUE(RunUntil([] {
        return GameMgr::Instance && Game().Wave == 2 && Game().IsWaveStart &&
               Game().Hero->state.GetState() > CharState::stopped;
    }));
    EXPECT_TRUE(fliesOver());
}

TEST_F(WaveTest, TheLastKillOpensThePortal) {
    PlaceOnMap(R"(<object name="10101" x="3"/><object name="10101" x="4"/>)");
    LoadBattle();
    ASSERT_EQ(Count(Game().Enemies), 2);
    ASSERT_TRUE(RunUntilState(GameState::start));
    // Two seconds with both enemies alive show that the portal waits for the kills and does not
    // open with time.
    RunSeconds(2);
    EXPECT_FALSE(Game().Portal);
    Game().KillAllEnemy();
    ASSERT_TRUE(RunUntilState(GameState::finish));
    EXPECT_TRUE(Game().Portal);
    EXPECT_EQ(Game().QuestDiedMonsterCount, 2);
}

TEST_F(WaveTest, ABonusStageEndsWithABoxThatDoublesItsGold) {
    BeginStage("1", DungeonType::bonus_gold);
    StartFight();
    Game().Gold = 300;
    // Nothing was spawned, so the check finds an empty field and the stage moves on to its box.
    Game().CheckAllEnemyDied();
    ASSERT_TRUE(RunUntilState(GameState::bonus_box));
    RunSeconds(4);
    // Standing at the map's portal place ends the box state, and the 300 gold have become 600 by
    // then.
    Hero().Holder().SetPosition(GameMap::Instance->PortalPos->Position());
    ASSERT_TRUE(RunUntilState(GameState::finish));
    EXPECT_EQ(Game().Gold, 600);
}

TEST_F(WaveTest, WithoutTheMapScreenAClearedStageLeadsStraightToTheNext) {
    JGamePlay::Instance->IsSkipStageSelect = JGamePlay::Instance->IsAutoNextPlay = true;
    BeginStage("1");
    LoadBattle();
    const Ref<JHero> hero = Game().Hero;
    Game().Gold = 70;
    // Some damage is put on record first, so that the 0 at the end proves a reset between the
    // stages.
    DpsData::AddDamage("burning", 5);
    ASSERT_EQ(DpsData::Instance->GetTotalDamage(), 5);
    ASSERT_TRUE(RunUntil([&] { return Function == "finish_game"; }));
    // The run goes on after this stage, so the request reports no gold; the 70 turn up in DropData
    // once the next stage is ready.
    EXPECT_EQ(Request["gold"].AsInt(), 0);
    Answer();
    // Waiting for the old hero to be gone makes sure that DonePrepare belongs to the next battle
    // and not to the one just finished.
    ASSERT_TRUE(RunUntil([&] { return !hero && GameMgr::Instance && Game().DonePrepare; }));
    EXPECT_EQ(JGamePlay::Instance->CurFloor, 3);
    EXPECT_EQ(Chapter().DropData.gold, 70);
    EXPECT_EQ(DpsData::Instance->GetTotalDamage(), 0);
}

TEST_F(WaveTest, TheNearestEnemyIsTheFirstListedAmongEquals) {
    StartFight();
    const Ref<JEnemy> left = SpawnEnemy(Slime, {-1, 0}), right = SpawnEnemy(Slime, {1, 0});
    // Both slimes are exactly 1 away, so the range includes its limit and the tie goes to the one
    // spawned first. The list in the next call leaves out enemies by their Idx, and a range of 0.9
    // finds nobody.
    EXPECT_EQ(Game().GetNearestEnemy({}, 1), left);
    EXPECT_EQ(Game().GetNearestEnemy({}, 1, {left->Idx}), right);
    EXPECT_FALSE(Game().GetNearestEnemy({}, 0.9f));
}

// The traps end with the last enemy: they die and give back their path finders, and keep their movements.
TEST_F(WaveTest, TheLastEnemysEndEndsTheTrapsAndTheirWalks) {
    StartFight();
    const Ref<JEnemy> slime = SpawnEnemy(Slime, {4, 0}), trap = SpawnEnemy(Slime, {-4, 0});
    const int free = Entity::JPathPool::Instance->GetCount();
    // Each walking enemy borrows one path finder from the pool, so the count falls by two once
    // both are on their way.
    ASSERT_TRUE(RunUntil([&] { return Entity::JPathPool::Instance->GetCount() == free - 2; }));
    // The trap has to leave the list of enemies, or it would count as one itself and the slime
    // would not be the last.
    RemoveFirst(Game().Enemies, trap);
    Game().AddTrap(trap);
    const int walking = Entity::JPathPool::Instance->GetCount();
    // Kept to compare with after the trap's death: giving back the path finder must not replace
    // the movement.
    const Shared<Entity::Movement> walk = trap->mover;

    Game().RemoveEnemy(trap, false);
    EXPECT_EQ(Entity::JPathPool::Instance->GetCount(), walking) << "an enemy that is not listed ends nothing";
    Game().RemoveEnemy(slime, false);
    RunFrames(1);
    EXPECT_EQ(trap->state.GetState(), CharState::died);
    EXPECT_EQ(trap->mover, walk);
    EXPECT_GT(Entity::JPathPool::Instance->GetCount(), walking);
}

TEST_F(WaveTest, TheTowerHalvesExperienceBeforeRaisingItAndTheDimensionModeHalvesIt) {
    StartFight();
    // The two modes halve differently. The tower divides whole numbers, so 1 / 2 is 0 and 0 x 1.7
    // stays 0. The dimension mode keeps the fraction, and its 0.5 rounds to the even 0 as well.
    const struct {
        bool Infinite, Dodge;
        int Exp, Gained;
    } cases[] = {// (3 / 2) x 1.7 = 1.7 and (5 / 2) x 1.7 = 3.4; 2.5 and 3.5 round to even.
                 {false, false, 3, 3}, {true, false, 3, 2}, {true, false, 5, 3}, {true, false, 1, 0},
                 {false, true, 5, 2},  {false, true, 7, 4}, {false, true, 1, 0}};
    for (const auto& [infinite, dodge, exp, gained] : cases) {
        Game().IsInfiniteMode = infinite;
        Game().IsDodgeMode = dodge;
        // The hero keeps the experience of the earlier cases, so each case is measured as a
        // difference.
        const int before = Hero().AdderExp();
        Game().AddExpToHero(exp);
        EXPECT_EQ(Hero().AdderExp() - before, gained) << exp << (infinite ? " in the tower" : dodge ? " dodging" : "");
    }
}

TEST_F(WaveTest, AWaveStartsBlowTakesItsShareOfOneEnemyAndFromAHundredMoreThanItsWholeButSparesBosses) {
    StartFight();
    // With the skills of both sides stopped, the blow is the only thing that changes the slime's
    // health.
    Game().StopMainSkill = Game().StopEnemySkill = true;
    const Ref<JEnemy> slime = SpawnEnemy(Slime, {4, 0});
    slime->SetMaxHp(1000);
    slime->SetHp(1000);
    // 25 percent of the maximum of 1000 is 250, which leaves 750.
    Game().RandomDamageToEnemy(25);
    EXPECT_EQ(slime->Hp(), 750);
    EXPECT_FALSE(slime->IsSkipDeathFire);
    // 1.1999999 x 1000 rounds to 1200.
    slime->SetHp(2000);
    // The blow is measured by the maximum of 1000 and not by the current 2000, so 2000 - 1200
    // leaves 800. Health was set above the maximum so that the slime survives and can be examined.
    Game().RandomDamageToEnemy(100);
    EXPECT_EQ(slime->Hp(), 800);
    EXPECT_TRUE(slime->IsSkipDeathFire);

    // Bosses are spared.
    slime->IsBoss = true;
    slime->SetHp(1000);
    // An ordinary enemy would be left with 700.
    Game().RandomDamageToEnemy(30);
    EXPECT_EQ(slime->Hp(), 1000);
}

TEST_F(WaveTest, AChapterRunBuysOneRevivalAndTheNextDeathEndsIt) {
    // Exactly the price that the offer shows below.
    JUser::Instance->Fcash = 50;
    StartFight();
    Game().HeroDied();
    RunFrames(2);
    // The fight stands still while the offer is open, and the time scale returns to 1 after the
    // paid revival.
    EXPECT_EQ(Time::Scale, 0);
    const Ref<JPopup> offer = JPopupMgr::Instance->GetPopup("resurrection_ad");
    EXPECT_EQ(offer->TextYesButton->GetText(), "50");
    offer->ButtonYes->OnClick();
    EXPECT_EQ(Function, "use_cash");
    Answer();
    RunSeconds(1);
    EXPECT_EQ(Game().ResurrectionCount, 1);
    EXPECT_EQ(Time::Scale, 1);

    // The revival has been used, so this death goes to the upload without another offer.
    Game().HeroDied();
    ASSERT_TRUE(RunUntil([&] { return Function == "finish_game"; }));
    EXPECT_EQ(Request["clear"].AsInt(), 0);
    EXPECT_EQ(JGamePlay::Instance->resultTitleType, TypeOfResultTitle::DIE);
}

TEST_F(WaveTest, ClosingTheOfferOfRevivalIsADefeat) {
    // With this many ad views on the count the offer opens as "resurrection" instead of
    // "resurrection_ad".
    JUser::Instance->AdViewCount = 3;
    StartFight();
    Game().HeroDied();
    RunFrames(2);
    // Closes the popup without pressing either of its buttons.
    JPopupMgr::Instance->GetPopup("resurrection")->TryDestroy();
    EXPECT_TRUE(RunUntil([&] { return Function == "finish_game"; }));
}

TEST_F(WaveTest, AGiveUpThatIsRetriedIsStillAGiveUp) {
    Local->Analytics.SetCollectionEnabled(true);
    StartFight();
    // Not cleared, but given up. The second flag must outlive the lost reply, because the repeated
    // request has to carry it too.
    Game().FinishChapter(false, true);
    FailAndRetry();
    EXPECT_EQ(Request["is_giveup"].AsInt(), 1);
    Answer();
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Stages"; }));
    // An answered finish sets IsCleared even for a run that was given up, so it is the missing
    // analytics event that tells this from a real clear.
    EXPECT_TRUE(Chapter().IsCleared);
    EXPECT_FALSE(Contains(Local->Analytics.Lines.Recent(), "event EventStClear"));
}

// A refusal would only come again: the battle is left, a chapter's for its map, where the run can be given up.
TEST_F(WaveTest, AFinishThatTheServerRefusesIsNotSentAgain) {
    StartFight();
    Game().FinishChapter(false, true);
    Fail(true);
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Stages"; }));
    // Fail emptied Function, so finding it still empty means that nothing was sent after the
    // refusal.
    EXPECT_TRUE(Function.empty());
    EXPECT_FALSE(Chapter().IsCleared);

    AddAsset("scenes/Lobby.xml", "<scene/>");
    AbyssData::Instance->CurStage = 1;
    Modes().StartAbyssMode();
    SkipGate();
    Game().FinishAbyssGameToFunc(false);
    Fail(true);
    EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "Lobby"; }));
    EXPECT_TRUE(Function.empty());
}

TEST_F(WaveTest, ARetriedInfiniteUploadKeepsItsPlayTime) {
    UseShippedMaps();
    InfiniteData::Instance->Init();
    // The enemies are taken from these candidates and the test cannot know which will come, so
    // every one gets a figure.
    for (const std::string& eid : InfiniteData::Instance->EnemyCandidates)
        EnsureFigure(eid);
    Modes().StartInfinite();
    SkipGate();
    EXPECT_GE(Count(Game().Enemies), 3 * 4);
    Game().RegenEnemyForInfinite();
    RunFrames(30);
    EXPECT_GE(Count(Game().WaveEnemies), 4);

    Game().PauseAllObjects(true, false);
    Game().FinishInfiniteGameToFunc();
    // Taken before the failure. The error dialogue alone lasts half a second, so a record measured
    // again for the second request would differ.
    const Value record = Request["record"];
    FailAndRetry();
    EXPECT_EQ(Request["record"], record);
    Answer();
    RunFrames(2);
    EXPECT_TRUE(Scenes::FindComponent<UI_GameResult>());
    EXPECT_EQ(Modes().CurBattleType, BattleType::dungeon);
}

TEST_F(WaveTest, TheAbyssTimeOutSparesAHeroWhoHasNobodyLeftToFight) {
    AbyssData::Instance->CurStage = 1;
    Modes().StartAbyssMode();
    SkipGate();
    // Moves the server's clock far enough ahead for the time of the battle to be over at the next
    // frames.
    JServerTime::Instance->Init(JServerTime::Instance->Now() + 200'000);
    RunFrames(2);
    EXPECT_TRUE(Game().IsTimeOver);
    EXPECT_GT(Hero().Hp(), 0);

    // An excluded skill belongs to the run in progress. The list must be empty as soon as the
    // finish is sent, before any reply has come.
    Chapter().AddExceptSkill("7101");
    Game().FinishAbyssGameToFunc(false);
    EXPECT_EQ(Function, "abyss_finish");
    EXPECT_TRUE(Chapter().ExceptSkills.empty());
    Answer(JNetResult::Success, Value::Parse(R"({"added_pet": {"61001": 2}})"));
    RunFrames();
    EXPECT_EQ(Scenes::FindComponent<UI_GameResult>()->boxItems.at(0).itemType, "pet_nd");
}

TEST_F(WaveTest, AWorldBossBattleIsUploadedEvenWithoutItsBoss) {
    BossBattleData::Instance->CurBossMode = BossMode::world;
    Modes().StartBossBattleMode();
    SkipGate();
    Game().BossLevel = 7;
    Game().KillAllEnemy();
    // The boss is dead by now, so there is nothing to work out a level from, and the 7 set above
    // must stay for the request.
    Game().CalcBossLevel();
    Chapter().AddExceptSkill("7101");
    Game().FinishBossBattle();
    EXPECT_EQ(Function, "boss_world_finish");
    EXPECT_TRUE(Chapter().ExceptSkills.empty());
    EXPECT_EQ(Request["boss_lv"].AsInt(), 7);
    Answer();
    RunFrames();
    EXPECT_TRUE(Scenes::FindComponent<UI_BossBattleResult>());
}

TEST_F(WaveTest, GivingUpTheDimensionModeStoresItsLootFirst) {
    UseShippedMaps();
    Modes().StartDodgeMode();
    LoadBattle();
    RunFrames(2);
    // The wave loaded its enemies' figures, and those that the dimension's core summons.
    EXPECT_FALSE(Logged("## warning! Char/Enemy/"));
    // Set before the choice below starts the fight, which would otherwise open a choice of cards.
    DodgeData::Instance->Lv = 2; // no cards
    JPopupMgr::Instance->GetPopup("ask_skip")->TransformSlots.at(4)->GetComponent<Button>()->OnClick();
    RunSeconds(1);
    Game().Event_ball = 7;
    Chapter().AddExceptSkill("7101");

    UI_Game::Instance->ButtonPause->OnClick();
    RunFrames(2);
    UI_GamePause::Instance->ButtonQuit->OnClick();
    JPopupMgr::Instance->GetPopup("giveup")->ButtonYes->OnClick();
    ASSERT_TRUE(RunUntil([&] { return Function == "finish_dimension"; }));
    // The request has not been answered yet, so the loot was stored before the upload and does not
    // depend on its reply.
    EXPECT_EQ(DodgeData::Instance->EventBall, 7);
    EXPECT_TRUE(Chapter().ExceptSkills.empty());
}

TEST_F(WaveTest, TheDimensionModeAsksItsDifficultyKeepsSendingEnemiesAndScoresTheKills) {
    UseShippedMaps();
    // The mode sends enemies from these three lists by chance, so all of them need figures before
    // the battle is loaded.
    for (const auto* kinds : {&DodgeData::EnemyIds, &DodgeData::BossEnemyIds, &DodgeData::NonDieEnemyIds})
        for (const std::string& eid : *kinds)
            EnsureFigure(eid);
    EnsureFigure("60107"); // summoned
    // Raises the player's progress to the unlocking chapter, so that the slot pressed below can
    // select the second difficulty.
    JUser::Instance->MaxStage_Normal = DodgeData::UnlockDimensionNormalChapter;
    Modes().StartDodgeMode();
    LoadBattle();
    RunFrames(2);
    DodgeData::Instance->Lv = 2; // no cards
    JPopupMgr::Instance->GetPopup("ask_skip")->TransformSlots.at(4)->GetComponent<Button>()->OnClick();
    EXPECT_EQ(DodgeData::Instance->CurDiff, DodgeDiff::difficulty);
    EXPECT_EQ(Time::Scale, 1);

    ASSERT_TRUE(RunUntil([] { return Count(Game().WaveEnemies) >= DodgeData::RegenEnemyCount; }));
    // Each kill scores its kind, 10 for the first to 50 for the fifth, half as much again on the second difficulty.
    std::vector<Ref<JEnemy>> killed;
    // Collected in a list of its own, because the deaths below may change WaveEnemies while it is
    // being walked. Enemies outside EnemyIds are left alive, as the expected score is worked out
    // from the place in that list.
    for (const Ref<JEnemy>& enemy : Game().WaveEnemies)
        if (Contains(DodgeData::EnemyIds, enemy->Eid)) killed.push_back(enemy);
    ASSERT_FALSE(killed.empty());
    int64_t score = 0;
    for (const Ref<JEnemy>& enemy : killed) {
        // 10 points per place, times 1.5, make 15: the first kind gives 1 x 15 = 15 and the fifth
        // 5 x 15 = 75.
        score += (IndexOf(DodgeData::EnemyIds, enemy->Eid) + 1) * 15;
        // Setting the health does not kill by itself here; CheckDying carries the death out.
        enemy->SetHp(0);
        enemy->CheckDying();
    }
    RunSeconds(0.5f);
    EXPECT_EQ(DodgeData::Instance->CurKillCount, Count(killed));
    Game().HeroDied();
    ASSERT_TRUE(RunUntil([&] { return Function == "finish_dimension"; }));
    EXPECT_EQ(Request["score"].AsInt64(), score);
    Answer();
    RunFrames(2);
    // The score has a screen of its own, which opens after the common result is confirmed.
    Scenes::FindComponent<UI_GameResult>()->ButtonOK->OnClick();
    RunFrames(2);
    EXPECT_EQ(Scenes::FindComponent<UI_DimensionResult>()->Score, score);
}

TEST_F(WaveTest, TheDimensionModeOffersTheCardsOfAPointEarnedInTheMiddleOfTheFight) {
    UseShippedMaps();
    Modes().StartDodgeMode();
    LoadBattle();
    RunFrames(2);
    DodgeData::Instance->Lv = 2; // no cards at the start
    JPopupMgr::Instance->GetPopup("ask_skip")->TransformSlots.at(4)->GetComponent<Button>()->OnClick();
    RunSeconds(1);
    // With no popup open at this point, the one awaited below can only come from the skill point.
    ASSERT_TRUE(JPopupMgr::Instance->Popups.empty());

    Hero().Sp = 1;
    ASSERT_TRUE(RunUntil([] { return !JPopupMgr::Instance->Popups.empty(); }));
    // The key is compared by its beginning, as more may follow the name.
    EXPECT_TRUE(JPopupMgr::Instance->Popups.Keys().front().starts_with("skill_select"));
    EXPECT_EQ(DodgeData::Instance->DState.GetState(), DodgeState::skill_levelup);
}
