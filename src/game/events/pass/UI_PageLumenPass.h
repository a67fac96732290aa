#pragma once

#include "engine/scene/Component.h"
#include "services/SecondStoreService.h"
#include "services/StoreService.h"

// The base of the season pass's pages.
class UI_PageLumenPass : public Component {
public:
    // Has the server grant a paid pass, as the app store (e) or the second store (purchaseData) reported it.
    static void BuyLumenPassCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                     const std::optional<PurchaseData>& purchaseData);
};
