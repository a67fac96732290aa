// Having the server grant what was bought, with money or in the game's currencies.
#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

void BuyCash(int pid, int price, const std::string& currencyCode, const std::string& storePid,
             const std::string& receipt, const std::string& transactionId, const ReplyCallback& callback,
             const ErrorCallback& errorCallback);
// Subscriptions too. A free package has the price 0.
void BuyPackage(int pid, int price, const std::string& currencyCode, const std::string& storePid,
                const std::optional<std::string>& receipt, const std::string& transactionId,
                const ReplyCallback& callback, const ErrorCallback& errorCallback);
void LumenPassBuy(int season, int pid, int price, const std::string& currencyCode, const std::string& storePid,
                  const std::string& receipt, const std::string& transactionId, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback);
// Reports a store transaction that the game cannot grant.
void AddToRefund(const std::string& pid, const std::string& tid, const std::string& receipt,
                 const ReplyCallback& callback);

void BuyBossBattleGoods(int pid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void BuyGold(int pid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void BuyEnergy(int pid, bool isFree, int passAd, const ReplyCallback& callback, const ErrorCallback& errorCallback);
// Draws the elite bosses' warning area anew.
void WarningAreaRefresh(const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
