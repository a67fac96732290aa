#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"
#include "services/StoreService.h"

class IAPOneStore;

// One store transaction on its way through the server.
struct JPurchaseUnit {
    std::string RealPid;
    bool DoneRequesting = false;
    bool DoneServerCallback = false;
    std::optional<StoreProduct> Product;
};

// The game's side of the app store. It registers the products, starts purchases, hands each paid one to the flow that
// has the server grant it, and confirms it to the store only after that; until then the store keeps delivering it.
// The second-store build passes everything on to IAPOneStore.
class IAPPurchase : public SingletonAllTime<IAPPurchase> {
public:
    static constexpr const char* ErrorDuplicatedPurchasing = "10401";
    static constexpr const char* ErrorCannotPurchaseProduct = "10402";

    Ref<class IAPOneStore> IAPOneStore;
    std::string LatestPurchasePid;
    // By transaction id.
    OrderedMap<std::string, Shared<JPurchaseUnit>> OnPurchasing;

    void Init();
    bool IsInit() const;
    // The store reported that it cannot start. The game then goes on without it.
    bool HasInitFailed() const;

    // Whether the purchase started. A paid purchase finds its flow by its product id, also in a later run. Callers show
    // the network overlay first, and hide it when this answers false.
    bool Purchase(const std::string& pid);
    // The server has granted the transaction.
    void SetDoneServerCallback(const PurchaseEvent& e, bool skipLogger = false);
    void RetryPurchases();

    // With a sale rate other than 1, the price before a discount of that fraction.
    std::string GetPriceString(const std::string& pid, float saleRate = 1) const;
    std::string GetCurrency(const std::string& pid) const;
    std::string GetCountryCurrencyCode() const;

    bool CreatePurchaseUnit(const std::string& id, const std::string& realPid);
    Shared<JPurchaseUnit> GetOnPurchasing(const std::string& id) const;
    void RemoveOnPurchasing(const std::string& id);

private:
    void OnCreate() override;

    StoreListener MakeListener();
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason, const std::string& message);
    PurchaseProcessing ProcessPurchase(const PurchaseEvent& e);
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason);
    std::optional<StoreProduct> FindProduct(const std::string& pid) const;

    bool isStoreReady = false;
    bool hasStoreFailed = false;
};
