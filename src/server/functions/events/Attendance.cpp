// The daily attendance and the beginner's seven days. Each day is collected once, in order, after the day has been
// unlocked; the game draws the equipment of a chest day and the server records it.
#include "server/functions/events/Attendance.h"

#include "base/text/Format.h"
#include "rules/items/CurrencyKeys.h"
#include "server/player/Inventory.h"
#include "server/player/Wallet.h"
#include "server/world/LimitedEvents.h"

#define DEVELOPER_FUNCTION(name) PROFILE_FUNCTION(name, Operator, call.TargetAccount())

namespace Server {
namespace {

using namespace CurrencyKeys;

constexpr int LegendaryGrade = 5, WeaponPart = 2;

struct Reward {
    const char* Kind; // a currency, "sbox" (a special chest) or "swbox" (a legendary weapon)
    int Amount;
};

// The same 28 days as the daily attendance's popup.
// clang-format off: a row a week, a column a day
constexpr Reward DailyRewards[] = {
    {"gold", 5000},  {"dia", 30},  {ShownHeadStone, 10},  {"gold", 10000}, {"sstone", 20}, {ShownWeaponStone, 10}, {"sbox", 1},
    {"gold", 15000}, {"dia", 50},  {ShownArmorStone, 15}, {"gold", 20000}, {"sstone", 30}, {ShownWingStone, 15},   {"sbox", 1},
    {"gold", 25000}, {"dia", 80},  {ShownRingStone, 20},  {"gold", 30000}, {"sstone", 40}, {ShownWeaponStone, 20}, {"sbox", 1},
    {"gold", 40000}, {"dia", 100}, {ShownHeadStone, 25},  {"gold", 50000}, {"sstone", 50}, {ShownArmorStone, 25},  {"swbox", 1},
};
// clang-format on

// Days 2 and 4 are special chests, day 7 a legendary piece.
constexpr Reward BeginnerRewards[] = {{"dia", 100}, {"sbox", 1},     {"gold", 10000}, {"sbox", 1},
                                      {"dia", 200}, {"gold", 20000}, {"lbox", 1}};

Value Counters(Profile& player) {
    return player.Section("events");
}

// The next day of a pair of counters, which must be the one asked for.
int NextDay(Profile& player, std::string_view unlockedKey, std::string_view collectedKey) {
    const Value events = Counters(player);
    const int unlocked = events[unlockedKey].Or(0).AsInt(), collected = events[collectedKey].Or(0).AsInt();
    Require(collected < unlocked, JNetResult::AlreadyDone, "no day to collect");
    Require(player.Call.Request.At("idx").AsInt() == collected + 1, JNetResult::SyncError, "out of turn");
    return collected + 1;
}

void Grant(Profile& player, const Reward& reward) {
    const std::string kind = reward.Kind;
    if (kind != "sbox" && kind != "swbox" && kind != "lbox") return Wallet::Grant(player, kind, reward.Amount);
    // A special chest, a legendary weapon's, or a legendary piece's.
    const Inventory::NewItem roll = kind == "sbox" ? Inventory::SpecialChestItem
                                    : kind == "swbox"
                                        ? Inventory::NewItem{LegendaryGrade, LegendaryGrade, 1, WeaponPart}
                                        : Inventory::NewItem{LegendaryGrade, LegendaryGrade, 1};
    Inventory::AddRolledItem(player, player.Call.Request.At("equipments")[0], roll);
}

// One more day to collect, if the last one has been collected and the days are not over.
void OpenNextDay(const Value& events, std::string_view unlockedKey, std::string_view collectedKey, int days) {
    const int collected = events[collectedKey].Or(0).AsInt();
    if (collected < days) RaiseTo(events, unlockedKey, collected + 1);
}

} // namespace

void Attendance::OpenToday(Profile& player) {
    const Value events = Counters(player);
    OpenNextDay(events, "av_1", "av_2", INT32_MAX);
    OpenNextDay(events, "nu_1", "nu_2", int(std::size(BeginnerRewards)));
    LimitedEvents::CountVisit(player);
}

PLAYER_FUNCTION(daily_present) {
    const int day = NextDay(player, "av_1", "av_2");
    Grant(player, DailyRewards[(day - 1) % std::size(DailyRewards)]);
    Counters(player).Set("av_2", day);
}

PLAYER_FUNCTION(new_user_event_present) {
    const int day = NextDay(player, "nu_1", "nu_2");
    Require(day <= int(std::size(BeginnerRewards)), JNetResult::AlreadyDone, "the seven days are over");
    Grant(player, BeginnerRewards[day - 1]);
    Counters(player).Set("nu_2", day);
}

// Sets the attendance counters that are given: days unlocked and collected of both kinds, and with "at_taken" the
// days of the attendance event collected, at most those counted.
DEVELOPER_FUNCTION(set_attendance) {
    for (const char* key : {"av_1", "av_2", "nu_1", "nu_2"})
        if (call.Request.Has(key)) Counters(player).Set(key, call.Number(key, 0, 100000));
    if (!call.Request.Has("at_taken")) return;
    const Value values = player.Section("event_values");
    const int counted = values[LimitedEvents::Field(player, "attendance", 0).AsText()].Or(0).AsInt();
    values.Set(LimitedEvents::Field(player, "attendance", 1).AsText(), call.Number("at_taken", 0, counted));
}

} // namespace Server
