#pragma once

#include "services/Handler.h"

#include <optional>
#include <string>
#include <vector>

// A consumable that the game sells: the game's own id, and the one that the store knows it by.
struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
};

struct StoreProduct {
    std::string Id;
    std::string StoreSpecificId;
    bool AvailableToPurchase = false;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;

    // Set on a product that has been bought. The receipt is a JSON object of "Store", "TransactionID" and "Payload".
    std::string TransactionId;
    std::string Receipt;
};

struct PurchaseEvent {
    StoreProduct PurchasedProduct;
};

// A pending transaction stays open, and is delivered again, until the game confirms it.
enum class PurchaseProcessing { Pending, Complete };

struct StoreListener {
    Handler<void()> Initialized;
    Handler<void(const std::string& reason, const std::string& message)> InitializeFailed;
    Handler<PurchaseProcessing(const PurchaseEvent&)> ProcessPurchase;
    Handler<void(const StoreProduct&, const std::string& reason)> PurchaseFailed;
};

// The platform's app store.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual void Initialize(const std::vector<ProductDefinition>& catalogue, StoreListener listener) = 0;
    virtual void SetObfuscatedAccountId(const std::string& accountId) = 0;

    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;

    // Whether the purchase still waits for its payment.
    virtual bool IsPurchaseDeferred(const StoreProduct& product) const = 0;
};
