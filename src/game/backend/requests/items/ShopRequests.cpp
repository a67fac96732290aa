/*
 * Builds the requests for purchases with money and with game currencies. Money purchases share a
 * path: AddPurchase writes the product and transaction, then AddMainStoreProof adds the store code
 * and payload unless the game runs on the second store. BuyPackage also rolls the package's
 * equipment in between. The remaining functions send a few fields directly.
 */
#include "game/backend/requests/items/ShopRequests.h"

#include "game/backend/JAuth.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/backend/requests/items/OrvikReceipt.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/player/equipment/Gacha.h"
#include "rules/items/PackageEquipment.h"
#include "rules/items/ShopIds.h"

namespace Common::JNet {
namespace {

constexpr int MainStore = 2;

// Adds "equipments" to the request that grants a package, if that comes with equipment.
void AddPackageEquipment(int pid, const Value& request) {
    // Null means a package without equipment, whose request then has no "equipments" key at all.
    const PackageEquipment::Items* fixed = PackageEquipment::Of(pid);
    if (!fixed) return;
    const Value items = Value::Array();
    // Grades and Parts are parallel: entry k of both describes one item, so Grades must be at
    // least as long as Parts. Each item is rolled separately, with its grade and part fixed in
    // advance.
    for (size_t k = 0; k < fixed->Parts.size(); ++k)
        items.Push(ItemToParam(*Common::Gacha::GachaSpecial(false, fixed->Grades[k], fixed->Parts[k])));
    request.Add("equipments", items);
}

// Empty for a receipt that cannot be read, which leaves it to the server to refuse the purchase.
std::string PayloadOf(const std::string& receipt) {
    // Text that parses but is no object, such as a bare number or a list, is treated like text
    // that does not parse. The object check comes second because there is no value to ask before
    // parsing has succeeded.
    const std::optional<Value> record = Value::TryParse(receipt);
    return record && record->IsObject() ? FromValue<OrvikReceipt>(*record).Payload : "";
}

// The receipt is left out when there is none.
void AddPurchase(const Value& request, int pid, int price, const std::string& currencyCode, const std::string& storePid,
                 const std::optional<std::string>& receipt, const std::string& transactionId) {
    // Here "sid" is the store's product id, while "pid" is the game's own. In the skill requests
    // "sid" holds a skill's id instead.
    request.Add("pid", pid).Add("sid", storePid).Add("price", price).Add("cc", currencyCode);
    // Only a missing receipt is left out. An empty string still counts as one and is sent.
    if (receipt) request.Add("receipt", *receipt);
    request.Add("transaction_id", transactionId);
}

// The second store's purchases need no payload.
void AddMainStoreProof(const Value& request, const std::string& receipt, bool withPayload = true) {
    if (JConfig::Instance->IsOneStore) return;
    // The key carries the store code, not a yes or no, and is absent for the other store.
    request.Add("is_ios", MainStore);
    if (withPayload) request.Add("payload", PayloadOf(receipt));
}

Value PurchaseFields(int pid, int price, const std::string& currencyCode, const std::string& storePid,
                     const std::string& receipt, const std::string& transactionId) {
    const Value request = Value::Object();
    // The plain string becomes a filled optional, so this path always sends a "receipt".
    AddPurchase(request, pid, price, currencyCode, storePid, receipt, transactionId);
    AddMainStoreProof(request, receipt);
    return request;
}

} // namespace

void BuyCash(int pid, int price, const std::string& currencyCode, const std::string& storePid,
             const std::string& receipt, const std::string& transactionId, const ReplyCallback& callback,
             const ErrorCallback& errorCallback) {
    JLog::Simple("buy cash pid = {0}", pid);
    const Value request = PurchaseFields(pid, price, currencyCode, storePid, receipt, transactionId);
    Send("buy_cash", request, callback, errorCallback);
}

void BuyPackage(int pid, int price, const std::string& currencyCode, const std::string& storePid,
                const std::optional<std::string>& receipt, const std::string& transactionId,
                const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object();
    // The steps of PurchaseFields are repeated here because a package's receipt may be missing and
    // its payload is optional.
    AddPurchase(request, pid, price, currencyCode, storePid, receipt, transactionId);
    AddPackageEquipment(pid, request);
    // At price 0 only the store code is added, with no payload. At a price of 500 a payload is
    // added even if the receipt is missing; the empty text then yields an empty one.
    AddMainStoreProof(request, receipt.value_or(""), price > 0);
    // A subscription differs from a package only in the request name; its fields are built the
    // same way.
    Send(ShopIds::IsSubscription(pid) ? "buy_subscribe" : "buy_package", request, callback, errorCallback);
}

void LumenPassBuy(int season, int pid, int price, const std::string& currencyCode, const std::string& storePid,
                  const std::string& receipt, const std::string& transactionId, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback) {
    // The season goes in first, and the purchase fields are then added to the same object.
    const Value request = Value::Object({{"season", season}});
    AddPurchase(request, pid, price, currencyCode, storePid, receipt, transactionId);
    AddMainStoreProof(request, receipt);
    Send("lumenpass_buy", request, callback, errorCallback);
}

void AddToRefund(const std::string& pid, const std::string& tid, const std::string& receipt,
                 const ReplyCallback& callback) {
    const Value request = Value::Object({{"pid", pid}, {"tid", tid}, {"receipt", receipt}});
    // The caller supplies no error callback, so null is passed in its place. This is also the one
    // request here that sets the image type instead of leaving it to Send's default.
    Send("refund", request, callback, nullptr, BackImageType::none);
}

void BuyBossBattleGoods(int pid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The player's id is added explicitly; the other purchases here do not send it.
    const Value request = Value::Object({{"uid", JAuth::Instance->Uid()}, {"pid", pid}});
    Send("buy_boss_point_item", request, callback, errorCallback);
}

void BuyGold(int pid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("buy_gold", Value::Object({{"pid", pid}}), callback, errorCallback);
}

void BuyEnergy(int pid, bool isFree, int passAd, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The flag is sent as the number 1 or 0, the form "is_free" also has in AutoAdReward.
    const Value request = Value::Object({{"pid", pid}, {"pass_ad", passAd}, {"is_free", isFree ? 1 : 0}});
    Send("buy_energy", request, callback, errorCallback);
}

void WarningAreaRefresh(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("boss_update_dangerous_region", Value::Object(), callback, errorCallback);
}

} // namespace Common::JNet
