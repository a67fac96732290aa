#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "services/SecondStoreService.h"

#include <optional>

// The game's side of the second, regional store; IAPPurchase makes it in the build for that store. A purchase carries
// the game's product id as its developer payload, and is consumed once the server has answered.
class IAPOneStore : public SingletonAllTime<IAPOneStore> {
public:
    // Product details have arrived.
    bool IsInit = false;
    // The store reported that it cannot start. The game then goes on without it.
    bool HasInitFailed = false;

    std::vector<ProductDetail> Products;
    // The market ids asked for, and the first product id of each.
    std::vector<std::string> Pids;
    OrderedMap<std::string, std::string> MarketPids;

    void InitPids();
    void RetrieveProducts();

    std::optional<ProductDetail> GetProductInfo(const std::string& pid) const;
    std::string GetPriceString(const std::string& pid, float saleRate = 1) const;
    // "0" before any product is known.
    std::string GetCountryCurrencyCode() const;

    // False for a product that the store does not sell.
    bool BuyProduct(const std::string& pid);
    void Consume(const PurchaseData& purchaseData);
    // Has the store report again what was bought and never consumed.
    void RetryPurchased();
    void StartOneStoreSignInFlow();
    // The store's call when its service must be updated first: its update flow, then the sign-in.
    void OnNeedUpdate();

private:
    void OnCreate() override;

    SecondStoreListener MakeListener();
    void OnProductDetails(const std::vector<ProductDetail>& details);
    void OnStartFailed(const char* format, const SecondStoreResult& result);
};
