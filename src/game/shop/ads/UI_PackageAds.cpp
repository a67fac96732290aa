#include "game/shop/ads/UI_PackageAds.h"

#include "base/NotBuilt.h"

void UI_PackageAds::OnShow() {}
void UI_PackageAds::OnHide() {}

void UI_PackageAds::StartADs(const std::vector<int>& cids) {
    NotBuilt("UI_PackageAds::StartADs");
}

void UI_PackageAds::StartPromotion(const std::vector<int>& cids, const Completion<>& callback) {
    NotBuilt("UI_PackageAds::StartPromotion");
    callback();
}

void UI_PackageAds::StartPromotion(int cid, const Completion<>& callback) {
    NotBuilt("UI_PackageAds::StartPromotion");
    callback();
}

void UI_PackageAds::RefreshUIPackage() {
    NotBuilt("UI_PackageAds::RefreshUIPackage");
}
