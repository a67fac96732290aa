/*
 * Reports each of these store requests through NotBuilt and sends nothing; the two purchase
 * functions then run the error callback at once, before they return, while AddToRefund runs no
 * callback.
 */
#include "game/backend/requests/ShopRequests.h"

#include "base/NotBuilt.h"

namespace Common::JNet {

void BuyCash(int pid, int price, const PurchaseEvent& e, const ReplyCallback& callback,
             const ErrorCallback& errorCallback) {
    NotBuilt("Common::JNet::BuyCash");
    errorCallback();
}

void BuyPackage(int pid, int price, const PurchaseEvent& e, const ReplyCallback& callback,
                const ErrorCallback& errorCallback) {
    NotBuilt("Common::JNet::BuyPackage");
    errorCallback();
}

void AddToRefund(const std::string& pid, const std::string& tid, const std::string& receipt,
                 const ReplyCallback& callback) {
    NotBuilt("Common::JNet::AddToRefund");
}

} // namespace Common::JNet
