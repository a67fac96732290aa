/*
 * Turns the Checkout's answers into the calls of a SecondStoreListener. Products must be queried
 * before one is bought, since the query loads the offers. A new purchase and a query for open ones
 * end alike in Report, and Consume confirms a purchase so that it is no longer open.
 */
#include "services/local/stores/LocalSecondStore.h"

#include "services/local/Courier.h"

namespace {

// The text is compared, not the pointer. "UserCancelled" gives code 1, and any other error, such
// as "ProductUnavailable", gives 2.
SecondStoreResult Failure(const std::string& error) {
    constexpr int Cancelled = 1, Unavailable = 2;
    return {error == Checkout::UserCancelled ? Cancelled : Unavailable, error};
}

} // namespace

void LocalSecondStore::QueryProductDetails(const std::vector<std::string>& productIds) {
    checkout.LoadOffers([this, productIds](const std::string& error) {
        if (!error.empty()) return listener.ProductDetailsFailed(Failure(error));
        std::vector<ProductDetail> details;
        for (const std::string& id : productIds) {
            const Offer* offer = checkout.FindOffer(id);
            // An id without an offer is left out, so the answer may be shorter than the request.
            // The price is a bare number here, "1200" and not "₩1,200".
            if (offer) details.push_back({id, "inapp", std::to_string(offer->Price), Offer::CurrencyCode});
        }
        listener.ProductDetailsSucceeded(details);
    });
}

void LocalSecondStore::Purchase(const ProductDetail& product, const std::string& developerPayload) {
    // The payload is recorded as the purchase's product and comes back in the records that Report
    // builds.
    checkout.Buy(developerPayload, product.ProductId,
                 [this](const std::string& error, const Server::Purchase& bought) { Report(error, {bought}); });
}

void LocalSecondStore::Consume(const PurchaseData& purchase) {
    checkout.Confirm(purchase.PurchaseToken, [this, purchase](const std::string& error, bool) {
        error.empty() ? listener.ConsumeSucceeded(purchase) : listener.ConsumeFailed(Failure(error));
    });
}

void LocalSecondStore::QueryPurchases() {
    checkout.ListUnconfirmed(
        [this](const std::string& error, const std::vector<Server::Purchase>& open) { Report(error, open); });
}

void LocalSecondStore::RunFlow(Handler<void(const SecondStoreResult&)> done) {
    courier.Answer(Operation::StoreFlow,
                   [done](bool failed) { done(failed ? Failure("Unavailable") : SecondStoreResult()); });
}

void LocalSecondStore::Report(const std::string& error, const std::vector<Server::Purchase>& purchases) const {
    // On an error the purchases are not looked at, as Purchase then passes one blank entry.
    // Without an error an empty list still counts as success.
    if (!error.empty()) return listener.PurchaseFailed(Failure(error));
    std::vector<PurchaseData> records;
    for (const Server::Purchase& bought : purchases) {
        records.push_back({bought.Product, bought.MarketId, bought.Id, bought.BoughtAt});
    }
    listener.PurchaseSucceeded(records);
}
