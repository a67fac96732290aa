/*
 * Keeps one countdown per Idx in a flat list; setting, extending or counting down an unknown Idx
 * first adds an entry at 0 seconds.
 */
#include "game/battle/missiles/DamagePeriods.h"

#include "base/data/Lists.h"
#include "engine/frame/Time.h"

int DamagePeriods::IndexOf(const std::string& idx) const {
    return FindIndex(entries, [&](const Entry& entry) { return entry.Idx == idx; });
}

float& DamagePeriods::SecondsOf(const std::string& idx) {
    const int index = IndexOf(idx);
    return (index >= 0 ? entries[index] : entries.emplace_back(Entry{idx, 0})).Seconds;
}

bool DamagePeriods::IsRunning(const std::string& idx) const {
    const int index = IndexOf(idx);
    return index >= 0 && entries[index].Seconds > 0;
}

void DamagePeriods::CountDown() {
    for (Entry& entry : entries)
        entry.Seconds -= Time::Delta;
}

void DamagePeriods::CountDown(const std::string& idx) {
    SecondsOf(idx) -= Time::Delta;
}

// Goes from the back, so that a removal leaves the indexes still to be visited valid. An entry at
// exactly 0 stays: it no longer runs, but still counts towards the limit in Admits.
void DamagePeriods::ReleaseExpired(std::vector<std::string>& hitList) {
    for (int i = Count() - 1; i >= 0; --i) {
        if (entries[i].Seconds >= 0) continue;
        RemoveFirst(hitList, entries[i].Idx);
        RemoveAt(entries, i);
    }
}
