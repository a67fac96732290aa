/*
 * Declares a store client that answers mostly through one shared listener: Initialize takes it,
 * and product queries, purchases and consumption report to its handlers. The two launch flows take
 * a handler of their own instead. A ProductDetail goes into Purchase, and the PurchaseData that
 * comes back goes into Consume.
 */
#pragma once

#include "services/Handler.h"

#include <cstdint>
#include <string>
#include <vector>

struct SecondStoreResult {
    int Code = 0;
    std::string Message;

    // A default result counts as a success, because Code starts at 0.
    bool Succeeded() const { return Code == 0; }
};

struct ProductDetail {
    std::string ProductId;
    std::string Type;
    std::string Price; // digits
    std::string PriceCurrencyCode;
};

struct PurchaseData {
    std::string DeveloperPayload;
    std::string ProductId;
    std::string PurchaseToken;
    int64_t PurchaseTime = 0;
};

// A handler left empty drops its event silently.
struct SecondStoreListener {
    using Failure = Handler<void(const SecondStoreResult&)>;

    Failure SetupFailed;
    Handler<void(const std::vector<ProductDetail>&)> ProductDetailsSucceeded;
    Failure ProductDetailsFailed;
    // Serves both Purchase and QueryPurchases, so the same purchase may arrive here again until it
    // is consumed.
    Handler<void(const std::vector<PurchaseData>&)> PurchaseSucceeded;
    Failure PurchaseFailed;
    Handler<void(const PurchaseData&)> ConsumeSucceeded;
    Failure ConsumeFailed;
    Handler<void()> NeedUpdate;
    Handler<void()> NeedLogin;
};

// The regional app store that the second-store build sells through.
class SecondStoreService {
public:
    virtual ~SecondStoreService() = default;

    virtual void Initialize(SecondStoreListener listener) = 0;
    virtual void SetLogLevel(int level) = 0;
    virtual std::string StoreType() const = 0;

    virtual void QueryProductDetails(const std::vector<std::string>& productIds) = 0;
    virtual void Purchase(const ProductDetail& product, const std::string& developerPayload) = 0;
    virtual void Consume(const PurchaseData& purchase) = 0;

    // Reports the purchases not yet consumed through PurchaseSucceeded.
    virtual void QueryPurchases() = 0;

    virtual void LaunchUpdateOrInstallFlow(Handler<void(const SecondStoreResult&)> done) = 0;
    virtual void LaunchSignInFlow(Handler<void(const SecondStoreResult&)> done) = 0;
};
