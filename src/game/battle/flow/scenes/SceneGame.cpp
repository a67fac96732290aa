/*
 * Brings a battle from the loading screen to its first visible frame. OnCreate decides whether
 * this is the first wave, and OnUpdate then walks through a chain of steps, each of which raises a
 * flag that lets the next one run: preloading, making hero and pets, waiting for the hero,
 * preparing the wave, and revealing it. The hero's root doubles as the sign that a battle is
 * already under way, in which case the first two steps are skipped. The gauge creeps forward by a
 * fixed amount per step or frame and does not measure real work.
 */
#include "game/battle/flow/scenes/SceneGame.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/battle/flow/factories/PetFactory.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/scenes/FPSDisplay.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/skills/DpsData.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "services/CrashLogService.h"
#include "services/Services.h"

COMPONENT(SceneGame, Component, GaugeLoading, OPTIONAL(TextProgress), ObjLoading, OPTIONAL(ObjLoadingInfo),
          OPTIONAL(ObjChat))

namespace {

// A run without the map screen comes from the map generator, whose gauge has got this far.
constexpr float ProgressOfGenerator = 0.3f;

bool IsPlayingOnByItself() {
    // SkipsStageSelect comes first because it also makes sure that both JGamePlay and the chapter
    // record exist, which the later conditions read. Floor 1 is excluded, so a run's first battle
    // has the plain loading screen.
    return JGamePlay::SkipsStageSelect() && JGamePlay::Instance->IsAutoNextPlay &&
           CurrentBattleType() == BattleType::dungeon && JDungeonData::Instance->CurFloor() != 1;
}

void ShowFrameRateToDevelopers() {
    FPSDisplay& display = *UI_Game::Instance->fps;
    // Called once the fade-in is done, so the slow frames of loading do not count towards the
    // lowest rate.
    display.Clear();
    display.SetEnabled(!JConfig::Instance || JConfig::Instance->IsDev);
}

void BeginRun() {
    // A chapter's record was already filled when its node was started, and Init here would be a
    // second start.
    if (CurrentBattleType() == BattleType::dungeon) return;
    CurrentRecord().Init();
    if (CurrentBattleType() == BattleType::infinite && InfiniteData::Instance->IsContinue) {
        // The saved run is laid over the freshly initialised record, so Init has to come before
        // it. Deleting it straight after loading means that one save can be continued once.
        InfiniteData::Instance->LoadFromLocal();
        InfiniteData::Instance->DeleteSaveData();
    }
}

Ref<JHero> MakeHero() {
    const Ref<Root_Hero> root = SceneObject::Create("hero_node")->AddComponent<Root_Hero>();
    const bool isEvent = CurrentBattleType() == BattleType::infinite && InfiniteData::Instance->IsEventMode;
    const Ref<JHero> hero = HeroFactory::MakeHero(JUser::MainHeroId, root->Object(), isEvent);
    hero->Prepare();
    // The hero is published on its root only after Prepare was called. AwaitHero looks for it
    // there.
    return root->Hero = hero;
}

void MakePets(const Ref<JHero>& leader) {
    const Ref<Root_Pet> root = SceneObject::Create("Pet_node")->AddComponent<Root_Pet>();
    // The pet root exists even in this mode, only without pets in it.
    if (JDungeonData::Instance->IsContrllerMode) return;
    for (int id : PetData::Instance->Equipped) {
        // A 0 stands for a slot with no pet.
        if (id == 0) continue;
        const Ref<JPet> pet = PetFactory::MakePet(ToText(id), root->Object(), PetFactory::BattleOrder);
        pet->Prepare();
        pet->Leader = leader;
        root->Pets.push_back(pet);
    }
}

const AudioClip& MusicOfWave(const JSoundMgr& sound) {
    // The order is from the special to the general, and the first match wins. A boss wave on a
    // node that is not a boss node gets BGMGameBoss, while on a boss node the chapter decides
    // between the two final themes.
    if (CurrentBattleType() == BattleType::boss) return sound.BGMGameBossMode;
    const BattleData& record = CurrentRecord();
    const DungeonType node = record.CurDungeonType;
    if (record.CurWaveInfo().is_boss) {
        if (node != DungeonType::boss) return sound.BGMGameBoss;
        const bool isBig = CurrentBattleType() == BattleType::dungeon && JDungeonData::Instance->IsBigBossChapter();
        return isBig ? sound.BGMGameFinalBigBoss : sound.BGMGameFinalBoss;
    }
    if (node == DungeonType::shop || node == DungeonType::supporter) return sound.BGMGameSupporter;
    if (IsBonusType(node)) return sound.BGMGameSpecial;
    if (record.CurWaveInfo().is_elite) return sound.BGMGameElite;
    // In the abyss, wave 4 still has the normal music and wave 5 is the first with the boss music,
    // provided that none of the cases above applied.
    return CurrentBattleType() == BattleType::abyss && record.Wave > 4 ? sound.BGMGameBoss : sound.BGMGameNormal;
}

} // namespace

