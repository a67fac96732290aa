// Leaving a wave through its portal, and leaving the battle.
#include "game/battle/flow/GameMgr.h"

#include "engine/scene/Scenes.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/hud/controls/UI_SkillController.h"
#include "game/battle/hud/controls/UI_SpecialSkills.h"
#include "game/battle/hud/world/UI_DamagePool.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/EndlessData.h"

namespace {

// How long the hero is given to vanish.
constexpr float BeforeReload = 1.35f, BeforeUpload = 1.6f;

void HideDamageTexts() {
    if (UI_DamagePool::Instance) UI_DamagePool::Instance->StopAll();
}

// Limited buffs are not held by Buff, so each kind needs its own call.
void RemoveStatusEffects(JEnemy& character) {
    character.Buff->RemoveAllBuff();
    character.ClearLimitedBuffs();
}

// Without a portal to walk into, the character vanishes where it stands.
void SendOff(JEnemy& character, const Ref<Portal>& portal) {
    // The target has to be set before the state changes, as forced_move heads for it.
    if (portal) character.ForcedTargetPos = portal->Position();
    character.state.ChangeStateForced(portal ? CharState::forced_move : CharState::forced_disappear);
}

// The counterpart of StoreWave for test runs. It hands over the hero, the gold and the random
// seed, but no loot.
void StoreTestWave(const GameMgr& game, bool lastWave) {
    const JHero& hero = *game.Hero;
    JDungeonData::Instance->ClearWaveForTest(hero.Hp(), hero.Level, hero.Exp, game.ResurrectionCount, hero.AdderExp(),
                                             game.Gold, 0, 0, Skills::Instance->RandomSeed, game.Potionreinforce,
                                             lastWave);
}

// The next wave is the same scene loaded again, so missiles and damage texts are cleared before
// the load.
void ReloadScene(GameMgr& game) {
    game.ClearForNextWave();
    HideDamageTexts();
    JScene::Instance->NextScene(Scenes::CurrentName());
}

// The wave is stored at once, and only the reload waits for the hero to vanish.
void LeaveForNextWave(GameMgr& game) {
    if (JDungeonData::Instance->IsTestMode) {
        StoreTestWave(game, false);
    } else {
        game.StoreWave(false);
        game.StoreQuestValues();
    }
    BookingMgr::Instance->Add({&game, [&game] { ReloadScene(game); }}, BeforeReload);
}

void LeaveFinalWave(GameMgr& game) {
    JSoundMgr::Instance()->FadeOutBgm(0.5f);
    game.StoreWave(true);
    game.StoreQuestValues();
    // An infinite run does not pass through ReloadScene on its final wave, so its missiles are
    // cleared here.
    if (game.IsInfiniteMode) game.ClearForNextWave();
    if (game.IsAbyssMode) CurrentRecord().ClearSpecialSkillCoolTimes();

    // A test run uploads no result, except in infinite mode. A chapter test run stores the wave
    // its own way and reloads without waiting.
    if (!JDungeonData::Instance->IsTestMode || game.IsInfiniteMode) {
        BookingMgr::Instance->Add({&game, [&game] { game.UploadResult(true); }}, BeforeUpload);
    } else if (CurrentBattleType() == BattleType::dungeon) {
        StoreTestWave(game, true);
        ReloadScene(game);
    }
}

} // namespace

void GameMgr::MakePortal() {
    // Inside GameMgr the member Portal hides the type of that name, hence the word class.
    Portal = JPreloader::Instance->Instantiate<class Portal>("Object/portal", nullptr, PreloadContainer::ingame);
    Portal->SetPosition(GameMap::Instance->PortalPos->Position());
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->PortalOpen);
    if (!DontShakePortal) CameraMain::Instance->ShakePortal();
}

