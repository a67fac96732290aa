/*
 * Builds the product list from the game's tables and works out what a discounted product cost
 * before its sale.
 */
#include "game/store/StoreProducts.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Regex.h"
#include "game/framework/data/Tables.h"

namespace StoreProducts {
std::vector<ProductDefinition> Catalogue(bool withUnlisted) {
    std::vector<ProductDefinition> products;
    std::vector<std::string> variants;
    const auto add = [&](const TableRow& row) {
        // A row is dropped only if an earlier row, in either table, named it as its variant, so a
        // variant must come after its base row.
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
    // 9900 at a rate of 0.3 gives 14142.86, then 1414 tens, hence 14140. The rate must stay below
    // 1, or the divisor reaches zero.
    return Round(price / (1 - saleRate) * 0.1f) * 10;
}

std::string PriceTextBeforeSale(const std::string& localizedPrice, float price, float saleRate) {
    const float before = PriceBeforeSale(price, saleRate);
    const std::string symbol = Regex(R"([\d,.])").Replace(localizedPrice, "");
    return Regex("^[0-9]").IsMatch(localizedPrice) ? Format("{0:N0} {1}", before, symbol)
                                                   : Format("{0} {1:N0}", symbol, before);
}

} // namespace StoreProducts
