/*
 * Converts the loosely typed values of replies into typed containers, and a remaining time into
 * clock text. The plain list and the counts go through AsList, while the reward converter parses
 * each amount by itself.
 */
#include "game/framework/util/OrvikConverter.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"

namespace OrvikUtils {

std::vector<int> OrvikConverter::IListToList(const Value& list) {
    return list.AsList<int>();
}

OrderedMap<int, int> OrvikConverter::IListToDictionary(const Value& list) {
    OrderedMap<int, int> counts;
    for (int number : IListToList(list))
        ++counts[number];
    return counts;
}

OrderedMap<std::string, std::vector<int>> OrvikConverter::IListToRewardDictionary(const Value& list, int& gotExp) {
    gotExp = 0;
    OrderedMap<std::string, std::vector<int>> rewards;
    for (const Value& entry : list.Items()) {
        for (const auto& [key, value] : entry.Members()) {
            const std::optional<int> amount = TryParseInt(ToText(value));
            // Tested before the amount, so an unreadable "exp" sets 0 and does not turn up among
            // the rewards.
            if (key == "exp")
                gotExp = amount.value_or(0);
            else if (amount)
                rewards[key].push_back(*amount);
        }
    }
    return rewards;
}

std::string OrvikConverter::ConvertFloatToTimeText(float remainTime) {
    const int seconds = TruncateToInt(remainTime);
    return Format("{0:D2}:{1:D2}", seconds, TruncateToInt((remainTime - float(seconds)) * 100));
}

} // namespace OrvikUtils
