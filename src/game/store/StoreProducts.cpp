#include "game/store/StoreProducts.h"

#include "base/data/Lists.h"
#include "base/text/Parse.h"
#include "game/events/pass/UI_PageLumenPass.h"
#include "game/framework/data/Tables.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/store/JPurchase.h"

namespace StoreProducts {
namespace {

bool IsLumenPass(int pid) {
    return pid == 2999 || pid == 3999;
}

} // namespace

std::vector<ProductDefinition> Catalogue(bool withUnlisted) {
    std::vector<ProductDefinition> products;
    std::vector<std::string> variants;
    const auto add = [&](const TableRow& row) {
        if (Contains(variants, row.Key())) return;
        if (row["pid_for_ios_turkey"] != "0") variants.push_back(row["pid_for_ios_turkey"]);
        if (withUnlisted || row["market_pid"] != "0") products.push_back({row.Key(), row["market_pid"]});
    };
    for (const TableRow& row : Tables::Get("shop")) {
        if (row["price_type"] == "cash") add(row);
    }
    for (const TableRow& row : Tables::Get("package"))
        add(row);
    return products;
}

float PriceBeforeSale(float price, float saleRate) {
    return Round(price / (1 - saleRate) * 0.1f) * 10;
}

void Grant(const std::string& pid, const std::optional<PurchaseEvent>& e,
           const std::optional<PurchaseData>& purchaseData) {
    const int id = ParseInt(pid);
    if (id < JPurchase::FirstPackageId)
        UI_IconShopItem::BuyDiaCallback(e, pid, purchaseData);
    else if (IsLumenPass(id))
        UI_PageLumenPass::BuyLumenPassCallback(e, pid, purchaseData);
    else
        UI_IconShopItem::BuyPackageCallback(e, pid, purchaseData);
}

} // namespace StoreProducts
