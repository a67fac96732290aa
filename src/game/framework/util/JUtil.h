// A list shuffle, and aids for looking into nested data while debugging.
#pragma once

#include "base/math/Random.h"
#include "engine/scene/Callback.h"

class Value;

namespace JUtils {

class JUtil {
public:
    using Reporter = Action<std::string>;

    // Leaves the shared generator's sequence undisturbed.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        RandomGenerator::Fresh().Shuffle(list);
    }

    static std::string Quote(std::string_view s);
    static std::string DebugString(const Value& o, bool showDataType = false, const std::string& indent = "");

    // These report the first difference, then one line for each level on the way out.
    static bool DeepEquals(const Value& o1, const Value& o2, const Reporter& reporter);
    static bool DeepEqualsList(const Value& l1, const Value& l2, const Reporter& reporter);
    static bool DeepEqualsDictionary(const Value& d1, const Value& d2, const Reporter& reporter);
};

} // namespace JUtils
