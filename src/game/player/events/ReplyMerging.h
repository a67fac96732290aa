// How the quest and pass records take in a reply's lists and counters: they add and replace, but never remove.
#pragma once

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/data/Value.h"

inline void MergeIds(std::vector<int>& ids, const Value& added) {
    for (int id : added.AsList<int>())
        if (!Contains(ids, id)) ids.push_back(id);
}

inline void MergeCounters(OrderedMap<std::string, int>& counters, const Value& changed) {
    for (const auto& [key, value] : changed.Members())
        counters[key] = value.AsInt();
}
