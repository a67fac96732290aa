// What the battle modes share. A start opens a run, and the first finish closes it and pays out. The game repeats a
// finish until it gets an answer, so one that finds no open run succeeds too, and pays nothing.
#pragma once

#include "rules/modes/RunLoot.h"
#include "server/player/Profile.h"

#include <functional>

namespace Server::Runs {

// Whether the mode's run is open, with the values of `kind`. The game sends a start again when its reply was lost, and
// starts a battle again that it was stopped inside: that start was paid for, and costs nothing more.
bool IsOpen(const Profile& player, std::string_view mode, std::initializer_list<Value::Member> kind = {});

// Whether a start repeats the mode's open run, as `IsOpen`. A mode whose kinds share one run (the elite and the double
// boss, the climbs) may find it open with another kind: the game lost the reply to that start, and the player chose
// another. A finish closes a run, so that one was paid for and not played out: it is closed, and what it took and
// reported to the events is given back, for the kinds are paid in different currencies and it cannot move over.
bool IsRepeat(Profile& player, std::string_view mode, std::initializer_list<Value::Member> kind = {});

// Takes the price of a start as `Wallet::Spend` does, and returns what it took by the keys of "user", for `Open`.
Value PayStart(Profile& player, std::string_view currency, int64_t amount);

// Takes over the request's loadout and event report, and opens the mode's run in place of any earlier one. The report
// tells of the wings that the start used, as `paid` holds them, or of the start itself; a repeated start used none. The
// run keeps what its start paid, and a repeat keeps what the first one paid. The caller may note in the returned object
// what the finish needs to know.
Value Open(Profile& player, std::string_view mode, bool isRepeat = false, const Value& paid = {});

// Closes the mode's run and has `payOut` settle it. Without an open run it repeats the previous reply, if that was to
// a finish of this mode, or else answers that nothing was gained.
void Finish(Profile& player, std::string_view mode, void (*payOut)(Profile& player, const Value& run));

void RequireChapters(const Profile& player, std::string_view bestKey, int chapters);
void RequireOpenSeason(const Profile& player);
// Whether the run's season still takes results.
bool IsRecordable(const Profile& player, const Value& run);
// Takes an entry from the pool, or once that is empty the gems for one more, and returns what it took as `PayStart`.
Value PayEntry(Profile& player, std::string_view pool, std::string_view boughtKey);

// Each pays out one kind of what the request reports, and returns it: the currencies by the request's keys, the items
// by their new ids (each new as a drop is, and no more, nor with the pet pieces, than the run's records keep), the
// costume materials (no more than the run's kills) as amounts by id. A currency above what the run could bank of one
// kind is refused with the whole finish, as a negative one is.
Value TakeCurrencies(Profile& player, const RunLoot::Reach& run);
// The same, each currency held to what `mostOf` its key gives.
Value TakeCurrencies(Profile& player, const std::function<int64_t(std::string_view key)>& mostOf);
Value TakeItems(Profile& player, const RunLoot::Reach& run, std::string_view key = "equipments");
Value TakeMaterials(Profile& player, const RunLoot::Reach& run);
// Also the quest counters and the event report, which count no more than the run can. The pieces go back in the reply
// as "dropped_pets", of which the run stores no more than its records keep.
void TakePetsAndCounters(Profile& player, const RunLoot::Reach& run);

// The hero earns its experience by hundreds in a battle, while an account's level asks for tens: the account gets one
// point for every HeroExpPerAccountExp that the battle reports ("uexp"), on top of what the mode's rules grant.
constexpr int64_t HeroExpPerAccountExp = 100;
// What the battle reports beyond what the run's kills can give counts as that.
int64_t ReportedExp(const Call& call, const RunLoot::Reach& run);

// A count or a time that the battle measured, which is brought into range rather than refused.
int64_t Measured(const Call& call, std::string_view key, int64_t limit);
// The run's play time in milliseconds that the finish reports under "record", held to what has passed since the run
// was opened, by the wall clock or the steady one, whichever tells more, which no honest run exceeds, and to `limit`,
// the mode's own longest run, which alone holds it when neither can tell. The game measures it anew when it sends a
// finish again.
int64_t PlayedTime(const Call& call, const Value& run, int64_t limit);
// An amount times the request's "gold_multi" or "exp_multi".
int64_t Multiplied(const Call& call, std::string_view key, double amount);
// The reach of a run of the modes that drop by the chapters' multiplier, of which the table's highest counts.
RunLoot::Reach ByChapters(const Call& call, int64_t floors);
// The loot multiplier of the hardest chapter that the player has cleared.
float ProgressFactor(const Profile& player);
// With a premium subscriber's extra tenth.
int64_t WithSubscriberBonus(const Profile& player, double exp);

// A chapter run's ad revival. The game claims it again while its replies are lost, a few times at most, and then offers
// the revival for gems, which the player may decline: the server notes the ad that it took, and a finish of that node
// that reports no revival taken gives the ad back, so a claim whose every reply was lost costs nothing.
constexpr const char* AdRevivalKey = "revived_by_ad";
void NoteAdRevival(Profile& player);
void GiveBackUntakenAdRevival(Profile& player, const Value& run);

// Grants the experience and returns the "clear_data" that tells of it, with a place on a board of `total`.
Value GrantExp(Profile& player, int64_t exp, int rank = 1, int total = 1);

} // namespace Server::Runs
