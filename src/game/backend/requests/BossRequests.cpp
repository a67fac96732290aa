/*
 * Builds the requests for three kinds of boss fight: the ordinary boss battle, the world boss and
 * the miracle event boss. Each kind has a start and a finish; the finishes share FightReport and
 * then add their own fields and event counters. Results come partly from the caller's structures
 * and partly from the current BossBattleData, which must therefore still hold the fight when a
 * finish is built. The world boss also has requests for its ranking, reward and bonus options.
 */
#include "game/backend/requests/BossRequests.h"

#include "base/Numeric.h"
#include "game/backend/JAuth.h"
#include "game/backend/requests/BattleFragments.h"
#include "game/battle/modes/BossBattleData.h"
#include "game/player/events/LimitedEventData.h"

namespace Common::JNet {

namespace {

// Dereferences the instance without a test, so the callers need an existing BossBattleData.
const BossBattleData& Fight() {
    return *BossBattleData::Instance;
}

// The uid of the current account is the only thing it adds to the given members. AddAll fills the
// request through a const reference, as the other helpers here do, so they need no return value.
Value SignedRequest(std::initializer_list<Value::Member> members) {
    const Value request = Value::Object({{"uid", JAuth::Instance->Uid()}});
    AddAll(request, members);
    return request;
}

// The part common to all three finishes. The form is passed on to the run summary: Worn for the
// ordinary battle, FixedSlots for the world and miracle bosses.
Value FightReport(const BossFightResult& result, GearForm form) {
    const Value request = SignedRequest(
        {{"record", result.record}, {"damage", result.damage}, {"gold", result.gold}, {"power", result.hero.pow}});
    AddMultipliers(request, result.multipliers);
    AddHeroSnapshot(request, result.hero);
    AddRunSummary(request, form);
    AddQuestCounters(request, Fight());
    return request;
}

// Every amount here is scaled by `times`: with 2, an ss of 3 is sent as "sstone" 6. The dropped
// resources get the same factor through DroppedResources, so they must not be multiplied again by
// the caller.
void AddMaterials(const Value& request, const BossBattleLoot& loot, int times) {
    AddAll(request, {{"sstone", loot.ss * times}, {"mps", loot.mps * times}});
    AddNumbered(request, "stone_",
                {loot.ms_1 * times, loot.ms_2 * times, loot.ms_3 * times, loot.ms_4 * times, loot.ms_5 * times});
    AddNumbered(request, "mc_",
                {loot.mc_1 * times, loot.mc_2 * times, loot.mc_3 * times, loot.mc_4 * times, loot.mc_5 * times});
    request.Add("dropped_resources", DroppedResources(Fight(), times));
}

} // namespace

void StartBossBattle(int energy, int mode, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    EventPayload events;
    // Energy counts for the events only in the elite mode. The request itself carries the mode but
    // not the energy.
    if (mode == int(BossMode::elite)) events.AddEnergy(energy);
    events.Add(LimitedEvent::start_fight_boss, 1);
    SendStart("boss_start", SignedRequest({{"mode", mode}}), events, callback, errorCallback);
}

void FinishBossBattle(const BossFightResult& result, const BossBattleLoot& loot, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    const BossBattleData& fight = Fight();
    // A fight with an event boss id is seasonal. That one test selects the reward boss, the double
    // reward flag, the factor for the materials and the seasonal battle counters, so these stay in
    // step.
    const bool isSeasonal = !fight.EventBossId.empty();
    const Value request = FightReport(result, GearForm::Worn);
    request.Add("mode", int(fight.CurBossMode));
    request.Add("boss_ids", fight.RealBossIds);
    // "0" stands for no replacement boss, so the key is present in ordinary fights too.
    request.Add("reward_boss_id", isSeasonal ? fight.ReplaceBossIds : "0");
    request.Add("kill_count", loot.killCount);
    request.Add("kill_counts", loot.killCounts);
    request.Add("drop_bwp", loot.boss_coin);
    request.Add("is_double_reward", int(isSeasonal));
    request.Add("is_dangerous", int(fight.IsWarningArea));
    // The key is left out, not sent as 0, while the event is not running.
    if (LimitedEventData::IsRunning(LimitedEvent::fight_boss)) request.Add("is_boss", 1);
    // Only the materials are doubled here. Gold, boss coins and kill counts go out as they were
    // given, next to "is_double_reward".
    AddMaterials(request, loot, isSeasonal ? 2 : 1);
    AddDropLists(request, fight);

    EventPayload events;
    events.AddTokens(fight.EventBall, fight.EventPetPaper);
    if (isSeasonal) events.AddSeasonalBattle();
    events.Add(LimitedEvent::bingo_dungeon, fight.EventBingoCoin).WriteTo(request);
    Send("boss_finish", request, callback, errorCallback);
}

// True when the record reaches half of the best score: with a best of 200, 100 passes and 99 does
// not. Without an earlier best any record passes, and modes other than elite and double always
// fail. Elite looks up the best under the first boss id, the double mode under the fixed key
// "double".
bool IsRewardableEventPetPaper(int64_t record) {
    const BossMode mode = Fight().CurBossMode;
    if (mode != BossMode::elite && mode != BossMode::double_mode) return false;
    const int64_t* best =
        BossBattleData::DicBestScore.TryGet(mode == BossMode::elite ? At(Fight().BossIds, 0) : "double");
    // The null test must stay first, as a missing best cannot be dereferenced. Both sides are
    // compared as float, so values above 16777216 may be rounded.
    return !best || float(*best) * 0.5f <= float(record);
}

void StartWorldBoss(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    SendStart("boss_world_start", SignedRequest({{"appver", AppVersion()}}), {}, callback, errorCallback);
}

// The world boss has no separate loot argument, so no materials are added here. "mode" carries
// WorldAttr, where the ordinary battle sends its boss mode.
void FinishWorldBoss(const BossFightResult& result, int bosslv, int64_t remain_bosshp, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback) {
    const BossBattleData& fight = Fight();
    const Value request = FightReport(result, GearForm::FixedSlots);
    request.Add("mode", fight.WorldAttr);
    request.Add("boss_lv", bosslv);
    request.Add("boss_hp", remain_bosshp);
    request.Add("is_hottime_event", int(LimitedEventData::IsRunning(LimitedEvent::hottime_wboss)));
    request.Add("used_ops", fight.CurWorldBossBonusOptions.optionIDs);
    request.Add("appver", AppVersion());
    // The start_fight_boss event is counted at the finish, since StartWorldBoss passes an empty
    // payload. The ordinary battle counts it at the start.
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
    SendStart("event_dungeon_start", request, {}, callback, errorCallback);
}

void FinishMiracleEventBoss(const std::string& eventName, const BossFightResult& result, int bossLv,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const BossBattleData& fight = Fight();
    const Value request = FightReport(result, GearForm::FixedSlots);
    AddAll(request, {{"event_name", eventName}, {"boss_lv", bossLv}, {"appver", AppVersion()}});
    // Whether miracle_dungeon runs decides if anything is reported, but the counters and the
    // listed name are those of miracle_drop. The three amounts go to its first three keys in this
    // order, so reordering them would credit the wrong counters.
    EventPayload()
        .AddDuring(LimitedEvent::miracle_dungeon, LimitedEvent::miracle_drop,
                   {fight.EventMiracleBlood, fight.EventMiracleTeeth, fight.EventMiracleChain})
        .WriteTo(request);
    Send("event_dungeon_finish", request, callback, errorCallback);
}

} // namespace Common::JNet
