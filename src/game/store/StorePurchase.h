// One purchase for money, from the confirmation's Yes to the server's grant, the same for gems, packages and the
// season pass, at either store, and for a free package that no store sees. A screen gives the product and what it
// does with the grant's reply; the store that sold the product is told only once the server has answered.
#pragma once

#include "game/backend/requests/Request.h"
#include "services/SecondStoreService.h"
#include "services/StoreService.h"

#include <optional>

namespace StorePurchase {

// What a grant sends to show that the product was paid for: the app store's event, or else the second store's record,
// or, with neither, the values of a free package.
struct Proof {
    std::optional<PurchaseEvent> Event;
    std::optional<PurchaseData> Record;
    std::string CurrencyCode, StorePid, Receipt, TransactionId;

    static Proof Of(const std::optional<PurchaseEvent>& e, const std::optional<PurchaseData>& record);
};

// The products that money buys, each kind granted by a request of its own ("buy_cash", "buy_package" or
// "buy_subscribe", "lumenpass_buy").
enum class Kind { Gems, Package, Pass };
Kind KindOf(int pid);

// What a screen does with the reply: `Apply` before the store is told, `After` once it has been. `GrantedKey` names
// the reply's object that the grant updates; a reply without it still closes the purchase, which then goes unlogged.
struct Handling {
    const char* GrantedKey = "user";
    ReplyCallback Apply, After;
};

// Whether the product may not be bought again: a package whose purchase limit is reached or whose sale has ended, the
// monthly gems, which are sold no more, the premium subscription while it runs, or the pass once it is owned. Gems
// never are.
bool IsSoldOut(int pid);

// Shows the network overlay and asks the store for the product; the overlay goes again when the store cannot start,
// and at once for a product that is sold out (IsSoldOut), which reaches no store: its grant would be refused after the
// player had paid.
bool Start(const std::string& pid);
// The same with the overlay already shown.
bool AskStore(const std::string& pid);

// Has the server grant the product by the request of that kind, sending the price of its table row, or `price` when
// given. A failed grant leaves the app store's purchase open for it to come again; the second store's record, which
// no grant follows, is reported for a refund and consumed once the server has listed it.
void Grant(Kind kind, int pid, const Proof& proof, const Handling& handling, std::optional<int> price = std::nullopt);

// The screen's completion of one kind of product, which makes its Handling and calls Grant.
using Completion = void (*)(const std::optional<PurchaseEvent>& e, const std::string& pid,
                            const std::optional<PurchaseData>& record);
// Each kind's screen names its completion once, as the program starts; the store then finds it by the product id,
// also for a purchase that a store delivers again in a later run.
bool Handle(Kind kind, Completion completion);
// A paid purchase as one store or the other reported it, handed to the completion of its kind.
void Deliver(const std::string& pid, const std::optional<PurchaseEvent>& e, const std::optional<PurchaseData>& record);

} // namespace StorePurchase
