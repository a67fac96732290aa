// The way in which the inventories of equipment and costumes are ordered.
#pragma once

#include "base/data/Shared.h"

#include <algorithm>
#include <string_view>
#include <vector>

// Dictionary order: punctuation, then digits, then letters whatever their case; lower case first where that is all
// that differs.
bool CollatesBefore(std::string_view a, std::string_view b);

// `keysOf` gives a record's numbers, most important first. They sort ascending, so a key is negated to sort it
// descending. The unique ids, descending, settle what is left.
template <class Record, class KeysOf>
void SortByKeys(std::vector<Shared<Record>>& list, KeysOf keysOf) {
    struct Entry {
        std::vector<int> Keys;
        Shared<Record> Item;
    };
    std::vector<Entry> entries;
    for (const Shared<Record>& item : list)
        entries.push_back({keysOf(*item), item});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.Keys != b.Keys ? a.Keys < b.Keys : CollatesBefore(b.Item->_id, a.Item->_id);
    });
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = entries[i].Item;
}
