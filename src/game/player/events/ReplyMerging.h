// How the quest and pass records take in a reply's lists and counters: they add and replace, but never remove. A list
// or a counter object of the wrong form throws, a null in its place too.
#pragma once

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/data/Value.h"

inline void MergeIds(std::vector<int>& ids, const Value& added) {
    for (const Value& item : added.ArrayItems())
        if (const int id = item.AsInt(); !Contains(ids, id)) ids.push_back(id);
}

inline void MergeCounters(OrderedMap<std::string, int>& counters, const Value& changed) {
    for (const auto& [key, value] : changed.ObjectMembers())
        counters[key] = value.AsInt();
}

// An entry whose key is already held throws.
inline void AddCounters(OrderedMap<std::string, int>& counters, const Value& added) {
    for (const auto& [key, value] : added.ObjectMembers())
        counters.Add(key, value.AsInt());
}
