/*
 * Adds to and raises the quest counters in the profile's "events" section and, for the season, in
 * "pass". Counters and Claimed make a missing container on first use, and what is written to it
 * lands in the profile.
 */
#include "server/player/Quests.h"

namespace Server::Quests {

void Count(Profile& player, std::string_view counter, int64_t amount) {
    // Keeps counters from sinking; at the top, AddTo stops them at INT32_MAX.
    if (amount <= 0) return;
    AddTo(Counters(player), counter, amount);
    AddTo(Counters(player, true), counter, amount);
    AddTo(ChildObject(player.Section("pass"), "dqvs"), counter, amount);
}

void Reach(Profile& player, std::string_view counter, int64_t number) {
    RaiseTo(Counters(player), counter, number);
}

Value Counters(const Profile& player, bool isDaily) {
    return ChildObject(player.Section("events"), isDaily ? "dquests" : "quests");
}

Value Claimed(const Profile& player, bool isDaily) {
    return ChildList(player.Section("events"), isDaily ? "done_dquests" : "done_quests");
}

// A running game only merges replies, so yesterday's counters must arrive as zeros.
void StartDay(Profile& player) {
    const Value counters = Counters(player, true);
    for (const std::string& counter : counters.Keys())
        counters.Set(counter, 0);
    Claimed(player, true).Clear();
}

} // namespace Server::Quests
