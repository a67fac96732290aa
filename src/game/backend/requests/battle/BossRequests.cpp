/*
 * Reports boss battles to the server. Each start and finish request opens with the uid from
 * SignedRequest, then takes shared fields from BattleFragments and an EventPayload. The finishes
 * join the caller's result with what the fight left in BossBattleData, so that singleton must
 * still hold the same fight when they are called. Starts go through SendStart; the finishes, and
 * the ranking, reward and slot requests, which carry no uid, go straight to Send.
 */
#include "game/backend/requests/battle/BossRequests.h"

#include "base/math/Numeric.h"
#include "game/backend/JAuth.h"
#include "game/backend/requests/battle/BattleFragments.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"

namespace Common::JNet {

namespace {

const BossBattleData& Fight() {
    return *BossBattleData::Instance;
}

// The uid goes in first, so the members must not hold that key again. JAuth::Instance must exist
// by then.
Value SignedRequest(std::initializer_list<Value::Member> members) {
    const Value request = Value::Object({{"uid", JAuth::Instance->Uid()}});
    AddAll(request, members);
    return request;
}

// The gold and the multipliers that open the report of every boss fight.
void AddGold(const Value& request, const BossFightResult& result) {
    // FinishBossBattle lists its gold among its first fields and calls AddMultipliers alone, since
    // using this function there would repeat the key.
    request.Add("gold", result.gold);
    AddMultipliers(request, result.multipliers);
}

// The loot holds single amounts, and each is multiplied here: with loot.ss 30 and times 2,
// "sstone" is 60.
void AddMaterials(const Value& request, const BossBattleLoot& loot, int times) {
    request.Add("sstone", loot.ss * times);
    AddEachPart(request, CurrencyKeys::ShownMagicStones,
                {loot.ms_1 * times, loot.ms_2 * times, loot.ms_3 * times, loot.ms_4 * times, loot.ms_5 * times});
    AddEachPart(request, CurrencyKeys::Essences,
                {loot.mc_1 * times, loot.mc_2 * times, loot.mc_3 * times, loot.mc_4 * times, loot.mc_5 * times});
    request.Add("mps", loot.mps * times);
}

} // namespace

void StartBossBattle(int energy, int mode, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = SignedRequest({});
    AddChangedLoadout(request);
    EventPayload events;
    // Energy counts towards the events only in elite mode; in another mode the argument has no
    // effect.
    if (mode == int(BossMode::elite)) events.AddEnergy(energy);
    events.Add(LimitedEvent::start_fight_boss, 1).WriteTo(request);
    request.Add("mode", mode);
    SendStart("boss_start", request, callback, errorCallback);
}

// Against a seasonal boss all but the gold, the items and the counters count twice.
void FinishBossBattle(const BossFightResult& result, const BossBattleLoot& loot, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    const BossBattleData& fight = Fight();
    // A seasonal fight is known by a non-empty EventBossId. The same flag sets `times`,
    // "reward_boss_id" and "is_double_reward", so when "is_double_reward" is 1 the materials in
    // the request are doubled already.
    const bool isSeasonal = !fight.EventBossId.empty();
    const int times = isSeasonal ? 2 : 1;
    const Value request = SignedRequest({
        {"record", result.record},
        {"damage", result.damage},
        {"kill_count", loot.killCount},
        {"kill_counts", loot.killCounts},
        {"mode", int(fight.CurBossMode)},
        {"boss_ids", fight.RealBossIds},
        {"reward_boss_id", isSeasonal ? fight.ReplaceBossIds : "0"},
        {"gold", result.gold},
    });
    AddMaterials(request, loot, times);
    AddMultipliers(request, result.multipliers);
    AddHeroSnapshot(request, result.hero);
    // Sent as given, also against a seasonal boss; `times` reaches only the materials and
    // "dropped_resources".
    request.Add("drop_bwp", loot.boss_coin);
    AddRunSummary(request, GearForm::Worn);
    AddAll(request, {{"power", result.hero.pow}, {"is_double_reward", int(isSeasonal)}});
    AddDropLists(request, fight);
    request.Add("dropped_resources", DroppedResources(fight, times));
    AddQuestCounters(request, fight);
    // When the event is not running at the finish, the key is left out rather than sent as 0.
    if (LimitedEventData::IsRunning(LimitedEvent::fight_boss)) request.Add("is_boss", 1);

    EventPayload events;
    events.AddTokens(fight.EventBall, fight.EventPetPaper);
    if (isSeasonal) events.AddSeasonalBattle();
    events.Add(LimitedEvent::bingo_dungeon, fight.EventBingoCoin).WriteTo(request);
    request.Add("is_dangerous", int(fight.IsWarningArea));
    Send("boss_finish", request, callback, errorCallback);
}

bool IsRewardableEventPetPaper(int64_t record) {
    const BossMode mode = Fight().CurBossMode;
    const std::vector<std::string>& ids = Fight().BossIds;
    std::string key;
    // Elite battles are looked up under the first boss id, double battles under the one key
    // "double". Another mode, or an elite fight without ids, leaves the key empty and earns
    // nothing.
    if (mode == BossMode::double_mode) key = "double";
    if (mode == BossMode::elite && !ids.empty()) key = ids.front();
    if (key.empty()) return false;
    const int64_t* best = BossBattleData::DicBestScore.TryGet(key);
    // With no best score yet, any record passes. Otherwise a best of 100000 lets 50000 pass and
    // 49999 fail.
    return !best || float(*best) * 0.5f <= float(record);
}

void StartWorldBoss(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = SignedRequest({{"appver", AppVersion()}});
    AddChangedLoadout(request);
    EventPayload().WriteTo(request);
    SendStart("boss_world_start", request, callback, errorCallback);
}

void FinishWorldBoss(const BossFightResult& result, int bosslv, int64_t remain_bosshp, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback) {
    const BossBattleData& fight = Fight();
    const Value request = SignedRequest(
        {{"record", result.record}, {"damage", result.damage}, {"boss_lv", bosslv}, {"boss_hp", remain_bosshp}});
    AddGold(request, result);
    AddHeroSnapshot(request, result.hero);
    // Whether the hot time event runs is asked when the fight is reported, not when it began.
    // "mode" holds WorldAttr here, whereas FinishBossBattle sends the BossMode number under that
    // key.
    AddAll(request, {
                        {"is_hottime_event", int(LimitedEventData::IsRunning(LimitedEvent::hottime_wboss))},
                        {"used_ops", fight.CurWorldBossBonusOptions.optionIDs},
                        {"appver", AppVersion()},
                        {"mode", fight.WorldAttr},
                    });
    AddRunSummary(request, GearForm::FixedSlots);
    request.Add("power", result.hero.pow);
    AddQuestCounters(request, fight);
    // A world boss counts towards start_fight_boss here, at the finish. StartBossBattle counts it
    // at the start, and StartWorldBoss adds no event amounts, so each fight counts once.
    EventPayload()
        .AddTokens(fight.EventBall, fight.EventPetPaper)
        .Add(LimitedEvent::start_fight_boss, 1)
        .WriteTo(request);
    Send("boss_world_finish", request, callback, errorCallback);
}

void WorldBossRanking(int min, int max, int include_top, int last_season, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    Send("boss_world_ranking", RankingSlice(min, max, include_top, last_season), callback, errorCallback);
}

void WorldBossTakeReward(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("boss_world_take_reward", Value::Object(), callback, errorCallback);
}

void WorldBossOpenOptionSlot(int slotNum, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("boss_world_open_slot", Value::Object({{"slot_idx", slotNum}}), callback, errorCallback);
}

void WorldBossResetBonus(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("boss_world_reset_bonus", Value::Object(), callback, errorCallback);
}

void StartMiracleEventBoss(const std::string& eventName, const ReplyCallback& callback,
                           const ErrorCallback& errorCallback) {
    const Value request = SignedRequest({{"event_name", eventName}, {"appver", AppVersion()}});
    // The changed loadout has to be in the request before SendStart, which deletes the pet and
    // costume change files once the start succeeds.
    AddChangedLoadout(request);
    EventPayload().WriteTo(request);
    SendStart("event_dungeon_start", request, callback, errorCallback);
}

void FinishMiracleEventBoss(const std::string& eventName, const BossFightResult& result, int bossLv,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const BossBattleData& fight = Fight();
    const Value request = SignedRequest(
        {{"event_name", eventName}, {"record", result.record}, {"damage", result.damage}, {"boss_lv", bossLv}});
    AddGold(request, result);
    AddAll(request, {{"appver", AppVersion()}, {"power", result.hero.pow}});
    AddRunSummary(request, GearForm::FixedSlots);
    AddHeroSnapshot(request, result.hero);
    AddQuestCounters(request, fight);
    // The three amounts carry no names, only their places in the list, so blood, teeth and chain
    // must keep this order.
    EventPayload()
        .AddDuring(LimitedEvent::miracle_dungeon, LimitedEvent::miracle_drop,
                   {fight.EventMiracleBlood, fight.EventMiracleTeeth, fight.EventMiracleChain})
        .WriteTo(request);
    Send("event_dungeon_finish", request, callback, errorCallback);
}

} // namespace Common::JNet
