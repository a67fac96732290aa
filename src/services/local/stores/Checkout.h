#pragma once

#include "server/core/PurchaseLedger.h"
#include "services/Handler.h"

class Courier;
class LocalAuth;
class Prompter;
class ServerLink;

// A product as the local stores sell it, at the price of its row in the shop's tables.
struct Offer {
    static constexpr const char* CurrencyCode = "KRW";

    std::string MarketId;
    std::string Name;
    int Price = 0;

    std::string PriceText() const;
};

// The till behind both local stores. No money moves: the player confirms a sheet, and the purchase is written to the
// server's ledger. In every answer the error is empty on success.
class Checkout {
public:
    static constexpr const char* UserCancelled = "UserCancelled";

    template <class T>
    using Done = Handler<void(const std::string& error, const T& result)>;

    Checkout(std::string store, ServerLink& server, Courier& courier, const LocalAuth& auth, Prompter& prompter)
        : store(std::move(store)), server(server), courier(courier), auth(auth), prompter(prompter) {}

    const std::string& StoreName() const { return store; }

    void LoadOffers(Handler<void(const std::string& error)> done);
    // Null for a product that is not on sale.
    const Offer* FindOffer(const std::string& marketId) const;

    void Buy(const std::string& product, const std::string& marketId, Done<Server::Purchase> done);
    void ListUnconfirmed(Done<std::vector<Server::Purchase>> done);
    void Confirm(const std::string& purchaseId, Done<bool> done);

private:
    template <class T, class Work>
    void UseLedger(const char* operation, Work work, Done<T> done);

    std::string store;
    ServerLink& server;
    Courier& courier;
    const LocalAuth& auth;
    Prompter& prompter;
    std::vector<Offer> offers;
};