// Sends hero and pets off, then stores the wave while they are still on their way. Both kinds of
// leaving, walking in and automatic, share this path and differ only in the destination.
void GameMgr::RunPortal(bool IsAuto) {
    HideDamageTexts();
    JSoundMgr::Instance()->PlayEffectLoopStop();
    IsTakePortal = IsAuto;
    // An automatic leave ignores a portal even if one is open, and the characters vanish where
    // they stand.
    const Ref<class Portal> destination = IsAuto ? nullptr : Portal;
    SendOff(*Hero, destination);
    for (const Ref<JPet>& pet : Pets)
        SendOff(*pet, destination);
    Hero->ui->Object().SetActive(false);
    // A soft pause: the player can no longer steer, but time runs on so that the walk to the
    // portal can finish.
    PauseAllObjects(true, true);
    // Done before the wave is stored, so the health written to the record is read after the
    // effects are gone.
    RemoveStatusEffects(*Hero);
    IsBossDead = DeadBossIsElite = false;

    if (CheckFinalWave())
        LeaveFinalWave(*this);
    else
        LeaveForNextWave(*this);
    // Takes away the handler that TakeBackKey pushed for this wave; the next wave pushes a new
    // one.
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop("game");
}

void GameMgr::StoreWave(bool lastWave) {
    const JHero& hero = *Hero;
    const DropItemData loot = DropItemData::Get();
    const int seed = Skills::Instance->RandomSeed;
    // The cast relies on the current record being an EndlessData in these two modes. They store
    // neither the random seed nor whether this was the last wave.
    if (IsInfiniteMode || IsDodgeMode)
        static_cast<EndlessData&>(CurrentRecord())
            .ClearFloor(hero.Hp(), hero.Level, hero.Exp, hero.AdderExp(), hero.DamagedCount, Potionreinforce, loot);
    else if (IsAbyssMode)
        CurrentRecord().ClearWave(hero.Hp(), hero.Level, hero.Exp, hero.AdderExp(), Potionreinforce, loot, seed,
                                  lastWave);
    else if (!IsBossMode)
        JDungeonData::Instance->ClearWave(hero.Hp(), hero.Level, hero.Exp, ResurrectionCount, hero.AdderExp(),
                                          hero.DamagedCount, loot, seed, Potionreinforce, lastWave);
}

void GameMgr::StoreQuestValues() {
    CurrentRecord().AddQuestValues(QuestDiedMonsterCount, QuestDiedBossCount, QuestGotSpecialSkill, QuestGotSubSkill,
                                   QuestUseExtraSkill);
}

void GameMgr::ClearForNextWave() {
    Hero->RemoveCurMissileWithDying(true);
    for (const Ref<JPet>& pet : Pets)
        pet->RemoveCurMissileWithDying(true);
}

// Takes the battle apart before another scene is loaded. Unlike ReloadScene, which keeps the hero
// for the next wave, it strips hero and enemies of missiles, effects and auras.
void GameMgr::DestroySingletonAllObjects() {
    GameEffect::Instance->StopAllRoutines();
    // The flags take effect at the next load. ReloadScene does not set them.
    Root_Hero::RemoveOnNextLoad = Root_Pet::RemoveOnNextLoad = true;
    HideDamageTexts();
    if (UI_DamagePool::Instance) UI_DamagePool::Instance->DestroyForced();
    if (UI_SpecialSkills::Instance) UI_SpecialSkills::Instance->Stop();
    if (UI_SkillController::Instance) UI_SkillController::Instance->SetOn(false);

    // Switched off before it is emptied, so that it does not go on working on a battle that is
    // being left.
    Hero->Buff->SetEnabled(false);
    RemoveStatusEffects(*Hero);
    LimitedStat::Instance->Clear();
    Hero->RemoveAllAuraEffect();
    // Runs over a copy, because an enemy that leaves the list during these calls would break a
    // loop over Enemies itself.
    for (const Ref<JEnemy>& enemy : std::vector(Enemies)) {
        enemy->RemoveCurMissileWithDying(true);
        enemy->state.ChangeStateForced(CharState::stopped);
        RemoveStatusEffects(*enemy);
        enemy->RemoveAllAuraEffect();
    }
    // Set even if the hero is alive, so that code which asks for it treats the fight as over.
    IsHeroDied = true;
}

void GameMgr::LeaveTo(std::string_view sceneName) {
    DestroySingletonAllObjects();
    JScene::Instance->NextScene(sceneName);
}
