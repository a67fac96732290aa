/*
 * Readies creatures before they are summoned and adjusts them when they come in. Enlist sets one
 * up, hides it and notes in IsSummoner whether it is an ally, which MatchBossLevel later reads to
 * leave allies at their own level.
 */
#include "game/battle/missiles/enemy/support/Reserves.h"

#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/figures/SpineRenderer.h"
#include "game/player/modes/chapter/JDungeonData.h"

namespace Reserves {

constexpr float BossAuraSeconds = 5;

void Enlist(JEnemy& creature, bool isAlly) {
    creature.IsSummoned = false;
    creature.IsEnemySummoner = true;
    creature.IsSummoner = isAlly;
    creature.Prepare();
    creature.Holder().SetActive(false);
    creature.ui->SetEnable(false);
    creature.spineRenderer->SetAniAlpha(0);
    creature.state.ChangeStateForced(CharState::died);
    if (!isAlly) Scale(creature);
}

void Scale(JEnemy& creature) {
    creature.UpgradeStat(JDungeonData::Instance->CurChapter(), JDungeonData::Instance->CurFloor());
}

void MatchBossLevel(JEnemy& creature, const JEnemy& master) {
    if (creature.IsSummoner || !GameMgr::Instance->IsBossMode) return;
    creature.Level = master.Level;
    // The scaling done in Enlist came before this level was set, so it is run again.
    Scale(creature);
}

void ShowBossAura(JEnemy& creature) {
    if (creature.IsBoss) creature.StartBossAure(BossAuraSeconds);
}

} // namespace Reserves
