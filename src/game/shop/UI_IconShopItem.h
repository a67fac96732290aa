#pragma once

#include "engine/scene/Component.h"
#include "services/SecondStoreService.h"
#include "services/StoreService.h"

// One product's tile in the shop.
class UI_IconShopItem : public Component {
public:
    // Have the server grant a paid purchase, as the app store (e) or the second store (purchaseData) reported it.
    static void BuyDiaCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                               const std::optional<PurchaseData>& purchaseData);
    static void BuyPackageCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                   const std::optional<PurchaseData>& purchaseData);
};
