#pragma once

#include "services/StoreService.h"
#include "services/local/stores/Checkout.h"

// The app store on this machine.
class LocalStore final : public StoreService {
public:
    LocalStore(Checkout checkout, Courier& courier) : checkout(std::move(checkout)), courier(courier) {}

    // Delivers again what the account bought and the game never confirmed.
    void Redeliver();

    void Initialize(const std::vector<ProductDefinition>& products, StoreListener newListener) override;
    // The ledger already knows the buyer by the session.
    void SetObfuscatedAccountId(const std::string&) override {}
    std::optional<StoreProduct> FindProduct(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;
    bool IsPurchaseDeferred(const StoreProduct& product) const override;

private:
    void Deliver(const Server::Purchase& purchase);

    Checkout checkout;
    Courier& courier;
    std::vector<ProductDefinition> catalogue;
    StoreListener listener;
    bool isInitialized = false;
    std::string deferredTransaction;
};
