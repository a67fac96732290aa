// When the new players' events end. The game shows them and the server takes their counts and claims by the same rule:
// their dates do not matter, and each lasts until every one of its steps is taken.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace LimitedEventRules {

// The four accumulating events of a new player, and its gauge event.
constexpr std::array<std::string_view, 4> BeginnerMileageEvents = {"start_use_energy", "start_playing_id",
                                                                   "start_fight_boss", "start_chapter_clear"};
constexpr std::string_view BeginnerGaugeEvent = "start_grow_event";

// The place among an accumulating event's value keys of its steps taken, and that of a gauge event's milestones taken.
constexpr int MileageTakenAt = 1, GaugeTakenAt = 4;

constexpr bool IsBeginnerMileageEvent(std::string_view event) {
    for (std::string_view beginner : BeginnerMileageEvents)
        if (event == beginner) return true;
    return false;
}

constexpr bool IsBeginnerEvent(std::string_view event) {
    return IsBeginnerMileageEvent(event) || event == BeginnerGaugeEvent;
}

// Whether a new player's event still runs, with `taken` of its `steps` taken: an accumulating event until the last
// step; the gauge event until its last milestone, or for good when it has none.
constexpr bool IsBeginnerEventRunning(std::string_view event, int64_t taken, int steps) {
    if (event == BeginnerGaugeEvent && steps == 0) return true;
    return taken < steps;
}

// Where a select event's row finds the currency that its price type names, for its picture and the count shown: 'a',
// 'b' or 'c' in the type is the first, second or third of its value keys; -1 for none.
constexpr int CurrencyPlace(std::string_view ctype) {
    for (int place = 0; place < 3; ++place)
        if (ctype.find(char('a' + place)) != std::string_view::npos) return place;
    return -1;
}

// The currencies that the exchange events price their rows in, in the order of their value keys.
constexpr std::array<std::string_view, 3> ExchangeCurrencies = {"ea9", "eb9", "ec9"};

// Where the test of whether an exchange has something to claim finds a row's currency: only one of the exchange
// events' own; -1 for any other type, which leaves the row out.
constexpr int ExchangeCurrencyPlace(std::string_view ctype) {
    for (int place = 0; place < int(ExchangeCurrencies.size()); ++place)
        if (ctype == ExchangeCurrencies[place]) return place;
    return -1;
}

} // namespace LimitedEventRules
