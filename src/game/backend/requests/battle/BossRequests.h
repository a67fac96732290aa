// The elite, double, world and miracle boss battles. A result's `record` is the milliseconds that the fight lasted.
#pragma once

#include "game/backend/requests/Request.h"
#include "game/backend/requests/battle/HeroSnapshot.h"

namespace Common::JNet {

// What every boss battle reports.
struct BossFightResult {
    int64_t record = 0, damage = 0;
    int gold = 0;
    RewardMultipliers multipliers;
    HeroSnapshot hero;
};

// What an elite or double battle adds. Against a seasonal boss the stones and essences count twice.
struct BossBattleLoot {
    int killCount = 0;
    std::vector<int> killCounts; // in the order of BossBattleData::RealBossIds
    int ss = 0, mps = 0;
    int ms_1 = 0, ms_2 = 0, ms_3 = 0, ms_4 = 0, ms_5 = 0;
    int mc_1 = 0, mc_2 = 0, mc_3 = 0, mc_4 = 0, mc_5 = 0;
    int64_t boss_coin = 0;
};

// `mode` is the BossMode's number.
void StartBossBattle(int energy, int mode, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void FinishBossBattle(const BossFightResult& result, const BossBattleLoot& loot, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback);
// Whether an elite or double battle came within half of the best score, which earns a pet poster. Sends nothing.
bool IsRewardableEventPetPaper(int64_t record);

void StartWorldBoss(const ReplyCallback& callback, const ErrorCallback& errorCallback);
void FinishWorldBoss(const BossFightResult& result, int bosslv, int64_t remain_bosshp, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback);
// The places from `min` to `max`, and that many from the top besides.
void WorldBossRanking(int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback);
void WorldBossTakeReward(const ReplyCallback& callback, const ErrorCallback& errorCallback);
void WorldBossOpenOptionSlot(int slotNum, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void WorldBossResetBonus(const ReplyCallback& callback, const ErrorCallback& errorCallback);

void StartMiracleEventBoss(const std::string& eventName, const ReplyCallback& callback,
                           const ErrorCallback& errorCallback);
void FinishMiracleEventBoss(const std::string& eventName, const BossFightResult& result, int bossLv,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
