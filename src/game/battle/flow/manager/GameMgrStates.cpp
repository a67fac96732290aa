// The loop of a wave: one handler a frame for the state that it is in.
#include "game/battle/flow/GameMgr.h"

#include "base/math/Random.h"
#include "engine/scene/Scenes.h"
#include "game/battle/entities/hero/Barrier.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/UI_TutorialInGame.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"

#include "game/battle/flow/manager/BonusBox.h"

using OrvikUtils::GamePlayTimer;

namespace {

// Drives a wave through its states. OnUpdate calls EnterState on the first frame of a state and
// ContinueState on every frame, then advances the state and the clocks. A won wave goes from start
// over save_data and skill_levelup to prepare_finish, then by way of a bonus box or directly to
// make_portal and finish; defeat and a forced clear end the run on entry. Handlers move on by
// calling ChangeState, and LockSaveCount and LockClearCount hold a wave back while they are above
// zero.
constexpr float BoxChanceAfterBoss = 0.25f;

// Takes the list by value, so that a StartAction which adds or removes characters does not break
// the loop.
template <class Character>
void StartAll(std::vector<Ref<Character>> characters) {
    for (const Ref<Character>& character : characters)
        character->StartAction();
}

// These modes measure time across waves with GamePlayTimer. Boss fights count down by frame time
// instead.
bool UsesPlayClock(const GameMgr& game) {
    return game.IsInfiniteMode || game.IsDodgeMode || game.IsAbyssMode;
}

void StartFight(GameMgr& game) {
    game.LockPause = false;
    JHardwareKeyListener::Instance->IsLocked = false;
    game.Hero->StartAction();
    game.Hero->Barrier->Refresh();
    StartAll(game.Enemies);
    StartAll(game.Traps);
    StartAll(game.Pets);
    // An empty wave goes on to the portal at once, yet the rest of the start below still runs.
    if (game.IsClear) {
        game.State.ChangeState(GameState::make_portal);
        game.DontShakePortal = true;
    }
    if (UsesPlayClock(game)) {
        // Ends the pause that PrepareFinish opened after the previous wave. The exchange hands the
        // supporter flag over once and clears it, so the next wave does not pass it again.
        GamePlayTimer::EndPause(JServerTime::Instance->Now(), std::exchange(game.IsInfiniteSuppoter, false));
        GamePlayTimer::StartGame(JServerTime::Instance->Now());
    }
    // UpdateTimer runs the boss and abyss clocks only while this is set.
    game.IsTimeAttack = game.IsAbyssMode || game.IsBossMode;
    game.IsWaveStart = true;
}

// The dimension mode has no end of the wave at which skill points could be spent.
void OfferSkillsInMidFight(GameMgr& game) {
    if (!game.IsDodgeMode || game.Hero->Sp <= 0 || JDungeonData::Instance->IsTestMode || game.CheckFinalChapter())
        return;
    DodgeData::Instance->AskForCards({&game, [&game] { game.OfferSkillCards(); }});
}

// Changes the state before booking the drops, so that this runs once. The drops fly to the hero
// after 0.5, ahead of the skill popup that ContinueState opens at 1.
void CollectSpoils(GameMgr& game) {
    // A dead elite boss is worth two points, another boss one.
    if (game.IsBossDead) game.AddSpecialExp(game.DeadBossIsElite ? 2 : 1, false);
    game.State.ChangeState(GameState::skill_levelup);
    BookingMgr::Instance->Add({&game,
                               [&game] {
                                   game.DroppedStoneToHero();
                                   game.DroppedEquipmentToHero();
                                   game.DroppedPetPieceToHero();
                                   game.DroppedMythicStoneToHero();
                               }},
                              0.5f);
}

void CashInSpecialSkill(GameMgr& game) {
    // The exchange comes last so that the bonus is used up only where it can be paid out, in the
    // infinite mode before the final wave. In that branch the state is not changed here, so the
    // wave stays where it is until the popup's side moves it on.
    if (game.IsInfiniteMode && !game.CheckFinalWave() &&
        std::exchange(InfiniteData::Instance->HasSpecialSkillBonus, false))
        BookingMgr::Instance->Add([] { Skills::Instance->RunSkillSelectPopupWithClear(false); }, 1);
    else
        game.State.ChangeState(GameState::prepare_finish);
}

// Decides whether a box appears; DropBonusBox makes it. The tests run from the strongest rule
// down: event stages give none, bonus stages always give one, the endless, abyss and boss modes
// none, and boss nodes always one. What is left is a chapter's final wave, where a boss gives a
// one in four chance.
bool DrawBonusBox(GameMgr& game) {
    if (!game.CheckFinalWave() || game.IsChristmasStage() || game.IsMagicJewelleryStage()) return false;
    if (game.IsBonusStage()) return true;
    if (game.IsInfiniteMode || game.IsAbyssMode || game.IsBossMode) return false;
    const BattleData& record = CurrentRecord();
    if (record.CurDungeonType == DungeonType::boss || record.CurDungeonType == DungeonType::boss_single) return true;

    const bool isBossWave = record.CurWaveInfo().is_boss;
    if (isBossWave && game.IsTutorialStage) return false;
    // A side effect that does not depend on the roll below: RunAdBonus is set even if no box is
    // drawn.
    if (game.MythicStone > 0) game.RunAdBonus = true;
    return isBossWave && Random::Value() <= BoxChanceAfterBoss;
}

void PrepareFinish(GameMgr& game) {
    // Stops the play clock, so that the time spent between waves is not counted against the
    // player.
    if (UsesPlayClock(game)) GamePlayTimer::StartPause(JServerTime::Instance->Now());
    game.State.ChangeState(DrawBonusBox(game) ? GameState::bonus_box : GameState::make_portal);
}

void OpenWayOut(GameMgr& game) {
    // Tutorial waves and the controller mode get a portal even with auto play on, and so does a
    // battle without a JGamePlay.
    const bool playsOnByItself = JGamePlay::Instance && JGamePlay::Instance->IsAutoNextPlay && !game.IsTutorialWave() &&
                                 !JDungeonData::Instance->IsContrllerMode;
    if (playsOnByItself)
        game.RunPortal(true);
    else
        game.MakePortal();
    game.State.ChangeState(GameState::finish);
}

void RestartTestRun(GameMgr& game) {
    JDungeonData::Instance->ClearForTest();
    game.ClearForNextWave();
    JScene::Instance->NextScene(Scenes::CurrentName());
}

// A test run restarts before anything is stored or uploaded. Otherwise the wave and quest values
// are stored before the upload, so that the result can include them.
void Lose(GameMgr& game) {
    if (JDungeonData::Instance->IsTestMode) return RestartTestRun(game);
    // The endless modes keep the loot of the wave on which the hero falls.
    if (game.IsInfiniteMode || game.IsDodgeMode) game.StoreWave(true);
    game.StoreQuestValues();
    Track("EventDie");
    game.UploadResult(false);
}

// Unlike a defeat, this stores the wave in every mode.
void EndAsCleared(GameMgr& game) {
    game.StoreWave(true);
    game.StoreQuestValues();
    Track("EventDie");
    game.FinishChapter(true, false);
}

void EnterState(GameMgr& game) {
    switch (game.State.GetState()) {
    case GameState::start: return StartFight(game);
    case GameState::check_fight_stage: return CashInSpecialSkill(game);
    case GameState::prepare_finish: return PrepareFinish(game);
    case GameState::bonus_box: return DropBonusBox(game);
    case GameState::fail_to_clear: return Lose(game);
    case GameState::forced_clear: return EndAsCleared(game);
    default: return;
    }
}

// The state is read once at the top, so a handler that changes it does not set off the next test
// in the same frame. Skill cards wait until the start state is past its first frame, when
// StartFight has run.
void ContinueState(GameMgr& game) {
    const GameState state = game.State.GetState();
    if (state == GameState::start && !game.State.IsFirstFrame()) OfferSkillsInMidFight(game);
    if (state == GameState::save_data && game.LockSaveCount <= 0) CollectSpoils(game);
    if (state == GameState::skill_levelup && game.State.IsOverTime(1)) game.OpenSkillSelectPopup();
    if (state == GameState::make_portal && game.LockClearCount <= 0) OpenWayOut(game);
}

} // namespace

void GameMgr::OnUpdate() {
    if (!DonePrepare || IsOver) return;
    try {
        if (State.IsFirstFrame()) EnterState(*this);
        ContinueState(*this);
    } catch (...) {
        // The state must move on, or a failed first frame, such as an upload's, would be repeated for ever.
        Log::CaughtException(Describe());
    }
    State.Update();
    UpdateRegenInfinite();
    UpdateRegenDodge();
    UpdateTimer();
}
