/*
 * Takes a purchase from the store to the server and back. Init registers the catalogue, and the
 * store then reports each paid transaction to ProcessPurchase, which tracks it in a unit under its
 * transaction id, sends it to the server once and answers Pending. When the server has granted it,
 * SetDoneServerCallback drops the unit and confirms the transaction to the store. In the
 * second-store build Init creates IAPOneStore and registers nothing here, so isStoreReady stays
 * false and the main calls are forwarded.
 */
#include "game/store/IAPPurchase.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/requests/items/ShopRequests.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/store/IAPOneStore.h"
#include "game/store/StoreProducts.h"
#include "game/store/StorePurchase.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/items/ShopIds.h"
#include "services/AnalyticsService.h"
#include "services/Services.h"

COMPONENT(IAPPurchase, Component)

namespace {

// The product whose price tells the store's currency.
constexpr const char* ReferenceProduct = "1001";
constexpr const char* PurchaseTrackingKey = "p7k2qa";

} // namespace

void IAPPurchase::OnCreate() {
    SingletonAllTime::OnCreate();
    Init();
}

// Can be called again: it returns early once a store is ready, and after a failure it registers
// the catalogue anew. The second store's object is made once, as the reference guards its
// creation.
void IAPPurchase::Init() {
    const bool isOneStore = JConfig::Instance->IsOneStore;
    // The member IAPOneStore hides the class of the same name, hence the word class in the
    // template argument.
    if (isOneStore && !IAPOneStore) IAPOneStore = SceneObject::Create("SecondStore")->AddComponent<class IAPOneStore>();
    if (IsInit()) return;
    JLog::Simple("[IAPPurchase] is onestore = {0}", isOneStore);
    if (isOneStore) return;

    JLog::Simple("shop table rows = {0}", Tables::Get("shop").Count());
    const std::vector<ProductDefinition> catalogue = StoreProducts::Catalogue();
    for (const ProductDefinition& product : catalogue)
        JLog::Simple("[IAPPurchase] init pid = {0}", product.StoreSpecificId);
    // Cleared before the call, so that a failure reported while Initialize is still running is not
    // wiped out.
    hasStoreFailed = false;
    Services::Store().Initialize(catalogue, MakeListener());
}

// ProcessPurchase must return an answer, so unlike the other handlers it is a plain lambda that
// checks a reference to this component. Once the component is gone it answers Pending, which
// leaves the transaction open at the store instead of closing it without a grant.
StoreListener IAPPurchase::MakeListener() {
    using Reason = const std::string&;
    return {
        .Initialized = Action<>{this, [this] { OnInitialized(); }},
        .InitializeFailed =
            Action<Reason, Reason>{this,
                                   [this](Reason reason, Reason message) { OnInitializeFailed(reason, message); }},
        .ProcessPurchase =
            [self = Ref<IAPPurchase>(this)](const PurchaseEvent& e) {
                return self ? self->ProcessPurchase(e) : PurchaseProcessing::Pending;
            },
        .PurchaseFailed =
            Action<const StoreProduct&, Reason>{
                this, [this](const StoreProduct& product, Reason reason) { OnPurchaseFailed(product, reason); }},
    };
}

bool IAPPurchase::IsInit() const {
    return IAPOneStore ? IAPOneStore->IsInit : isStoreReady;
}

bool IAPPurchase::HasInitFailed() const {
    return IAPOneStore ? IAPOneStore->HasInitFailed : hasStoreFailed;
}

void IAPPurchase::OnInitialized() {
    // Must be set before the currency is read: GetCountryCurrencyCode goes through FindProduct,
    // which finds nothing until the store is ready, and the property would be sent as "0".
    isStoreReady = true;
    Services::Analytics().SetUserProperty("nation", GetCountryCurrencyCode());
    Services::Store().SetObfuscatedAccountId(JAuth::Instance->Uid());
    JLog::Simple("Init IAPPurchase Success");
}

void IAPPurchase::OnInitializeFailed(const std::string& reason, const std::string& message) {
    hasStoreFailed = true;
    Log::Error("Init IAPPurchase Fail " + reason + (message.empty() ? "" : " : " + message));
}

