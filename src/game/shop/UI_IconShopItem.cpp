#include "game/shop/UI_IconShopItem.h"

#include "base/NotBuilt.h"

void UI_IconShopItem::BuyDiaCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                     const std::optional<PurchaseData>& purchaseData) {
    NotBuilt("UI_IconShopItem::BuyDiaCallback");
}

void UI_IconShopItem::BuyPackageCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                         const std::optional<PurchaseData>& purchaseData) {
    NotBuilt("UI_IconShopItem::BuyPackageCallback");
}
