// Which upload ends a battle, and the screens that can follow it.
#include "game/battle/flow/GameMgr.h"

#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/results/JPopup_FailGudie.h"
#include "game/battle/hud/results/UI_AbyssResult.h"
#include "game/battle/hud/results/UI_BossBattleResult.h"
#include "game/battle/hud/results/UI_DimensionResult.h"
#include "game/battle/hud/results/UI_InfiniteResult.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/ui/UI_Root.h"

// The flags are tested from top to bottom and the first one set decides, so a chapter is what
// remains when no other mode is on. isClear reaches the abyss and chapter finishes; the endless
// and boss ones are called without it. The false passed to FinishChapter means that a battle ended
// here was not given up.
void GameMgr::UploadResult(bool isClear) {
    if (IsInfiniteMode)
        FinishInfiniteGameToFunc();
    else if (IsAbyssMode)
        FinishAbyssGameToFunc(isClear);
    else if (IsBossMode)
        FinishBossBattle();
    else if (IsDodgeMode)
        FinishDimensionGameToFunc();
    else
        FinishChapter(isClear, false);
}

void GameMgr::FinishChapter(bool isClear, bool isGiveup) {
    JGamePlay& play = *JGamePlay::Instance;
    // Reading the flag also lowers it, and this happens before the test below, so the first finish
    // uses it up whichever branch is taken. With IsSkipStageSelect on and CurDiff 2, the finish
    // right after the intro takes the skipping form and the next one the ordinary form.
    const bool wasFirstGame = std::exchange(play.IsFirstGame, false);
    if (JGamePlay::SkipsStageSelect() || (wasFirstGame && play.IsSkipStageSelect))
        FinishGameToFuncForSkipStage(isClear, isGiveup);
    else
        FinishGameToFunc(isClear, isGiveup);
}

void GameMgr::FinishBossBattle() {
    switch (BossBattleData::Instance->CurBossMode) {
    case BossMode::elite:
    case BossMode::double_mode: return FinishBossGameToFunc();
    case BossMode::world: return FinishWorldBossGameToFunc();
    case BossMode::miracle: return FinishMircaleBossGameToFunc();
    // Without a boss mode nothing is uploaded, and no result follows from here.
    case BossMode::none: return;
    }
}

void GameMgr::InitUIOpen() {
    // Each record is checked on its own, since any of them may not exist when the flags are
    // lowered.
    if (AbyssData::Instance) AbyssData::Instance->IsAbyssUIOpen = false;
    if (InfiniteData::Instance) InfiniteData::Instance->IsInfiniteUIOpen = false;
    if (DodgeData::Instance) DodgeData::Instance->IsDimensionUIOpen = false;
    if (BossBattleData* bosses = BossBattleData::Instance.Get())
        bosses->IsEliteBossUIOpen = bosses->IsDoubleBossUIOpen = bosses->IsWorldBossUIOpen =
            bosses->IsMiracleBossUIOpen = false;
}

Ref<UI_InfiniteResult> GameMgr::OpenInfiniteResultPopup() {
    return Instantiate(ResInfiniteResultPopup, UI_Root::Root);
}

Ref<UI_AbyssResult> GameMgr::OpenAbyssResultPopup() {
    return Instantiate(ResAbyssResultPopup, UI_Root::Root);
}

Ref<UI_BossBattleResult> GameMgr::OpenBossResultPopup() {
    return Instantiate(ResBossResultPopup, UI_Root::Root);
}

Ref<UI_DimensionResult> GameMgr::OpenDimensionResultPopup() {
    return Instantiate(ResDimensionResultPopup, UI_Root::Root);
}

Ref<JPopup_FailGudie> GameMgr::OpenFailGudie() {
    return Instantiate(ResFailGudie, UI_Root::Root);
}
