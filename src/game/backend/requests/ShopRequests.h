#pragma once

#include "game/backend/requests/Request.h"

struct PurchaseEvent;

namespace Common::JNet {

// These have the server grant what the app store's event says was bought.
void BuyCash(int pid, int price, const PurchaseEvent& e, const ReplyCallback& callback,
             const ErrorCallback& errorCallback);
void BuyPackage(int pid, int price, const PurchaseEvent& e, const ReplyCallback& callback,
                const ErrorCallback& errorCallback);

// Reports a store transaction that the game cannot grant.
void AddToRefund(const std::string& pid, const std::string& tid, const std::string& receipt,
                 const ReplyCallback& callback);

} // namespace Common::JNet
