// Asks the player for a store review. A milestone raises a flag, the next suitable screen consumes it, and a cool-down
// kept in the options stops the game from asking again too soon.
#pragma once

#include "engine/scene/Ref.h"

namespace OrvikUtils {

class IAReview {
public:
    static constexpr int64_t COOLTIME_REQUIRE_REVIEW = 72 * 60 * 60 * 1000;
    static bool NeedToOpenReviewPopup;

    // Raises the flag for the first legendary weapon; the argument is their number before the reply being handled.
    static void SetNeedToOpenReviewPopup(int legendaryWeaponCount);
    static bool EnableToReview();
    // Lowers the flag and, unless the cool-down is running, shows the store's review flow while `parent` lives.
    static void StartReview(const Ref<Component>& parent);
    static void SaveReviewTick(int64_t value);
    // Logs when the last review was requested.
    static void ShowPassedReviewTime();
};

} // namespace OrvikUtils
