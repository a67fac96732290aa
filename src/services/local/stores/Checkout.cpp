/*
 * Sells the products of the server's tables and keeps the purchases in its ledger. LoadOffers
 * fills the list that FindOffer and Buy search, so until it has answered every product is
 * unavailable. Buy asks the player through the Prompter and records the purchase on a yes; it then
 * stays open until Confirm. Work on the ledger runs through UseLedger as the signed-in account.
 */
#include "services/local/stores/Checkout.h"

#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "services/local/Courier.h"
#include "services/local/LocalAuth.h"
#include "services/local/ServerLink.h"
#include "services/local/device/Prompter.h"

using Server::Purchase;
using Server::PurchaseLedger;

namespace {

// Shop rows come before package rows, so FindOffer picks the shop's when both have the same market
// id. A row whose id is "0" makes no offer.
std::vector<Offer> ReadOffers(Server::Host& host) {
    std::vector<Offer> offers;
    for (const char* table : {"shop", "package"}) {
        for (const TableRow& row : host.Tables()[table]) {
            if (row["market_pid"] == "0") continue;
            offers.push_back({row["market_pid"], row.Has("t_name") ? row["t_name"] : "", row.Int("price")});
        }
    }
    return offers;
}

} // namespace

std::string Offer::PriceText() const {
    return Format("₩{0:N0}", Price);
}

template <class T, class Work>
void Checkout::UseLedger(const char* operation, Work work, Done<T> done) {
    // The token is taken when the call is made, so the work belongs to the account signed in then,
    // even if another signs in before the server runs it.
    const auto asSignedInUser = [work, token = auth.Token()](Server::Host& host) {
        return work(PurchaseLedger(host.Db(), host.Accounts().Authenticate(token).Id));
    };
    server.Ask(operation, asSignedInUser,
               [done](const Outcome<T>& outcome) { done(ErrorText(outcome.Exception), outcome.Result); });
}

void Checkout::LoadOffers(Handler<void(const std::string&)> done) {
    server.Ask(Operation::StoreInit, ReadOffers, [this, done](const Outcome<std::vector<Offer>>& outcome) {
        // Stored before done runs, so that its handler can already call FindOffer.
        offers = outcome.Result;
        done(ErrorText(outcome.Exception));
    });
}

const Offer* Checkout::FindOffer(const std::string& marketId) const {
    for (const Offer& offer : offers) {
        if (offer.MarketId == marketId) return &offer;
    }
    return nullptr;
}

void Checkout::Buy(const std::string& product, const std::string& marketId, Done<Purchase> done) {
    // A refusal goes through the courier under the same operation as a recorded purchase, with an
    // empty Purchase as its result.
    const auto refuse = [this, done](const char* reason) {
        courier.Send(Operation::StorePurchase, [done, reason] { done(reason, {}); });
    };
    const Offer* offer = FindOffer(marketId);
    if (!offer) return refuse("ProductUnavailable");

    // The offer is used only up to here: it points into offers, which LoadOffers may replace while
    // the player decides.
    prompter.AskToBuy(offer->Name, offer->PriceText(), [=, this](bool bought) {
        if (!bought) return refuse(UserCancelled);
        const Purchase purchase{.Store = store, .Product = product, .MarketId = marketId, .BoughtAt = Clock::NowMs()};
        UseLedger(
            Operation::StorePurchase, [purchase](PurchaseLedger ledger) { return ledger.Record(purchase); }, done);
    });
}

void Checkout::ListUnconfirmed(Done<std::vector<Purchase>> done) {
    UseLedger(Operation::StoreQuery, [name = store](PurchaseLedger ledger) { return ledger.Unconfirmed(name); }, done);
}

void Checkout::Confirm(const std::string& purchaseId, Done<bool> done) {
    const auto confirm = [purchaseId](PurchaseLedger ledger) {
        ledger.Confirm(purchaseId);
        // Only fills the result that Done asks for; a failure shows in the error text.
        return true;
    };
    UseLedger(Operation::StoreConfirm, confirm, done);
}
