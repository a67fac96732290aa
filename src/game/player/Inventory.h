// What the lists of equipment and of costumes have in common: records with a unique `_id` and an `owner`.
#pragma once

#include "base/data/Lists.h"
#include "base/data/Shared.h"

#include <string>
#include <vector>

namespace Inventory {

template <class Record>
using List = std::vector<Shared<Record>>;

template <class Record, class Test>
Shared<Record> First(const List<Record>& list, Test test) {
    const int index = FindIndex(list, test);
    return index >= 0 ? list[index] : nullptr;
}

template <class Record>
int IndexOfId(const List<Record>& list, const std::string& id) {
    return FindIndex(list, [&](const Shared<Record>& record) { return record->_id == id; });
}

template <class Record>
Shared<Record> WithId(const List<Record>& list, const std::string& id) {
    return First(list, [&](const Shared<Record>& record) { return record->_id == id; });
}

template <class Record>
void RemoveId(List<Record>& list, const std::string& id) {
    std::erase_if(list, [&](const Shared<Record>& record) { return record->_id == id; });
}

// Puts the record in the place of the one with its id, or else at the end. True when it replaced one.
template <class Record>
bool ReplaceOrAppend(List<Record>& list, const Shared<Record>& record) {
    const int index = IndexOfId(list, record->_id);
    if (index >= 0)
        list[index] = record;
    else
        list.push_back(record);
    return index >= 0;
}

template <class Record>
List<Record> Worn(const List<Record>& list) {
    return Where(list, [](const Shared<Record>& record) { return record->owner != 0; });
}

template <class Record>
List<Record> WornBy(const List<Record>& list, int hid) {
    return Where(list, [hid](const Shared<Record>& record) { return record->owner == hid; });
}

template <class Record>
Shared<Record> WornAt(const List<Record>& list, int hid, int posNum) {
    return First(list,
                 [=](const Shared<Record>& record) { return record->owner == hid && record->PosNum() == posNum; });
}

template <class Record>
std::vector<std::string> IdsOf(const List<Record>& list) {
    std::vector<std::string> ids;
    for (const Shared<Record>& record : list)
        ids.push_back(record->_id);
    return ids;
}

} // namespace Inventory
