// What a player has bought, in the "purchase" section in the form in which the game reads it: "lpced" (product id
// to purchases ever), "hsd", "hsw" and "hsm" (the product ids bought today, this week and this month, once a purchase),
// and "sub_end_at_p" (the end of the premium subscription). Days, weeks and months turn over on the UTC+9 clock.
#pragma once

#include "server/player/Profile.h"

#include <optional>

class TableRow;

namespace Server {
struct Purchase;
}

namespace Server::Purchases {

// Starts the day's, the week's and the month's lists again when their period has passed, and sends the premium
// subscription's gift of the day to the mail box. Login calls it, and so does every purchase.
void Roll(Profile& player);

// Whether the limit of a "shop" or "package" row still allows a purchase: "limit" purchases ever (category "none"),
// a day, a week, or one a month; a limit of 0 or less allows any number. A row with an "end_at" sells until then: a
// store purchase is sold when the store took its money (`paidAt`), however late its grant comes.
bool IsAllowed(const Profile& player, const TableRow& product);
bool IsAllowed(const Profile& player, const TableRow& product, int64_t paidAt);
void Record(Profile& player, int pid);

// The store's record of the purchase that the request names by "transaction_id", "payload" or "receipt": the
// caller's, of this product, paid at the store's id of this product (its row's "market_pid"), and not reported for a
// refund. A new one is marked granted here, inside the call's transaction, so a refused call leaves it to be granted
// again, and the answer is the instant at which the store was paid. A purchase granted before answers nothing: the
// store delivers it again while the game has not confirmed it, as after a reply that a kill or the network lost, and
// the function then grants nothing and answers with AnswerGrantedBefore, which lets the game confirm it.
std::optional<int64_t> TakeStorePurchase(Profile& player, int pid);

// The product that a store purchase paid for: the row of "shop" or "package" that the store sells at the purchase's
// market id, or the product that the purchase names when no row does.
std::string PaidProduct(const Call& call, const Purchase& purchase);

void AnswerGrantedBefore(Profile& player);

} // namespace Server::Purchases
