/*
 * Keeps the purchases of one account and the refunds owed to it as database rows. Record adds a
 * purchase, and MarkGranted and Confirm later set its two marks independently of each other. The
 * queries and updates on purchases carry the account id, so an id that belongs to another account
 * finds and changes nothing.
 */
#include "server/core/PurchaseLedger.h"

#include "base/bytes/Cipher.h"
#include "base/text/Encoding.h"
#include "server/storage/Database.h"

namespace Server {

Purchase PurchaseLedger::Record(Purchase purchase) {
    constexpr int IdBytes = 12;
    // Replaces whatever id came in with 24 random hex digits.
    purchase.Id = ToHex(SecureRandomBytes(IdBytes));
    database.Execute(
        "INSERT INTO purchases (id, account, store, product, market_id, bought_at) VALUES (?, ?, ?, ?, ?, ?)",
        purchase.Id, accountId, purchase.Store, purchase.Product, purchase.MarketId, purchase.BoughtAt);
    return purchase;
}

std::optional<Purchase> PurchaseLedger::Find(const std::string& id) const {
    Rows row = database.Query(
        "SELECT store, product, market_id, bought_at, is_granted FROM purchases WHERE id = ? AND account = ?", id,
        accountId);
    if (!row.Next()) return std::nullopt;
    return Purchase{id, row.Text(0), row.Text(1), row.Text(2), row.Int64(3), row.Int(4) != 0};
}

std::vector<Purchase> PurchaseLedger::Unconfirmed(const std::string& store) const {
    // A granted purchase is still listed until Confirm marks it.
    Rows rows =
        database.Query("SELECT id FROM purchases WHERE account = ? AND store = ? AND NOT is_confirmed ORDER BY rowid",
                       accountId, store);
    std::vector<Purchase> purchases;
    // The call to value() relies on the ids coming from this account's own rows, which Find can
    // see.
    while (rows.Next())
        purchases.push_back(Find(rows.Text(0)).value());
    return purchases;
}

void PurchaseLedger::MarkGranted(const std::string& id) {
    database.Execute("UPDATE purchases SET is_granted = 1 WHERE id = ? AND account = ?", id, accountId);
}

void PurchaseLedger::Confirm(const std::string& id) {
    database.Execute("UPDATE purchases SET is_confirmed = 1 WHERE id = ? AND account = ?", id, accountId);
}

void PurchaseLedger::OweRefund(const std::string& id, const std::string& product, int64_t reportedAt) {
    database.Execute("INSERT OR IGNORE INTO refunds (purchase, account, product, reported_at) VALUES (?, ?, ?, ?)", id,
                     accountId, product, reportedAt);
}

bool PurchaseLedger::IsOwedRefund(const std::string& id) const {
    // Asks without the account, since a guest transfer moves the refund to another one.
    return database.Exists("SELECT 1 FROM refunds WHERE purchase = ?", id);
}

} // namespace Server
