#pragma once

#include "game/framework/Singleton.h"

// The popup that offers a package, in place of an ad or as a promotion. A cid is a row of "shop_category".
class UI_PackageAds : public Singleton<UI_PackageAds> {
public:
    void StartADs(const std::vector<int>& cids);
    // The callback runs when the popup closes.
    void StartPromotion(const std::vector<int>& cids, const Completion<>& callback);
    void StartPromotion(int cid, const Completion<>& callback);
};
