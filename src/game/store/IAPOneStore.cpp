/*
 * Connects the game to the second store by sending it calls and taking the results back through
 * one listener. Creation gathers the market ids, hands over the listener and asks for product
 * details; their arrival fills Products, which price lookups and purchases depend on, and sets
 * IsInit. When the store demands an update or a sign-in, that flow runs first and ends in a new
 * query for details. A paid purchase goes from the listener to StorePurchase, and Consume closes
 * it at the store afterwards.
 */
#include "game/store/IAPOneStore.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/backend/BackendPopups.h"
#include "game/store/StoreProducts.h"
#include "game/store/StorePurchase.h"
#include "services/Services.h"

COMPONENT(IAPOneStore, Component)

namespace {

using ResultAction = Action<const SecondStoreResult&>;

template <class... Args>
void Trace(std::string_view format, const Args&... args) {
    Log::Info("[OneStoreIAP] Log | " + Format(format, args...));
}

// Each failure in the store's own words: the code, then the message.
constexpr const char* SetupFailed = "Setup failed with error code '{0}' and message: '{1}'";
constexpr const char* DetailsFailed = "QueryProductDetails failed with error code '{0}' and message: '{1}'";
constexpr const char* PurchaseFailed = "Purchase failed with error code '{0}' and message: '{1}'";
constexpr const char* ConsumeFailed = "ConsumePurchase failed with error code '{0}' and message: '{1}'";
constexpr const char* UpdateFailed = "LaunchUpdateOrInstallFlow failed with error code: '{0}' and message: '{1}'";
constexpr const char* SignInFailed = "SignIn failed with error code: '{0}' and message: '{1}'";

void TraceFailure(const char* format, const SecondStoreResult& result) {
    Log::Error("[OneStoreIAP] Error | " + Format(format, result.Code, result.Message));
}

// Builds the handler for a purchase or consume that failed, where a player may be waiting behind
// the overlay. The lambda keeps just the pointer to the format, so pass text that lives as long as
// the listener, such as the constants above.
SecondStoreListener::Failure EndWaitOnFailureOf(const char* format) {
    return [format](const SecondStoreResult& result) {
        BackendPopups::HideWait();
        TraceFailure(format, result);
    };
}

// The developer payload, not the store's own product id, names what is to be granted. The empty
// second argument is where IAPPurchase passes its purchase event; here the purchase data takes its
// place as the third.
void GrantAll(const std::vector<PurchaseData>& purchases) {
    for (const PurchaseData& purchase : purchases) {
        Trace("purchase succeeded {0}/{1}", purchase.DeveloperPayload, purchase.ProductId);
        StorePurchase::Deliver(purchase.DeveloperPayload, std::nullopt, purchase);
    }
}

} // namespace

void IAPOneStore::OnCreate() {
    SingletonAllTime::OnCreate();
    // Has to come before RetrieveProducts, which sends Pids as they stand at that moment.
    InitPids();
    Services::SecondStore().Initialize(MakeListener());
    RetrieveProducts();
}

// Failures of setup and of the details query mark the whole start as failed. A failed purchase or
// consume only ends the wait, so the store stays usable for the next attempt.
SecondStoreListener IAPOneStore::MakeListener() {
    using Details = const std::vector<ProductDetail>&;
    const auto startFailed = [this](const char* format) {
        return ResultAction{this, [this, format](const SecondStoreResult& result) { OnStartFailed(format, result); }};
    };
    return {
        .SetupFailed = startFailed(SetupFailed),
        .ProductDetailsSucceeded = Action<Details>{this, [this](Details details) { OnProductDetails(details); }},
        .ProductDetailsFailed = startFailed(DetailsFailed),
        .PurchaseSucceeded = &GrantAll,
        .PurchaseFailed = EndWaitOnFailureOf(PurchaseFailed),
        .ConsumeSucceeded =
            [](const PurchaseData& purchase) {
                Trace("OnConsumeSucceeded:\n\t\t-> productId: {0}", purchase.ProductId);
            },
        .ConsumeFailed = EndWaitOnFailureOf(ConsumeFailed),
        .NeedUpdate = Action<>{this, [this] { OnNeedUpdate(); }},
        .NeedLogin = Action<>{this, [this] { StartOneStoreSignInFlow(); }},
    };
}

