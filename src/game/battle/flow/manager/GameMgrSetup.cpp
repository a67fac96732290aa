// Setting a wave up: the run's figures come back from its record, and everyone takes his place.
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/cameras/CameraSub.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/MapMgr.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/skills/DpsData.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JSecurity.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/DataObject.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

// Sets up a wave in three steps that must run in order. PrepareBaseModules creates the managers
// and records that are absent, InitFromSaveFileNewSystem reads the mode flags, counters and map
// name out of them, and Init makes sure of the map and starts InitCoroutine. The coroutine winds
// the clocks, loads the enemy data, places hero, cameras and pets, brings in the enemies and fills
// the HUD. The helpers share no state of their own: they work on the GameMgr passed in and on the
// singletons. DonePrepare at the end lets the frame loop begin.
constexpr int TutorialLevel = 21;
// Inclusive: stage 43 is looked up in the abyss table, while stage 42 falls through to the rule
// for chapters.
constexpr int FirstAbyssStageWithElement = 43;
constexpr int HellDifficulty = 3;
constexpr int NoLevelCap = 999;

// These two serve a battle scene that was opened without the title.
template <class... Managers>
void AddMissing() {
    ((Managers::Instance ? void() : void(DataObject()->AddComponent<Managers>())), ...);
}

// Here and in AddMissing the fold runs from left to right, so a type listed earlier exists by the
// time a later one is created. Instances that are already there are left alone.
template <class... Records>
void CreateMissingForTest() {
    ((Records::Instance ? void() : Records::CreateForTest()), ...);
}

// Builds the rows of choices that InitFromSaveFileNewSystem stores for the infinite mode, from one
// entry in the first row to six in the last. Special and Sub merely name the two values of the
// first field. Entries without Quick keep the default of the third field.
std::vector<std::vector<StructSkillSelect>> ChoicesAfterSkippingFloors() {
    constexpr bool Special = true, Sub = false;
    constexpr float Quick = 0.5f;
    return {
        {{Special, 1}},
        {{Special, 2}, {Sub, 3}},
        {{Special, 3}, {Sub, 3}, {Sub, 3}},
        {{Special, 2, Quick}, {Special, 2, Quick}, {Sub, 3, Quick}, {Sub, 3, Quick}, {Sub, 2, Quick}},
        {{Special, 3, Quick}, {Special, 2, Quick}, {Sub, 3, Quick}, {Sub, 3, Quick}, {Sub, 2, Quick}, {Sub, 2, Quick}},
    };
}

// Pairs each counter with its field in the record as pointers to members, so that one loop
// restores them all. A new counter that should survive from wave to wave needs a row here. Check
// both sides when adding one, since the names often differ, as with Potionreinforce and PR; the
// compiler checks no more than that both are int.
constexpr std::pair<int GameMgr::*, int BattleData::*> CarriedCounters[] = {
    {&GameMgr::Wave, &BattleData::Wave},
    {&GameMgr::Gold, &BattleData::Gold},
    {&GameMgr::Potionreinforce, &BattleData::PR},
    {&GameMgr::SkillStone, &BattleData::SkillStone},
    {&GameMgr::MagicPowerStone, &BattleData::MagicPowerStone},
    {&GameMgr::MythicStone, &BattleData::MythicStone},
    {&GameMgr::Elixir, &BattleData::Elixir},
    {&GameMgr::AnotherPiece, &BattleData::AnotherPiece},
    {&GameMgr::Stone_1, &BattleData::MagicStone_1},
    {&GameMgr::Stone_2, &BattleData::MagicStone_2},
    {&GameMgr::Stone_3, &BattleData::MagicStone_3},
    {&GameMgr::Stone_4, &BattleData::MagicStone_4},
    {&GameMgr::Stone_5, &BattleData::MagicStone_5},
    {&GameMgr::Essence_1, &BattleData::Essence_1},
    {&GameMgr::Essence_2, &BattleData::Essence_2},
    {&GameMgr::Essence_3, &BattleData::Essence_3},
    {&GameMgr::Essence_4, &BattleData::Essence_4},
    {&GameMgr::Essence_5, &BattleData::Essence_5},
    {&GameMgr::Event_ball, &BattleData::EventBall},
    {&GameMgr::Event_petpaper, &BattleData::EventPetPaper},
    {&GameMgr::Event_Bingo, &BattleData::EventBingoCoin},
    {&GameMgr::Event_ornament_ball, &BattleData::EventXmasBall},
    {&GameMgr::Event_ornament_sock, &BattleData::EventXmasSock},
    {&GameMgr::Event_ornament_star, &BattleData::EventXmasStar},
    {&GameMgr::Event_ornament_sapphire, &BattleData::EventJewelSapphire},
    {&GameMgr::Event_ornament_emerald, &BattleData::EventJewelEmerald},
    {&GameMgr::Event_ornament_ruby, &BattleData::EventJewelRuby},
    {&GameMgr::EventMiracleBlood, &BattleData::EventMiracleBlood},
    {&GameMgr::EventMiracleTeeth, &BattleData::EventMiracleTeeth},
    {&GameMgr::EventMiracleChain, &BattleData::EventMiracleChain},
    {&GameMgr::QuestDiedMonsterCount, &BattleData::QuestDiedMonsterCount},
    {&GameMgr::QuestDiedBossCount, &BattleData::QuestDiedBossCount},
    {&GameMgr::QuestGotSpecialSkill, &BattleData::QuestGotSpecialSkill},
    {&GameMgr::QuestGotSubSkill, &BattleData::QuestGotSubSkill},
    {&GameMgr::QuestUseExtraSkill, &BattleData::QuestUseExtraSkill},
};

