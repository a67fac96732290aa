/*
 * Derives the pass season from the week number and resets a player's pass when that season is new.
 * Renew and Info share the same week count and season length, so the season and its start time
 * agree.
 */
#include "server/world/SeasonPass.h"

#include "base/math/Numeric.h"
#include "rules/KoreaTime.h"
#include "rules/events/SeasonPassRules.h"
#include "rules/tables/TableSet.h"

namespace Server::SeasonPass {
namespace {

constexpr int64_t FirstWeek = 2818; // the one that begins on the first of January 2024

int64_t WeeksSinceFirst(const Call& call) {
    return Max(KoreaTime::WeekNumber(call.Now) - FirstWeek, 0);
}

int WeeksPerSeason(const Call& call) {
    return call.Documents["pass"].At("swu").AsInt();
}

} // namespace

void Renew(Profile& player) {
    // With 4 weeks to a season, 9 weeks after the first give 1 + 9 / 4 = season 3.
    const int64_t season = 1 + Divide(WeeksSinceFirst(player.Call), WeeksPerSeason(player.Call));
    const Value pass = player.Section("pass");
    if (pass["ss"].Or(0).AsInt64() >= season) return;

    pass.Set("ss", season).Set("dqids", Value::Array());
    for (const char* key : {"exp", "hp", "ridx", "ridxp", "cc"})
        pass.Set(key, 0);
    const Value counters = ChildObject(pass, "dqvs");
    // Only the values go to 0, and the counter names stay.
    for (const std::string& counter : counters.Keys())
        counters.Set(counter, 0);
}

Value Info(const Call& call) {
    const Value quests = Value::Array();
    for (const TableRow& quest : call.Tables["season_quest"])
        quests.Push(Value::Array({quest.Id(), SeasonPassRules::QuestDelayDays(quest.Int("week"))}));
    const int64_t weeksGone = Remainder(WeeksSinceFirst(call), WeeksPerSeason(call));
    // In the same example 9 leaves a remainder of 1, so the season began one week before this
    // week's start.
    const int64_t startAt = KoreaTime::StartOfWeek(call.Now) - weeksGone * KoreaTime::Week;
    // Set on the document itself would change it for later calls.
    return call.Documents["pass"].Clone().Set("sat", startAt).Set("qids", quests);
}

} // namespace Server::SeasonPass
