/*
 * Works out which limited-time events run for a player and keeps the values held in them. The
 * "events" document gives each kind its counters, fields and starting values, the table "event"
 * its dates, and WindowOf turns those dates into a run with a season number. Renew compares that
 * number with the one kept in "event_seasons" and calls Restart when it has grown. The counting
 * functions test IsRunning, directly or through RunningEventOf, before they add to "event_values".
 * They don't call Renew, so what is counted in a new run before Renew is set back to 0 by it.
 */
#include "server/world/LimitedEvents.h"

#include "base/math/Numeric.h"
#include "base/time/DateTime.h"
#include "rules/KoreaTime.h"
#include "rules/events/LimitedEventRules.h"
#include "rules/modes/ModeRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Quests.h"

#include <map>

namespace Server::LimitedEvents {
namespace {

// Entries of an accumulating event's fields: the thresholds of its steps, and the boss hunt's kills by boss; and the
// milestones of a goal event's gauge.
constexpr int MileageUses = 2, FightBossKills = 5, GaugeRows = 5;

Value Kinds(const Profile& player) {
    return player.Call.Documents["events"];
}

// The running event that the counter belongs to, or none: what is done outside an event's run counts for nothing.
std::string RunningEventOf(const Profile& player, const Value& key) {
    // A counter that several kinds list belongs to the first of them that is running, so an amount
    // is never counted for two events.
    for (const auto& [event, kind] : Kinds(player).Members())
        if (Holds(kind["counters"], key) && IsRunning(player, event)) return event;
    return {};
}

// A new player's event runs, whatever its dates, until every one of its steps is taken.
bool IsBeginnerEventRunning(const Profile& player, std::string_view event) {
    const bool isGauge = event == LimitedEventRules::BeginnerGaugeEvent;
    // The steps and the mark of how far they were taken sit at other indexes for the gauge event,
    // so both choices must go by the same test.
    const Value steps = Field(player, event, isGauge ? GaugeRows : MileageUses);
    const Value taken =
        Field(player, event, isGauge ? LimitedEventRules::GaugeTakenAt : LimitedEventRules::MileageTakenAt);
    return LimitedEventRules::IsBeginnerEventRunning(
        event, player.Section("event_values")[taken.AsText()].Or(0).AsInt64(), steps.Size());
}

// Any type but "week" counts as days: a "period" of 2 gives 14 days with "week" and 2 days
// otherwise. A "year" period must therefore be handled before coming here, as LatestRun does.
int64_t Length(const TableRow& row, const std::string& column) {
    return row.Int(column) * (row[column + "_type"] == "week" ? KoreaTime::Week : KoreaTime::Day);
}

// Guesses the run by dividing by the longest period, then steps forward. A yearly event first held
// on 1 January 2024, seen on 1 January 2026 at the same hour, is 731 days old: 731 / 366 gives run
// 1, the loop moves on to run 2, and the season is 3. Before the first start the result is run 0,
// whose window lies in the future.
Window LatestRun(const TableRow& row, int64_t now) {
    const DateTime first = DateTime::Parse(row["date"] + " " + row["time"]);
    const auto startOf = [&](int run) {
        // Years differ in length, so they are added on the calendar before the conversion, while
        // days and weeks are plain multiples.
        if (row["period_type"] == "year") return KoreaTime::FromKoreaFrame(first.AddYears(run).UnixMs());
        return KoreaTime::FromKoreaFrame(first.UnixMs()) + run * Length(row, "period");
    };
    // No year is longer than the estimate, so this never overshoots.
    const int64_t longestPeriod = row["period_type"] == "year" ? 366 * KoreaTime::Day : Length(row, "period");
    int run = int(Divide(Max(now - startOf(0), 0), longestPeriod));
    while (startOf(run + 1) <= now)
        ++run;
    // Seasons count from 1, so a player without a stored season, read as 0 in Renew, gets the
    // starting values even in the first run.
    return {.StartAt = startOf(run), .Season = run + 1};
}

// A draw board's prizes as the game reads them: by id, the reward, its value, the limit and the substitute.
Value BoardRows(const Profile& player, std::string_view event) {
    const Value rows = Value::Object();
    for (const TableRow& row : player.Call.Tables["event_gacha_reward"])
        if (row["eventtype"] == event)
            rows.Set(row.Key(), Value::Array({row["rtype"], row.Int("rvalue"), row.Int("limit"), row["sub_reward"],
                                              row.Int("svalue")}));
    return rows;
}

} // namespace

Window WindowOf(const Profile& player, std::string_view event) {
    const TableRow row = player.Call.Tables["event"].Row(event);
    // An "account" event has a single run that starts on the day the account was made. Its season
    // stays 1, so Renew restarts it only once.
    Window window = row["period_type"] == "account"
                        ? Window{.StartAt = KoreaTime::StartOfDay(player.Owner.CreatedAt), .Season = 1}
                        : LatestRun(row, player.Call.Now);
    // The last millisecond still belongs to the run, which is why IsRunning compares with <= at
    // both ends.
    window.EndAt = window.StartAt + Length(row, "term") - 1;
    return window;
}

bool IsRunning(const Profile& player, std::string_view event) {
    if (!Kinds(player).Has(event)) return false;
    // This comes before the dates, which don't apply to a beginner's event.
    if (LimitedEventRules::IsBeginnerEvent(event)) return IsBeginnerEventRunning(player, event);
    const Window window = WindowOf(player, event);
    return window.StartAt <= player.Call.Now && player.Call.Now <= window.EndAt;
}

Value Field(const Profile& player, std::string_view event, int index) {
    return Kinds(player).At(event)["fields"][index];
}

Value Schedule(const Profile& player) {
    const Value schedule = Value::Object();
    for (const auto& [event, kind] : Kinds(player).Members()) {
        const Window window = WindowOf(player, event);
        const Value entry = Value::Array({window.StartAt, window.EndAt, window.Season});
        const int boardAt = kind["board_rows_at"].Or(-1).AsInt();
        // Three window numbers precede the fields, so the size less 3 is the index of the field
        // about to be added. With "board_rows_at" 2, the board's rows replace the third field,
        // when the entry holds 5 values. Without that key, -1 matches none.
        for (const Value& field : kind["fields"].Items())
            entry.Push(entry.Size() - 3 == boardAt ? BoardRows(player, event) : field);
        schedule.Set(event, entry);
    }
    return schedule;
}

void Renew(Profile& player) {
    const Value seasons = player.Section("event_seasons");
    for (const std::string& event : Kinds(player).Keys()) {
        const int season = WindowOf(player, event).Season;
        // A stored season later than the clock's is left alone too, so setting the clock back
        // wipes nothing.
        if (seasons[event].Or(0).AsInt() >= season) continue;
        seasons.Set(event, season);
        Restart(player, event);
    }
}

void Restart(Profile& player, std::string_view event) {
    // Works on a clone, so that later changes to the player's values can't reach the document that
    // all players share. The counters are zeroed first, so that a starting value given for one of
    // them in "values" or "daily" wins.
    const Value kind = Kinds(player).At(event).Clone();
    for (const Value& counter : kind["counters"].Items())
        player.Section("event_values").Set(counter.AsText(), 0);
    Merge(player.Section("event_values"), kind["values"]);
    Merge(player.Section("event_values"), kind["daily"]);
    // A value that tells the game when the player's part in this run closes.
    if (kind.Has("closes_at"))
        player.Section("event_values").Set(kind["closes_at"].AsText(), WindowOf(player, event).EndAt);
    // A goal event counts deeds from its start: it keeps the counters as they stand now, to subtract.
    if (kind.Has("baseline"))
        player.Section("event_values").Set(kind["baseline"].AsText(), Quests::Counters(player).Clone());
}

// Puts back the daily values of every kind, running or not, and leaves the others as they are.
void StartDay(Profile& player) {
    for (const auto& [event, kind] : Kinds(player).Members())
        Merge(player.Section("event_values"), kind["daily"].Clone());
}

namespace {

// Adds the amounts reported for the counters of the running events, each counter's entries together up to what
// `mostOf` its event gives, or with `isByEvent` all the event's counters together.
void AddReported(Profile& player, bool isByEvent, const std::function<int64_t(std::string_view event)>& mostOf) {
    const std::vector<Value> counters = player.Call.List("efs"), amounts = player.Call.List("evs");
    Require(counters.size() == amounts.size(), JNetResult::UnknownError, "event counters without amounts");
    const Value values = player.Section("event_values");
    std::map<std::string, int64_t, std::less<>> left;
    for (int i = 0; i < Count(counters); ++i) {
        // A negative amount would lower the counter and also enlarge what is left for later
        // entries.
        Require(amounts[i].AsInt() >= 0, JNetResult::UnknownError, "an event amount is negative");
        const std::string event = RunningEventOf(player, counters[i]);
        // An amount for an event that isn't running is dropped without refusing the request.
        if (event.empty()) continue;
        const std::string bound = isByEvent ? event : counters[i].AsText();
        // The allowance is set only when a bound is first met, and later entries draw on what
        // remains. With a bound of 5 and one counter reported as 3 and then 4, the first adds 3
        // and the second 2. A negative bound counts as 0.
        int64_t& most = left.try_emplace(bound, Max<int64_t>(mostOf(event), 0)).first->second;
        const int64_t added = Min<int64_t>(amounts[i].AsInt(), most);
        most -= added;
        AddTo(values, counters[i].AsText(), added);
    }
}

} // namespace

void ApplyReport(Profile& player, int64_t most) {
    AddReported(player, false, [most](std::string_view) { return most; });
}

void ApplyReport(Profile& player, const std::function<int64_t(std::string_view event)>& mostOf) {
    AddReported(player, true, mostOf);
}

void Advance(Profile& player, std::string_view event, int64_t amount) {
    // The event's field 0 holds the name of its main counter, not its value.
    if (IsRunning(player, event)) AddTo(player.Section("event_values"), Field(player, event, 0).AsText(), amount);
}

void Reach(Profile& player, std::string_view event, int64_t number) {
    if (IsRunning(player, event)) RaiseTo(player.Section("event_values"), Field(player, event, 0).AsText(), number);
}

// Adds one at each call without checking the date, so it must be called once per day of play. With
// steps 3, 7 and 14, the last one caps the count at 14.
void CountVisit(Profile& player) {
    constexpr std::string_view Attendance = "attendance";
    if (!IsRunning(player, Attendance)) return;
    const Value days = Field(player, Attendance, MileageUses);
    AddTo(player.Section("event_values"), Field(player, Attendance, 0).AsText(), 1, days[days.Size() - 1].AsInt());
}

void CountBossKills(Profile& player, int64_t kills) {
    constexpr std::string_view FightBoss = "fight_boss";
    if (!IsRunning(player, FightBoss)) return;
    const Call& call = player.Call;
    const Value values = player.Section("event_values");
    const Value counted = ChildObject(values, Field(player, FightBoss, FightBossKills).AsText());
    const std::vector<Value> bosses = call.List("boss_ids"), counts = call.List("kill_counts");
    // The lists are paired by position, and what the longer one has beyond the shorter is ignored.
    for (int i = 0; i < Min(Count(bosses), Count(counts)); ++i) {
        const TableRow boss = call.Tables["enemy"].Find(ToText(bosses[i]));
        if (!boss) continue;
        const int64_t before = counted[boss.Key()].Or(0).AsInt64();
        const int64_t killed =
            Clamp<int64_t>(counts[i].AsInt64(), 0, Min<int64_t>(kills, ModeRules::FightBossMostKills));
        // `kills` is what the battle has left to give. If the limit were 10, a boss at 8 reported
        // with 5 kills while 4 are left would go to 10: only 2 are added, and 2 remain for the
        // next boss. The outer Max keeps a stored count that is already above the limit from
        // falling, so the amount added is never negative.
        const int64_t after = Max(before, Min(before + killed, int64_t(ModeRules::FightBossMostKills)));
        kills -= after - before;
        counted.Set(boss.Key(), after);
        AddTo(values, Field(player, FightBoss, 0).AsText(), after - before);
    }
}

} // namespace Server::LimitedEvents
