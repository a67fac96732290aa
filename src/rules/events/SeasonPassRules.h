// When the season pass's quests open. The game covers a quest with its countdown until then, and the server takes no
// claim of it before.
#pragma once

#include <cstdint>

namespace SeasonPassRules {

constexpr int DaysPerWeek = 7;
constexpr int64_t DayMs = 86'400'000;

// A quest of week `week` (1 the first) waits that many days from the season's start.
constexpr int QuestDelayDays(int week) {
    return (week - 1) * DaysPerWeek;
}

// The last instant at which a quest that waits `delayDays` is still closed.
constexpr int64_t QuestClosedUntil(int64_t seasonStart, int delayDays) {
    return seasonStart + int64_t{delayDays} * DayMs;
}

// Open once its days have passed: from the next instant on, not at the start of its day itself.
constexpr bool IsQuestOpen(int64_t seasonStart, int delayDays, int64_t now) {
    return now > QuestClosedUntil(seasonStart, delayDays);
}

} // namespace SeasonPassRules