void CreatePools() {
    Entity::JPathPool::Create(400);
    Entity::BuffPool::Create(1500);
    Entity::LimitedStatBuffPool::Create(1500);
}

// BossBattleData is created whatever the mode, so its CurBossMode means something for this wave
// only together with IsBossMode.
bool IsWorldBoss(const GameMgr& game) {
    return game.IsBossMode && BossBattleData::Instance->CurBossMode == BossMode::world;
}

// Sets the time left at the start of a wave and shows it. Modes without a countdown return before
// the HUD is touched. The gift timers of the world boss start at a full period, so the first gift
// of each kind comes after one period and not at once.
void WindClocks(GameMgr& game) {
    using Common::JStat, Common::StatType;
    if (IsWorldBoss(game)) {
        game.TimeAttackRemainTime = BossBattleData::WORLD_BOSS_TIME_LIMIT;
        game.TimeSpecialSkillItemTime = JStat::GetAsFloat(StatType::create_item_skill_s);
        game.TimeSubSkillItemTime = JStat::GetAsFloat(StatType::create_item_skill);
        game.TimePotionItemTime = JStat::GetAsFloat(StatType::create_item_potion);
    } else if (game.IsBossMode) {
        game.TimeAttackRemainTime = BossBattleData::BOSS_TIME_LIMIT;
    } else if (game.IsAbyssMode) {
        // The abyss limit spans all of its waves. On wave 1 the full limit is shown, because
        // StartFight starts the play clock later; from wave 2 on, the time already played is taken
        // off.
        game.TimeAttackRemainTime =
            game.Wave == 1
                ? AbyssData::TIME_LIMIT
                : OrvikUtils::GamePlayTimer::GetRemainPlayTime(AbyssData::TIME_LIMIT, JServerTime::Instance->Now());
    } else {
        return;
    }
    UI_Game::Instance->SetTimer(game.TimeAttackRemainTime, false);
}

// The first rule that fits wins: the arcade form of the infinite mode brings its own element, then
// abyss stages from the threshold on read their table row, and the rest follow the chapter. A
// chapter has an element on the hell difficulty alone; otherwise the answer is "none".
std::string ElementOfWave(const GameMgr& game) {
    if (game.IsInfiniteMode && InfiniteData::Instance->IsArcadeMode) return InfiniteData::Instance->Attr;
    if (game.IsAbyssMode && AbyssData::Instance->CurStage >= FirstAbyssStageWithElement) {
        const TableRow stage = Tables::Get("abyss").FindBy("stage", ToText(AbyssData::Instance->CurStage));
        return stage ? stage.Text("attr") : "";
    }
    const JDungeonData& run = *JDungeonData::Instance;
    return run.CurDiff == HellDifficulty ? Tables::GetChapterInfo(run.CurChapter(), run.CurDiff).Text("attr") : "none";
}

// Moves the holder, not the character itself, to the map's start with a fixed depth of -1. The map
// must exist by now, which Init has seen to.
void PlaceAtStart(const JEnemy& character) {
    character.Holder().SetPosition({GameMap::Instance->StartPos->Position().XY(), -1});
}

