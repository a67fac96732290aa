// What kind of wave this is, and pausing it.
#include "game/battle/flow/GameMgr.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"
#include "game/ads/JAdMob.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/UI_TutorialInGame.h"
#include "game/battle/hud/pause/UI_GamePause.h"
#include "game/battle/hud/results/JPopup_FailGudie.h"
#include "game/battle/hud/results/UI_AbyssResult.h"
#include "game/battle/hud/results/UI_BossBattleResult.h"
#include "game/battle/hud/results/UI_DimensionResult.h"
#include "game/battle/hud/results/UI_InfiniteResult.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JLog.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/DataObject.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/UI_Gauge.h"

// Answers what kind of wave is being played, and stops or resumes the battle around it. The wave
// queries only read the mode flags, the wave number and the current chapter node. PauseAllObjects
// works at two depths: a soft pause takes just the controls away, a full one also stops the
// camera, the characters and the time scale. OnApplicationPause does not call it but presses the
// pause button, and takes a time scale above zero as the sign that the battle is still running.
COMPONENT(GameMgr, Component, ResTutorial, ResInfiniteResultPopup, ResAbyssResultPopup, ResBossResultPopup,
          ResDimensionResultPopup, ResFailGudie, OPTIONAL(ButtonSelectJoystick), AtlasInGame, IsTestMap)

namespace {

// False outside chapter battles and while no node is loaded, so the stage queries can be asked
// before the battle data exists.
bool IsOnChapterNode(DungeonType type) {
    if (!BattleDataMgr::Instance || CurrentBattleType() != BattleType::dungeon) return false;
    return JDungeonData::Instance && JDungeonData::Instance->CurNode && JDungeonData::Instance->CurNode->type == type;
}

bool IsPauseScreenOverSkillChoice() {
    return JPopupMgr::Instance && JPopupMgr::Instance->IsLevelUp && UI_GamePause::Instance &&
           UI_GamePause::Instance->IsShown();
}

void PauseCharacters(const GameMgr& game, bool pause) {
    if (Root_Hero::Instance && Root_Hero::Instance->Hero) Root_Hero::Instance->Hero->Pause(pause);
    if (Root_Pet::Instance)
        for (const Ref<JPet>& pet : Root_Pet::Instance->Pets)
            pet->Pause(pause);
    for (const Ref<JEnemy>& enemy : game.Enemies)
        enemy->Pause(pause);
}

// Marks the start or the end of a break in the play timer with server time. Without JServerTime
// the break goes unrecorded.
void PausePlayClock(bool pause) {
    if (!JServerTime::Instance) return;
    if (pause)
        OrvikUtils::GamePlayTimer::StartPause(JServerTime::Instance->Now());
    else
        OrvikUtils::GamePlayTimer::EndPause(JServerTime::Instance->Now());
}

} // namespace

void GameMgr::OnCreate() {
    Singleton::OnCreate();
    if (!IdxDispenser::Instance) DataObject()->AddComponent<IdxDispenser>();
}

bool GameMgr::IsChristmasStage() const {
    return IsOnChapterNode(DungeonType::christmas);
}

bool GameMgr::IsMagicJewelleryStage() const {
    return IsOnChapterNode(DungeonType::magic_jewellery);
}

// Four kinds are flags of this object. The other two are read from the chapter node, so they are
// false in the other battle types.
bool GameMgr::IsBonusStage() const {
    return IsGoldBonusStage || IsStoneBonusStage || IsSoulStoneBonusStage || IsPetBonusStage || IsChristmasStage() ||
           IsMagicJewelleryStage();
}

// Boss mode counts every wave as final, whatever Wave says. Elsewhere Wave counts from 1: with 20
// waves, 19 is not final and 20 is.
bool GameMgr::CheckFinalWave() const {
    if (IsInfiniteMode || IsDodgeMode) return Wave >= EndlessData::MaxWave;
    if (IsAbyssMode) return Wave >= AbyssData::MaxWave;
    return IsBossMode || Wave >= Count(CurrentWaves());
}

// Stricter than CheckFinalWave, as the node must also be a boss node; the last wave of another
// node type gives false.
bool GameMgr::CheckFinalChapter() const {
    if (!BattleDataMgr::Instance || Wave < Count(CurrentWaves())) return false;
    const DungeonType node = CurrentRecord().CurDungeonType;
    return node == DungeonType::boss || node == DungeonType::boss_single;
}

Sprite GameMgr::GetInGameIcon(std::string_view path) {
    // Without a slash rfind returns npos, and adding 1 wraps it to 0, which keeps the whole name.
    // Paths that differ only before the last slash share one cache entry.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (const Sprite* known = DicAtalsInGame.TryGet(name)) return *known;
    return DicAtalsInGame.Add(name, AtlasInGame.GetSprite(name));
}

Sprite GameMgr::GetExtraSkillSprite(std::string_view path) {
    return GetInGameIcon(std::string(path) + "_s");
}

void GameMgr::PauseAllObjects(bool pause, bool isSoftPause) {
    // Closing the pause screen must not set the battle going behind the cards. This returns before
    // anything is touched, so the controls stay locked too.
    if (!pause && IsPauseScreenOverSkillChoice()) return;
    if (const Ref<HeroController> controls = HeroController::Instance) {
        controls->Lock = pause;
        // The touch is ended on resuming as well, so a drag begun before the change does not carry
        // over it.
        controls->EndTouch();
    }
    // RunPortal relies on this: the hero can still move to the portal while the player no longer
    // steers.
    if (isSoftPause) return;

    if (CameraMain::Instance) CameraMain::Instance->Pause = pause;
    PauseCharacters(*this, pause);
    if (UI_Game::Instance && UI_Game::Instance->GaugeExp) UI_Game::Instance->GaugeExp->SetEnabled(pause);
    if (IsInfiniteMode || IsAbyssMode || IsDodgeMode) PausePlayClock(pause);
    // Resuming sets 1, whatever the scale was before the pause.
    Time::Scale = pause ? 0 : 1;
    if (pause) JSoundMgr::Instance()->PlayEffectLoopStop();
}

void GameMgr::OnApplicationPause(bool isPaused) {
    if (IsTestMap || LockPause) return;
    if (JAdMob::Instance && JAdMob::Instance->PlayingVideo) return JLog::Simple("[GameMgr] an ad is running");
    // Only a chapter run is saved on going to the background, and not on a supporter node.
    if (isPaused && Hero && CurrentBattleType() == BattleType::dungeon &&
        CurrentRecord().CurDungeonType != DungeonType::supporter)
        JDungeonData::Instance->Save(Hero->Hp());
    // Reached on coming back too. A scale of 0 means that the battle is paused already, and the
    // button is not pressed again.
    if (Time::Scale > 0) UI_Game::Instance->ButtonPause->OnClick();
}

void GameMgr::OnApplicationQuit() {
    JLog::Simple("[GameMgr] game quit");
}

void GameMgr::TestForDodgeMode_1() {
    if (!IsDodgeMode) return;
    // IsStartOfRun asks for abyss mode before dodge mode, so a flag left set would win there.
    IsAbyssMode = false;
    DodgeData::Instance->Wave = 1;
    JUser::Instance->MaxStage_Normal = 8;
    DodgeData::Instance->Init();
}

void GameMgr::TestForDodgeMode_2() {
    if (IsDodgeMode) AskInfiniteSkip = true;
}
