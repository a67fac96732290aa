// The popups that offer the packages that may be promoted now: the ads' list of packages and the promotion of one or
// more. Each answers whether it opened a popup. The callback runs when that closes.
#pragma once

#include "engine/scene/Callback.h"

namespace PackagePromotions {

bool ShowPackageAds();
bool ShowPackagePromotion(const Completion<>& callback);
bool ShowPackagePromotion(int cid, bool adsCheck, const Completion<>& callback);
bool ShowPackagePromotionForNoCheck(int cid, const Completion<>& callback);
void ShowPackagePromotion_Test(int cid);

} // namespace PackagePromotions