void SceneGame::OnCreate() {
    if (!JPreloader::Instance) Instantiate(Templates::Load("preloader"));
    JScene::DoneFadeInCallback = [] { ShowFrameRateToDevelopers(); };
    GameMgr::Instance->PrepareBaseModules();

    const bool isFirstWave = !Root_Hero::Instance;
    // On a later wave the resources are loaded and the hero is alive, so both flags start raised
    // and OnUpdate goes straight to AwaitHero. Running BeginBattle again would make a second hero.
    DonePreload = DoneInitPool = !isFirstWave;
    ShowLoadingScreen(isFirstWave);
    if (!isFirstWave) return;
    Entity::GameTest::DontDamaged = JGamePlay::Instance && JGamePlay::Instance->IsDontDamaged;
    // The resources have to be reserved before the preload starts, since that works through what
    // was reserved.
    JPreloader::Instance->ReserveInGameRes();
    JPreloader::Instance->StartPreload();
}

void SceneGame::OnStart() {
    Services::CrashLog().Log("[scene] game");
    if (ObjChat && JOption::Instance) ObjChat->SetActive(JOption::Instance->Option.ChatShow);
    if (JGamePlay::Instance && JGamePlay::Instance->IsSkipStageSelect && TextProgress) {
        // The gauge goes on from where the generator's ended. The next advance shows 31%, give or
        // take rounding, instead of falling back to 1%.
        Per = ProgressOfGenerator;
        TextProgress->SetText("30%");
    }
}

void SceneGame::OnUpdate() {
    // At most one step runs per frame, and a step is repeated until its flag is raised. The order
    // matters: the tables are needed to make the hero, and the wave is prepared only when he is
    // ready.
    if (!DonePreload)
        Preload();
    else if (!DoneInitPool)
        BeginBattle();
    else if (!DonePrepare)
        AwaitHero();
    else if (!DoneEnemyPrepare)
        PrepareWave();
    else if (!DoneInit)
        Reveal();
}

void SceneGame::Preload() {
    if (JPreloader::Instance->IsDone()) {
        // Done once, in the frame in which the preload ends, and before BeginBattle makes anything
        // that reads the tables.
        Tables::InitTables(UI_Root::Instance);
        DonePreload = true;
    }
    AdvanceProgress();
}

void SceneGame::BeginBattle() {
    // First, so that a step that throws does not make another hero in every frame.
    DoneInitPool = true;
    BeginRun();
    IdxDispenser::Instance->Init();
    DpsData::Instance->ClearData(false);
    MakePets(MakeHero());
    AdvanceProgress();
}

void SceneGame::AwaitHero() {
    AdvanceProgress();
    const Ref<JHero> hero = Root_Hero::Instance->Hero;
    // The hero may need several frames to get ready, so this is asked again each time.
    DonePrepare = hero && hero->DonePrepare;
}

void SceneGame::PrepareWave() {
    // The first pass starts the work, and later passes only ask whether it is finished. The
    // routine is started before Init so that the gauge can move while GameMgr prepares.
    if (!std::exchange(StartEnemyPrepare, true)) {
        StartRoutine(StartGameMgrInitPercent());
        GameMgr::Instance->PreparePreLoad();
        GameMgr::Instance->Init();
    }
    DoneEnemyPrepare = GameMgr::Instance->DonePrepare;
}

void SceneGame::Reveal() {
    // Raised first, so that the reveal is not repeated in the next frame.
    DoneInit = true;
    ShowProgress(1);
    JScene::Instance->_StartFadeIn();
    ShowLoadingScreen(false);
    JSoundMgr::Instance()->PlayEffectLoopStop(true);
    SetGameSound();
    GameMgr::Instance->Hero->SetForTestMode();
}

void SceneGame::SetGameSound() {
    JSoundMgr& sound = *JSoundMgr::Instance();
    sound.PlayBGM(MusicOfWave(sound));
}

Routine SceneGame::StartGameMgrInitPercent() {
    // Runs beside OnUpdate, which does not advance the gauge during this step, and ends by itself
    // when the wave is ready.
    while (!GameMgr::Instance->DonePrepare) {
        AdvanceProgress();
        co_await NextFrame();
    }
}

void SceneGame::AdvanceProgress() {
    // Per is not limited and can pass 1 when loading takes long; ShowProgress caps what is seen.
    ShowProgress(Per += 0.01f);
}

void SceneGame::ShowProgress(float fraction) {
    // The percentage is cut off, not rounded: 0.567 shows as 56%, and 1.2 as 100%.
    if (TextProgress) TextProgress->SetText(Format("{0}%", Min(TruncateToInt(fraction * 100), 100)));
    GaugeLoading->SetPercentage(Min(fraction, 1.f), true, 1);
}

void SceneGame::ShowLoadingScreen(bool show) {
    // At most one of the two screens is visible. Without ObjLoadingInfo in the scene the plain one
    // is used, and hiding turns both off whichever was shown.
    const bool withInfo = ObjLoadingInfo && IsPlayingOnByItself();
    ObjLoading->SetActive(show && !withInfo);
    if (ObjLoadingInfo) ObjLoadingInfo->SetActive(show && withInfo);
}
