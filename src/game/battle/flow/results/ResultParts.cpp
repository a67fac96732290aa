/*
 * Supplies the steps that the finishes of the battle modes share: closing the battle, measuring
 * its time, describing the hero and the reward bonuses, and choosing what follows a failed upload.
 * State is read from the singletons and the GameMgr passed in, and nothing is kept here between
 * calls.
 */
#include "game/battle/flow/results/ResultParts.h"

#include "game/backend/JCloudFunction.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/stats/JStat.h"
#include "game/store/JPurchase.h"

void CloseBattle(GameMgr& game) {
    game.LockPause = true;
    game.IsOver = true;
    JPreloader::Instance->Clear(false);
}

void UnlockOnceInStageSkills() {
    JDungeonData::Instance->ExceptSkills.clear();
}

int64_t StopPlayClock() {
    return OrvikUtils::GamePlayTimer::GetPlayTime(JServerTime::Instance->Now());
}

Common::JNet::HeroSnapshot SnapshotOf(const JHero& hero) {
    return {.hp = hero.Hp(),
            .maxhp = hero.MaxHp(),
            .fireperiod = hero.FirePeriod(),
            .fireperiodmulti = hero.FirePeriodMulti,
            .def = hero.Def(),
            .cri = hero.Cri,
            .cridamage = hero.CriDamage(),
            .pow = hero.Power};
}

Common::JNet::RewardMultipliers CurrentRewardMultipliers() {
    using Common::JStat, Common::StatType;
    // The stats are percentages and the premium bonus is a fraction added to experience alone.
    // With add_gold 25 and add_exp 20, a subscriber gets gold_mul 1.25 and exp_mul 1 + 0.2 + 0.1 =
    // 1.3.
    const float premiumBonus = JPurchase::Instance->IsSubscribingPremium ? 0.1f : 0;
    return {.gold_mul = 1 + JStat::GetAddedAsFloat(StatType::add_gold) / 100,
            .exp_mul = 1 + JStat::GetAddedAsFloat(StatType::add_exp) / 100 + premiumBonus};
}

Action<> BackToLobby(GameMgr& game) {
    return {&game, [&game] { game.LeaveTo("Lobby"); }};
}

Completion<> ResendOrLeave(GameMgr& game, const Action<>& resend, const Action<>& leave) {
    // The way out is settled when the completion is made, so an empty `leave` has already become
    // the lobby by the time the failure arrives. Both actions are captured by value, as the
    // caller's references may be gone by then.
    return {&game, [resend, leave = leave ? leave : BackToLobby(game)] {
                if (JCloudFunction::Instance->IsLastFailureUnanswered) return resend();
                leave();
            }};
}

void ResetBattleType() {
    BattleDataMgr::Instance->CurBattleType = BattleType::dungeon;
}