// Does not ask the store before it is ready, so callers see the same empty result as for an
// unknown product and use their fallbacks.
std::optional<StoreProduct> IAPPurchase::FindProduct(const std::string& pid) const {
    return isStoreReady ? Services::Store().FindProduct(pid) : std::nullopt;
}

// Only starts the purchase and creates no unit for it. The unit is made in ProcessPurchase when
// the paid transaction arrives, which is why a purchase paid in an earlier run is handled in the
// same way.
bool IAPPurchase::Purchase(const std::string& pid) {
    if (!IsInit()) return false;
    if (IAPOneStore) return IAPOneStore->BuyProduct(pid);

    // Set before the product is checked, so it names the last attempt even if that was refused.
    LatestPurchasePid = pid;
    const std::optional<StoreProduct> product = FindProduct(pid);
    if (!product || !product->AvailableToPurchase) {
        JLog::Simple("purchase prepare fail with not available product = {0}", pid);
        const std::string text = OrvikTrans::Str("유효하지 않은 상품입니다({0}).", ErrorCannotPurchaseProduct);
        JPopupMgr::Instance->MakePopup("fail_prepare_purchase", true, text, false, false, true);
        return false;
    }
    Services::Store().InitiatePurchase(*product);
    JLog::Simple("purchase prepare success = {0}", pid);
    return true;
}

// The store may deliver one transaction several times, and the unit's flags keep that from
// granting it twice. The first delivery makes the unit, calls Deliver and answers Pending. A
// second one before the server's reply finds the same unit with DoneRequesting set, sends nothing
// and answers Pending again. SetDoneServerCallback then confirms the transaction.
PurchaseProcessing IAPPurchase::ProcessPurchase(const PurchaseEvent& e) {
    const StoreProduct& product = e.PurchasedProduct;
    const std::string& tid = product.TransactionId;
    const auto trace = [&](const char* step) { JLog::Simple("purchase {0} = {1} / {2}", step, product.Id, tid); };

    // A deferred purchase has not been paid yet, so it must not reach the server. The overlay is
    // hidden because the payment may take long, and Pending keeps the transaction open.
    if (!product.AvailableToPurchase || Services::Store().IsPurchaseDeferred(product)) {
        trace(product.AvailableToPurchase ? "deferred" : "canceled by timeout");
        BackendPopups::HideWait();
        return PurchaseProcessing::Pending;
    }

    // The result is not needed: a false answer for a repeated delivery means that its unit is
    // already there, and the lookup below returns it.
    CreatePurchaseUnit(tid, product.Id);
    trace("process");
    const Shared<JPurchaseUnit> unit = GetOnPurchasing(tid);
    // Without a unit the product id was empty, since with an id there is either a new unit or an
    // earlier one.
    if (!unit) {
        trace("process forced complete");
        // Closed at the store only once the server has listed it among the purchases owed back; a report that goes
        // unanswered leaves it open, and the store delivers it again.
        Common::JNet::AddToRefund(
            product.Id, tid, product.Receipt,
            {this, [product](const Value&) { Services::Store().ConfirmPendingPurchase(product); }});
        return PurchaseProcessing::Pending;
    }
    // Keeps the product of the first delivery, which is the one SetDoneServerCallback confirms
    // even if it is handed the event of a later one.
    if (!unit->Product) unit->Product = product;
    const auto traceUnit = [&](const char* step) {
        JLog::Simple("purchase {0} = {1} / {2} / {3}", step, product.Id, unit->RealPid, tid);
    };
    if (!unit->DoneRequesting) {
        traceUnit("process request server");
        StorePurchase::Deliver(unit->RealPid, e, std::nullopt);
        unit->DoneRequesting = true;
    }
    // Deliver may have been answered while it ran, so the flag is read after it and not before.
    if (!unit->DoneServerCallback) {
        traceUnit("process pending");
        return PurchaseProcessing::Pending;
    }
    // SetDoneServerCallback takes the unit out of OnPurchasing as it sets the flag, so a later
    // delivery would not find it. This point is reached when the answer came during Deliver, while
    // the local reference kept the unit alive.
    traceUnit("process successful complete");
    RemoveOnPurchasing(tid);
    return PurchaseProcessing::Complete;
}

