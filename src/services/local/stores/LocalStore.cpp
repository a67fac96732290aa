/*
 * Runs the app store's purchase cycle on a Checkout. Initialize loads the offers, InitiatePurchase
 * buys, and Deliver hands the purchase to the listener, which either completes it at once or
 * leaves it for a later ConfirmPendingPurchase. What stays unconfirmed in the ledger comes back
 * through Redeliver.
 */
#include "services/local/stores/LocalStore.h"

#include "base/Log.h"
#include "base/data/Value.h"
#include "services/local/Courier.h"

using Server::Purchase;

void LocalStore::Initialize(const std::vector<ProductDefinition>& products, StoreListener newListener) {
    catalogue = products;
    listener = std::move(newListener);
    checkout.LoadOffers([this](const std::string& error) {
        // Set before the listener is called, so that Redeliver already works from within
        // Initialized.
        isInitialized = error.empty();
        isInitialized ? listener.Initialized() : listener.InitializeFailed("PurchasingUnavailable", error);
    });
}

// An id outside the catalogue gives nullopt. One that is in the catalogue but has no offer gives a
// product with its two ids alone.
std::optional<StoreProduct> LocalStore::FindProduct(const std::string& id) const {
    for (const ProductDefinition& definition : catalogue) {
        if (definition.Id != id) continue;
        const Offer* offer = checkout.FindOffer(definition.StoreSpecificId);
        if (!offer) return StoreProduct{id, definition.StoreSpecificId};
        return StoreProduct{id, offer->MarketId, true, offer->PriceText(), double(offer->Price), Offer::CurrencyCode};
    }
    return std::nullopt;
}

void LocalStore::InitiatePurchase(const StoreProduct& product) {
    checkout.Buy(product.Id, product.StoreSpecificId,
                 [this, product](const std::string& error, const Purchase& bought) {
                     if (!error.empty()) return listener.PurchaseFailed(product, error);
                     // A failure set for the payment does not fail the purchase but marks it as
                     // deferred. The mark must be there before Deliver, whose listener may ask
                     // IsPurchaseDeferred. Only the latest deferred purchase is remembered.
                     if (courier.TakeFailure(Operation::StorePayment)) deferredTransaction = bought.Id;
                     Deliver(bought);
                 });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    checkout.Confirm(product.TransactionId, [](const std::string& error, bool) {
        if (!error.empty()) Log::Warning("[store] the purchase stays open: " + error);
    });
}

bool LocalStore::IsPurchaseDeferred(const StoreProduct& product) const {
    // Without the first test, a product with no transaction would match when nothing is deferred,
    // as both ids are empty.
    return !deferredTransaction.empty() && product.TransactionId == deferredTransaction;
}

void LocalStore::Redeliver() {
    if (!isInitialized) return;
    // Cleared first, so that a purchase deferred until now is delivered as an ordinary one.
    deferredTransaction.clear();
    checkout.ListUnconfirmed([this](const std::string& error, const std::vector<Purchase>& purchases) {
        if (!error.empty()) Log::Warning("[store] cannot list the open purchases: " + error);
        for (const Purchase& purchase : purchases)
            Deliver(purchase);
    });
}

void LocalStore::Deliver(const Purchase& purchase) {
    // The catalogue may no longer hold the product of an old purchase; the ledger's own ids then
    // stand in, without a price.
    StoreProduct product = FindProduct(purchase.Product).value_or(StoreProduct{purchase.Product, purchase.MarketId});
    product.TransactionId = purchase.Id;
    product.Receipt =
        Value::Object({{"Store", purchase.Store}, {"TransactionID", purchase.Id}, {"Payload", purchase.Id}}).ToJson();
    if (listener.ProcessPurchase({product}) == PurchaseProcessing::Complete) ConfirmPendingPurchase(product);
}