// Fills game.Hero, which the cameras, the fight and the clocks rely on afterwards. He is placed
// before his UI is updated, so that it follows him to the start and not to where he stood before.
// The UI and shadow are switched off here.
void BringInHero(GameMgr& game) {
    game.Hero = Root_Hero::Instance->Hero;
    JHero& hero = *game.Hero;
    PlaceAtStart(hero);
    hero.InitShadow();
    hero.SetShadow(false);
    hero.InitUI();
    hero.ui->UpdatePos();
    hero.ui->Object().SetActive(false);
    hero.ActionStarted = false;

    // Adding zero changes neither total. The two calls are made for what else they do, so they
    // should not be dropped as idle.
    hero.AddExp(0, true);
    game.AddSpecialExp(0, true);
    UI_Game::Instance->SetLevel(hero.Level, game.IsInfiniteMode ? InfiniteData::MaxHeroPower : NoLevelCap);

    // Buffs live in two places, on the hero and in LimitedStat. Both are emptied so that nothing
    // from the last wave is carried into this one.
    hero.Buff->RemoveAllBuff();
    LimitedStat::Instance->Clear();
    Skills::Instance->UpdateSpecialSkillIcon();
    hero.InitPoolEveryTime();
}

// Run after BringInHero, when the hero already stands at the start, so the camera is set straight
// on that spot.
void AimAt(FollowingCamera& camera, const JHero& hero) {
    camera.Init(hero.Object());
    camera.SetPosDirtectly(hero.Position());
}

// With the controller mode on, Pets is not filled here, so this setup adds none for StartFight to
// start.
void BringInPets(GameMgr& game) {
    if (JDungeonData::Instance->IsContrllerMode) return;
    game.Pets = Root_Pet::Instance->Pets;
    for (const Ref<JPet>& pet : game.Pets) {
        PlaceAtStart(*pet);
        pet->RePrepare();
    }
}

// The infinite mode shows just its floor, as it has no last wave. Elsewhere the text is a label,
// the wave and the total: wave 2 of 5 on floor 7 gives "7층 2 / 5" before translation if stage
// select is skipped, and "웨이브 2 / 5" if not. The abyss takes its total from AbyssData, chapters
// from the length of their wave list.
std::string WaveCaption(const GameMgr& game) {
    if (game.IsInfiniteMode) return OrvikTrans::Str("{0}층", game.Wave);
    const bool namesFloor = !game.IsAbyssMode && JGamePlay::SkipsStageSelect();
    return Format("{0} {1} / {2}",
                  namesFloor ? OrvikTrans::Str("{0}층", JGamePlay::Instance->CurFloor) : OrvikTrans::Str("웨이브"),
                  game.Wave, game.IsAbyssMode ? AbyssData::MaxWave : Count(CurrentWaves()));
}

// Hides the parent of a label, not just the label, so that whatever shares that parent goes with
// it. TextGold may be absent and is tested first.
void FillHud(GameMgr& game) {
    UI_Game& hud = *UI_Game::Instance;
    if (game.IsBossMode || game.IsDodgeMode)
        hud.TextWave->Object().Parent()->SetActive(false);
    else
        hud.TextWave->SetText(WaveCaption(game));
    if (game.IsDodgeMode) {
        hud.TextTransKilledMonster->Object().Parent()->SetActive(true);
        game.AddKillCount(0);
    }

    // Brought level with the restored Gold before the text is refreshed below.
    game._gold = game.Gold;
    if (hud.TextGold && game.IsBossMode)
        hud.TextGold->Object().Parent()->SetActive(false);
    else if (hud.TextGold)
        game.RefreshGoldText();
    hud.SetScoreText(0);
    hud.SetScoreTextForDodge(0);
}

} // namespace

void GameMgr::PrepareBaseModules() {
    // A provisional value for test scenes. InitFromSaveFileNewSystem overwrites it with the type
    // of the battle.
    IsDodgeMode = JConfig::Instance && JConfig::Instance->IsTestDodge;
    AddMissing<Common::JSecurity, JOption, JServerTime, JUser, JEquipmentData, BattleDataMgr>();
    CreateMissingForTest<JDungeonData, AbyssData, BossBattleData, PetData, InfiniteData, CostumeData, DpsData>();
    AddMissing<JHardwareKeyListener, JSkillData>();

    // Must come after the records were created above, since CurrentRecord is read here. The node
    // has one type, so at most one of the four flags becomes true. An infinite battle takes the
    // other branch even on a bonus node.
    const DungeonType node = CurrentRecord().CurDungeonType;
    if (IsBonusType(node) && CurrentBattleType() != BattleType::infinite) {
        IsGoldBonusStage = node == DungeonType::bonus_gold;
        IsStoneBonusStage = node == DungeonType::bonus_stone;
        IsSoulStoneBonusStage = node == DungeonType::bonus_soulstone;
        IsPetBonusStage = node == DungeonType::bonus_pet;
    } else {
        IsTutorialStage = At(CurrentWaves(), 0).diff == TutorialLevel;
    }
}

