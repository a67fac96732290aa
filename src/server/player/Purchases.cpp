/*
 * Keeps the record of what a player has bought and decides from it whether a further purchase
 * fits. Roll has to run first, since it empties the lists whose period is over; IsAllowed then
 * holds their counts against the product's limit, and Record enters the purchase. A purchase paid
 * in a store also passes TakeStorePurchase, which matches the request with the ledger and returns
 * the instant of payment that IsAllowed can take as `paidAt`. The counts live in the profile's
 * "purchase" section, the grants of store purchases in the ledger.
 */
#include "server/player/Purchases.h"

#include "base/Log.h"
#include "base/text/Format.h"
#include "base/time/DateTime.h"
#include "rules/KoreaTime.h"
#include "rules/items/ShopIds.h"
#include "rules/tables/TableSet.h"
#include "server/core/PurchaseLedger.h"
#include "server/core/Refusal.h"
#include "server/player/Mailbox.h"

#include <algorithm>

namespace Server::Purchases {
namespace {

constexpr int PremiumDailyGems = 200, PremiumDailySoulStones = 200;
constexpr int64_t GiftMailLife = 7 * KoreaTime::Day;

// A list holds an id once for each purchase, so 7, 7, 9 gives 2 for product 7.
int CountIn(const Value& list, int pid) {
    int count = 0;
    for (const Value& item : list.Items())
        count += item.AsInt() == pid;
    return count;
}

void RollList(const Value& purchase, std::string_view list, std::string_view periodKey, int64_t period) {
    // A period before the one last counted, as after a clock set back, goes on counting that one: it starts no day,
    // week or month a second time.
    if (purchase[periodKey].Or(-1).AsInt64() >= period) return;
    // The list and its period change together. A section without a period reads as -1, so its
    // first call starts the list.
    purchase.Set(list, Value::Array()).Set(periodKey, period);
}

// The day's gift of a running premium subscription, sent on the first call of each day after the purchase's.
void SendPremiumGift(Profile& player) {
    const Value purchase = player.Section("purchase");
    const int64_t day = KoreaTime::DayNumber(player.Call.Now);
    if (player.Call.Now >= purchase["sub_end_at_p"].Or(0).AsInt64()) return;
    // Without a stored day nothing is sent. Missed days are not made up: with day 100 stored, a
    // first call on day 103 sends one gift and stores 103, so later calls that day send none.
    if (purchase["sub_day_p"].Or(day).AsInt64() >= day) return;
    purchase.Set("sub_day_p", day);
    Mailbox::Send(player, Value::Object({{"cont_ko", "프리미엄 구독 선물"},
                                         {"cont_en", "Premium subscription gift"},
                                         {"cat", player.Call.Now},
                                         {"exat", player.Call.Now + GiftMailLife},
                                         {"cash", PremiumDailyGems},
                                         {"ss", PremiumDailySoulStones}}));
}

} // namespace

void Roll(Profile& player) {
    const Value purchase = player.Section("purchase");
    const int64_t now = player.Call.Now;
    RollList(purchase, "hsd", "hs_day", KoreaTime::DayNumber(now));
    RollList(purchase, "hsw", "hs_week", KoreaTime::WeekNumber(now));
    RollList(purchase, "hsm", "hs_month", KoreaTime::MonthNumber(now));
    if (!purchase.Has("lpced")) purchase.Set("lpced", Value::Object());
    SendPremiumGift(player);
}

bool IsAllowed(const Profile& player, const TableRow& product) {
    return IsAllowed(player, product, player.Call.Now);
}

bool IsAllowed(const Profile& player, const TableRow& product, int64_t paidAt) {
    const Value purchase = player.Section("purchase");
    if (product.Has("end_at") && product["end_at"] != "x") {
        const int64_t end = KoreaTime::FromKoreaFrame(DateTime::Parse(product["end_at"]).UnixMs());
        // The earlier instant counts: with an end of 1000, a payment at 900 still passes at 1500.
        // At the end itself the sale is over.
        if (std::min(paidAt, player.Call.Now) >= end) return false;
    }
    const int limit = product.Int("limit");
    // Comes after the check of the end, so a product without a limit still stops selling.
    if (limit <= 0) return true;
    const int pid = product.Id();
    const std::string& period = product["limit_category"];
    if (period == "daily") return CountIn(purchase["hsd"].Or(Value::Array()), pid) < limit;
    if (period == "weekly") return CountIn(purchase["hsw"].Or(Value::Array()), pid) < limit;
    if (period == "monthly") return CountIn(purchase["hsm"].Or(Value::Array()), pid) < 1;
    return purchase["lpced"][ToText(pid)].Or(0).AsInt() < limit;
}

// Checks no limit itself. The purchase goes into every list whatever the product's category, since
// IsAllowed picks the list that applies.
void Record(Profile& player, int pid) {
    const Value purchase = player.Section("purchase");
    AddTo(ChildObject(purchase, "lpced"), ToText(pid), 1);
    for (const char* list : {"hsd", "hsw", "hsm"})
        ChildList(purchase, list).Push(pid);
}

std::optional<int64_t> TakeStorePurchase(Profile& player, int pid) {
    const Call& call = player.Call;
    PurchaseLedger ledger(call.Db, call.Caller.Id);
    std::optional<Purchase> purchase;
    // The first key that finds a purchase settles it; later ones are not tried, even if that
    // purchase then fails the checks below.
    for (const char* key : {"transaction_id", "payload", "receipt"})
        if (!purchase && call.Request[key].IsText() && !call.Request[key].AsText().empty())
            purchase = ledger.Find(call.Request[key].AsText());
    Require(purchase.has_value() && purchase->Product == ToText(pid), JNetResult::PurchaseVerifyError,
            "no such purchase");
    // The product id is the game's word; what the store took money for is its market id.
    const TableRow product = call.Tables[ShopIds::TableOf(pid)].Find(pid);
    Require(product && product["market_pid"] != "0" && product["market_pid"] == purchase->MarketId,
            JNetResult::PurchaseVerifyError, "not the product that was paid for");
    // Asked before the grant is looked at, so a purchase owed a refund is refused even when it was
    // granted earlier.
    Require(!ledger.IsOwedRefund(purchase->Id), JNetResult::PurchaseVerifyError,
            "the purchase was reported for a refund");
    if (purchase->IsGranted) return std::nullopt;
    ledger.MarkGranted(purchase->Id);
    return purchase->BoughtAt;
}

std::string PaidProduct(const Call& call, const Purchase& purchase) {
    // Rows without a store price also carry "0", so a search for it could hit an unrelated
    // product.
    if (purchase.MarketId == "0") return purchase.Product;
    for (const char* table : {"shop", "package"})
        if (const TableRow row = call.Tables[table].FindBy("market_pid", purchase.MarketId)) return row.Key();
    return purchase.Product;
}

void AnswerGrantedBefore(Profile& player) {
    Log::Info(Format("[server] a store purchase of {0} was granted before", player.Call.Request["pid"].ToJson()));
    player.Call.Reply.Set("granted_before", true).Set("purchase", player.Section("purchase"));
}

} // namespace Server::Purchases
