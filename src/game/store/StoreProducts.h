#pragma once

#include "services/SecondStoreService.h"
#include "services/StoreService.h"

// What the clients of the two stores have in common.
namespace StoreProducts {

// The rows of "shop" and "package" that cost money, without the regional variants of other rows. A row whose market id
// is "0" is not at the store; the second store's client keeps it too (`withUnlisted`), so that its price is "0".
std::vector<ProductDefinition> Catalogue(bool withUnlisted = false);

// The price before a discount of that fraction, to the nearest ten.
float PriceBeforeSale(float price, float saleRate);

// The app store's price text of a product on sale at that rate: the price before the sale beside the store's symbol,
// on the side where the store's own text has it, with a blank between them.
std::string PriceTextBeforeSale(const std::string& localizedPrice, float price, float saleRate);

} // namespace StoreProducts
