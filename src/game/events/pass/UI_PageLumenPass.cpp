#include "game/events/pass/UI_PageLumenPass.h"

#include "base/NotBuilt.h"

void UI_PageLumenPass::BuyLumenPassCallback(const std::optional<PurchaseEvent>& e, const std::string& pid,
                                            const std::optional<PurchaseData>& purchaseData) {
    NotBuilt("UI_PageLumenPass::BuyLumenPassCallback");
}