void IAPPurchase::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    JLog::Simple("purchase failed! {0}/{1}", product.Id, reason);
    RemoveOnPurchasing(product.Id);
    BackendPopups::HideWait();
}

void IAPPurchase::SetDoneServerCallback(const PurchaseEvent& e, bool skipLogger) {
    const StoreProduct& product = e.PurchasedProduct;
    JLog::Simple("done purchase with server callback! {0}", product.TransactionId);
    const Shared<JPurchaseUnit> unit = GetOnPurchasing(product.TransactionId);
    // The unit is removed on the first call, so a second call for the same transaction neither
    // confirms nor logs it again.
    if (!unit) return;

    // Set although the unit is removed next, because ProcessPurchase may still hold it and read
    // the flag.
    unit->DoneServerCallback = true;
    RemoveOnPurchasing(product.TransactionId);
    Services::Store().ConfirmPendingPurchase(unit->Product.value_or(product));
    // Skips only the logging; the transaction is confirmed either way.
    if (skipLogger) return;
    // The logged price comes from the game's own table, chosen by the number of the product id,
    // and not from the store's localized price.
    Common::OrvikLogger::Purchase(PurchaseTrackingKey,
                                  Tables::GetAsInt(ShopIds::TableOf(ParseInt(product.Id)), product.Id, "price"),
                                  product.TransactionId, product.Id);
}

void IAPPurchase::RetryPurchases() {
    if (IAPOneStore) IAPOneStore->RetryPurchased();
}

// Answers "error" while the store is not ready and "0" for a product it does not know. At a rate
// of 1 the store's own text is passed through, which keeps its currency sign and number format;
// any other rate needs both that text and the numeric price.
std::string IAPPurchase::GetPriceString(const std::string& pid, float saleRate) const {
    if (IAPOneStore) return IAPOneStore->GetPriceString(pid, saleRate);
    if (!isStoreReady) return "error";
    const std::optional<StoreProduct> product = FindProduct(pid);
    if (!product) {
        JLog::Simple("GetPriceString failed!!");
        return "0";
    }
    const std::string& text = product->LocalizedPriceString;
    if (saleRate == 1) return text;

    return StoreProducts::PriceTextBeforeSale(text, static_cast<float>(product->LocalizedPrice), saleRate);
}

// Takes the first UTF-16 unit of the localized price as the sign: "₩5,500" gives "₩". This relies
// on the sign standing in front.
std::string IAPPurchase::GetCurrency(const std::string& pid) const {
    const std::optional<StoreProduct> product = FindProduct(pid);
    return product ? Utf16Substring(product->LocalizedPriceString, 0, 1) : "$";
}

std::string IAPPurchase::GetCountryCurrencyCode() const {
    if (IAPOneStore) return IAPOneStore->GetCountryCurrencyCode();
    const std::optional<StoreProduct> product = FindProduct(ReferenceProduct);
    return product ? product->IsoCurrencyCode : "0";
}

// False for an empty product id and for an id that already has a unit. The existing unit is then
// left as it is, with its flags, and ProcessPurchase relies on that for repeated deliveries.
bool IAPPurchase::CreatePurchaseUnit(const std::string& id, const std::string& realPid) {
    const bool made = !realPid.empty() && OnPurchasing.TryAdd(id, MakeShared<JPurchaseUnit>(realPid));
    JLog::Simple("purchase process create unit {0} = {1} / {2}", made ? "success" : "fail", id, realPid);
    return made;
}

Shared<JPurchaseUnit> IAPPurchase::GetOnPurchasing(const std::string& id) const {
    return OnPurchasing.GetOr(id);
}

void IAPPurchase::RemoveOnPurchasing(const std::string& id) {
    OnPurchasing.erase(id);
}
