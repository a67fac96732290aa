/*
 * Puts the second store's interface on top of a Checkout. Initialize has to come first, because
 * the answers to queries, purchases and consumption go to the listener it stores.
 */
#pragma once

#include "services/SecondStoreService.h"
#include "services/local/stores/Checkout.h"

// The regional store on this machine. It is always installed and signed in to.
class LocalSecondStore final : public SecondStoreService {
public:
    LocalSecondStore(Checkout checkout, Courier& courier) : checkout(std::move(checkout)), courier(courier) {}

    void Initialize(SecondStoreListener newListener) override { listener = std::move(newListener); }
    void SetLogLevel(int) override {}
    std::string StoreType() const override { return checkout.StoreName(); }

    void QueryProductDetails(const std::vector<std::string>& productIds) override;
    void Purchase(const ProductDetail& product, const std::string& developerPayload) override;
    void Consume(const PurchaseData& purchase) override;
    void QueryPurchases() override;

    // Both flows share one operation, so a failure set for it meets whichever runs first.
    void LaunchUpdateOrInstallFlow(Handler<void(const SecondStoreResult&)> done) override { RunFlow(done); }
    void LaunchSignInFlow(Handler<void(const SecondStoreResult&)> done) override { RunFlow(done); }

private:
    void RunFlow(Handler<void(const SecondStoreResult&)> done);
    void Report(const std::string& error, const std::vector<Server::Purchase>& purchases) const;

    // Held by value, so the offers loaded here are this store's own and another store's query does
    // not fill them.
    Checkout checkout;
    Courier& courier;
    SecondStoreListener listener;
};
