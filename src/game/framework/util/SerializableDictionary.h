// A map that can also be stored as two parallel lists.
#pragma once

#include "base/data/OrderedMap.h"

template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void FillLists() {
        keys = this->Keys();
        values = this->Values();
    }

    // Ignores the surplus of the longer list, and throws on a repeated key.
    void RestoreFromLists() {
        this->clear();
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
            this->Add(keys[i], values[i]);
    }
};
