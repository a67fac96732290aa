/*
 * Decides whether a package popup can open, creates it under the front UI root and hands it the
 * rows to show. The list variants first collect the candidate rows through JAdMob and give up when
 * there are none.
 */
#include "game/shop/ads/PackagePromotions.h"

#include "base/Hooks.h"
#include "game/ads/JAdMob.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/shop/ads/UI_PackageAds.h"
#include "game/ui/UI_RootFront.h"

namespace PackagePromotions {
namespace {

Ref<UI_PackageAds> MakePopup(const char* path) {
    return JPreloader::Instance->InstantiateTemp<UI_PackageAds>(path, UI_RootFront::Root);
}

// A template, so that a list of rows and a single row each reach their own StartPromotion
// overload. When no popup could be made the result is false and the callback is not run.
template <class Rows>
bool Promote(const Rows& rows, const Completion<>& callback) {
    const Ref<UI_PackageAds> popup = MakePopup("UI/Popup/Modules/ui_packagePromotion");
    if (popup) popup->StartPromotion(rows, callback);
    return static_cast<bool>(popup);
}

} // namespace

bool ShowPackageAds() {
    std::vector<int> cids;
    JAdMob::SetPackageAdsCids(cids);
    const Ref<UI_PackageAds> popup = cids.empty() ? nullptr : MakePopup("UI/Popup/Modules/ui_packageAds");
    if (!popup) return false;
    // Locked only once the popup exists, because it is the popup's close handler that releases the
    // lock.
    JHardwareKeyListener::Instance->IsLocked = true;
    popup->StartADs(cids);
    return true;
}

bool ShowPackagePromotion(const Completion<>& callback) {
    std::vector<int> cids;
    JAdMob::SetPackageAdsCids(cids);
    return !cids.empty() && Promote(cids, callback);
}

bool ShowPackagePromotion(int cid, bool adsCheck, const Completion<>& callback) {
    // The check comes first and short-circuits, so a refused row creates no popup.
    return JAdMob::GetPackageAdsCid(cid, !adsCheck) && Promote(cid, callback);
}

bool ShowPackagePromotionForNoCheck(int cid, const Completion<>& callback) {
    return Promote(cid, callback);
}

void ShowPackagePromotion_Test(int cid) {
    // A null callback is fine here: the popup tests it before calling.
    if (Promote(cid, nullptr)) JHardwareKeyListener::Instance->IsLocked = true;
}

} // namespace PackagePromotions

FILL_HOOK(JAdMob::ShowPackageAds, PackagePromotions::ShowPackageAds)
