#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Server {

class Database;

struct Purchase {
    std::string Id; // the transaction id, which is also the receipt's payload and the second store's token
    std::string Store;
    std::string Product;
    std::string MarketId;
    int64_t BoughtAt = 0;
    bool IsGranted = false;
};

// What one account has bought from the local stores. The store records a purchase, a server function checks the
// receipt against it and grants it once, and the game confirms it; until then the store delivers it again. A purchase
// that the game reports for a refund instead is owed back by the staff and never granted.
class PurchaseLedger {
public:
    PurchaseLedger(Database& database, std::string accountId) : database(database), accountId(std::move(accountId)) {}

    // Returns the purchase with its new id.
    Purchase Record(Purchase purchase);
    std::optional<Purchase> Find(const std::string& id) const;
    std::vector<Purchase> Unconfirmed(const std::string& store) const;

    void MarkGranted(const std::string& id);
    void Confirm(const std::string& id);

    // Keeps a purchase that the game closed without a grant as owed to this account, once, under `product`, what the
    // store took money for. What is owed stays when the profile or the account goes, and wherever the purchase moves.
    void OweRefund(const std::string& id, const std::string& product, int64_t reportedAt);
    bool IsOwedRefund(const std::string& id) const;

private:
    Database& database;
    std::string accountId;
};

} // namespace Server