void IAPOneStore::InitPids() {
    for (const ProductDefinition& product : StoreProducts::Catalogue(true)) {
        // Pids doubles as the record of what has been handled, so a repeated call adds nothing and
        // a shared market id is asked for once.
        if (Contains(Pids, product.StoreSpecificId)) continue;
        Pids.push_back(product.StoreSpecificId);
        MarketPids.TryAdd(product.Id, product.StoreSpecificId);
    }
}

void IAPOneStore::RetrieveProducts() {
    Services::SecondStore().QueryProductDetails(Pids);
}

void IAPOneStore::OnProductDetails(const std::vector<ProductDetail>& details) {
    Trace("OnProductDetailsSucceeded {0} products", details.size());
    // Each answer adds to what is already held, for example when the query is repeated after a
    // sign-in. GetProductInfo takes the first match.
    Append(Products, details);
    IsInit = true;
}

// Shared by setup, the details query, the update and the sign-in. It leaves IsInit alone, so a
// later query that succeeds can still make the store ready.
void IAPOneStore::OnStartFailed(const char* format, const SecondStoreResult& result) {
    TraceFailure(format, result);
    HasInitFailed = true;
}

// Translates the game's product id to the market id and searches the details by that. The result
// is empty until the details have arrived.
std::optional<ProductDetail> IAPOneStore::GetProductInfo(const std::string& pid) const {
    for (const ProductDetail& product : Products) {
        if (product.ProductId == MarketPids.GetOr(pid)) return product;
    }
    return std::nullopt;
}

// The two fallback texts tell the cases apart: "error" for an id that is not in MarketPids, "0"
// for a known one whose details have not arrived.
std::string IAPOneStore::GetPriceString(const std::string& pid, float saleRate) const {
    if (!MarketPids.contains(pid)) return "error";
    const std::optional<ProductDetail> product = GetProductInfo(pid);
    if (!product) {
        Trace("GetPriceString failed!!");
        return "0";
    }
    // The store's price is parsed as a bare number, and the won sign and digit grouping are added
    // here: "5500" becomes "₩5,500".
    const float price = ParseFloat(product->Price);
    return saleRate == 1 ? Format("₩{0:N0}", price)
                         : Format("₩ {0:N0}", StoreProducts::PriceBeforeSale(price, saleRate));
}

std::string IAPOneStore::GetCountryCurrencyCode() const {
    return Products.empty() ? "0" : Products.front().PriceCurrencyCode;
}

// True means only that the purchase was handed to the store; its outcome comes later through the
// listener. The id sent along is the one GrantAll reads back as the payload, so it must be the
// game's id and not the market id.
bool IAPOneStore::BuyProduct(const std::string& pid) {
    const std::optional<ProductDetail> product = GetProductInfo(pid);
    if (!product) return false;
    Services::SecondStore().Purchase(*product, pid);
    Trace("buy product {0}/{1}", pid, product->ProductId);
    return true;
}

void IAPOneStore::Consume(const PurchaseData& purchaseData) {
    Services::SecondStore().Consume(purchaseData);
    Trace("consume {0}/{1}", purchaseData.DeveloperPayload, purchaseData.ProductId);
}

void IAPOneStore::RetryPurchased() {
    Trace("retry purchases");
    Services::SecondStore().QueryPurchases();
}

// A failed update counts as a failed start. After a successful one the sign-in still has to
// follow, because that is what leads to a new product query.
void IAPOneStore::OnNeedUpdate() {
    const auto installed = [this](const SecondStoreResult& result) {
        if (!result.Succeeded()) return OnStartFailed(UpdateFailed, result);
        Trace("The installation succeeded.");
        StartOneStoreSignInFlow();
    };
    Services::SecondStore().LaunchUpdateOrInstallFlow(ResultAction{this, installed});
}

void IAPOneStore::StartOneStoreSignInFlow() {
    constexpr int VerboseLogLevel = 2;
    SecondStoreService& store = Services::SecondStore();
    store.SetLogLevel(VerboseLogLevel);
    Trace("StoreType: {0}", store.StoreType());
    const auto signedIn = [this](const SecondStoreResult& result) {
        if (!result.Succeeded()) return OnStartFailed(SignInFailed, result);
        Trace("login success");
        // The query is repeated here because only its answer sets IsInit; signing in by itself
        // does not make the store ready.
        RetrieveProducts();
    };
    store.LaunchSignInFlow(ResultAction{this, signedIn});
}
