// Turns the lists of server replies into the game's own, and timers into text.
#pragma once

#include "base/data/OrderedMap.h"

class Value;

namespace OrvikUtils {

class OrvikConverter {
public:
    // These two throw on an item that is not an integer.
    static std::vector<int> IListToList(const Value& list);
    // How often each number occurs.
    static OrderedMap<int, int> IListToDictionary(const Value& list);
    // Gathers entries such as {"gold": 120} by key, skipping amounts that are not integers. "exp" goes to `gotExp`.
    static OrderedMap<std::string, std::vector<int>> IListToRewardDictionary(const Value& list, int& gotExp);

    // Seconds and hundredths: 5.25 gives "05:25".
    static std::string ConvertFloatToTimeText(float remainTime);
};

} // namespace OrvikUtils