void GameMgr::InitFromSaveFileNewSystem() {
    IsInfiniteMode = CurrentBattleType() == BattleType::infinite;
    IsAbyssMode = CurrentBattleType() == BattleType::abyss;
    IsBossMode = CurrentBattleType() == BattleType::boss;
    IsDodgeMode = CurrentBattleType() == BattleType::dodge;
    Hid = JUser::MainHeroId;
    ResurrectionCount = JDungeonData::Instance->ResurrectionCnt;
    for (const auto& [counter, stored] : CarriedCounters)
        this->*counter = CurrentRecord().*stored;
    // Needs the Wave that the loop has just restored and the mode flag set above, so it cannot
    // move up.
    MapRes = MapMgr::GetMapForDungeon(Wave, IsInfiniteMode);
    if (!GameMap::Instance) JPreloader::Instance->PreloadTemp(MapRes);
    ListInfiniteSkillSelect = ChoicesAfterSkippingFloors();
}

// Falls back on making the map itself if no scene has brought one, using the MapRes chosen
// earlier. BookingMgr is added before the coroutine starts, so delayed calls have somewhere to go
// from its first step on.
void GameMgr::Init() {
    if (!GameMap::Instance) {
        JLog::Simple("not exists map res = {0}", MapRes);
        JPreloader::Instance->Instantiate(MapRes, PreloadContainer::temp);
    }
    Object().AddComponent<BookingMgr>();
    SetTutorial();
    StartRoutine(InitCoroutine());
}

// Spreads the setup over several frames. It waits for the enemy data before the hero is placed,
// and for one more frame before the enemies are brought in. Until DonePrepare is set, OnUpdate
// returns at once, so a half-built wave is not run.
Routine GameMgr::InitCoroutine() {
    using Entity::GameConstant;
    CreatePools();
    if (ButtonSelectJoystick) ButtonSelectJoystick->Object().SetActive(false);
    WindClocks(*this);
    // Added before UpdateEnemyDatas, so that the boss ids are known when it runs.
    if (IsBossMode) Root_Monster::Instance->AddBossIds(BossBattleData::Instance->RealBossIds);
    // Enemy bodies pass through one another except in the dodge mode. The value is set either way,
    // so a setting left by an earlier battle is overwritten.
    Physics::IgnoreLayerCollision(GameConstant::LayerEnemyBody, GameConstant::LayerEnemyBody, !IsDodgeMode);
    co_await Root_Monster::Instance->UpdateEnemyDatas();

    CurDungeonAttr = ElementOfWave(*this);
    BringInHero(*this);
    AimAt(*CameraMain::Instance, *Hero);
    if (CameraSub::Instance) AimAt(*CameraSub::Instance, *Hero);
    BringInPets(*this);
    co_await NextFrame();

    Root_Monster::Instance->Init();
    // Judged after Root_Monster's Init, when the wave's enemies are in the list. A chapter wave
    // without enemies is clear from the start, and StartFight then goes straight to the portal.
    // The two endless modes may start empty, since their enemies come over time.
    IsClear = Enemies.empty() && !IsInfiniteMode && !IsDodgeMode;
    if (IsWorldBoss(*this)) CalcBossLevel();
    SetSpeech();
    FillHud(*this);
    DonePrepare = true;

    // The infinite mode asks about skipping waves on its first wave and not on later ones, while
    // the dodge mode asks for a difficulty each time.
    if (IsInfiniteMode && Wave == 1)
        AskInfiniteWaveSkip();
    else if (IsDodgeMode)
        AskDodgeSelectDiff();
    else
        WaitGame();
}

// Undoes the hiding done in InitCoroutine, for the first tutorial wave alone. The handler captures
// nothing, so it does not depend on this GameMgr.
void GameMgr::SetJoystickButton() {
    if (!IsFirstTutorialWave() || !ButtonSelectJoystick) return;
    ButtonSelectJoystick->Object().FindInChildren<Text>(Search::All)->SetText(OrvikTrans::Str("다시 선택"));
    ButtonSelectJoystick->Object().SetActive(true);
    ButtonSelectJoystick->OnClick.Add([] { JPopupMgr::Instance->MakeJoystickSelectPopup(false); });
}
