#include "game/store/StorePurchase.h"

#include "base/Log.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "game/backend/requests/items/ShopRequests.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/LumenPassData.h"
#include "game/store/IAPOneStore.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "rules/items/ShopIds.h"

#include <array>

namespace StorePurchase {
namespace {

constexpr const char* FreeStorePid = "free";

// Filled as the program starts, by the screens' own files.
std::array<Completion, 3>& Completions() {
    static std::array<Completion, 3> completions{};
    return completions;
}

std::string SecondStoreCurrency() {
    return IAPOneStore::Instance ? IAPOneStore::Instance->GetCountryCurrencyCode() : "0";
}

std::string StoreCurrency() {
    return IAPPurchase::Instance ? IAPPurchase::Instance->GetCountryCurrencyCode() : "0";
}

int TablePrice(int pid) {
    return Tables::GetAsInt(ShopIds::TableOf(pid), pid, "price");
}

void Send(Kind kind, int pid, int price, const Proof& p, const ReplyCallback& reply, const ErrorCallback& error) {
    switch (kind) {
    case Kind::Gems:
        return Common::JNet::BuyCash(pid, price, p.CurrencyCode, p.StorePid, p.Receipt, p.TransactionId, reply, error);
    case Kind::Package:
        return Common::JNet::BuyPackage(pid, price, p.CurrencyCode, p.StorePid, p.Receipt, p.TransactionId, reply,
                                        error);
    case Kind::Pass:
        return Common::JNet::LumenPassBuy(LumenPassData::Instance->Season, pid, price, p.CurrencyCode, p.StorePid,
                                          p.Receipt, p.TransactionId, reply, error);
    }
}

// The store that sold the product learns that the server has answered: the app store confirms the transaction, the
// second store consumes its record. A free package was at neither.
void CloseAtStore(const Proof& proof, bool wasGranted) {
    if (proof.Record) {
        if (IAPOneStore::Instance) IAPOneStore::Instance->Consume(*proof.Record);
    } else if (proof.Event) {
        if (IAPPurchase::Instance) IAPPurchase::Instance->SetDoneServerCallback(*proof.Event, !wasGranted);
    }
}

// A failed grant closes the second store's record, which the store would otherwise deliver with no end, but only once
// the server has listed the purchase among those owed back (or found it granted after all): a report that goes
// unanswered leaves the record for the store to deliver again.
void CloseUngranted(int pid, const Proof& proof) {
    if (!proof.Record) return;
    Common::JNet::AddToRefund(ToText(pid), proof.Record->PurchaseToken, proof.Receipt,
                              {nullptr, [record = *proof.Record](const Value&) {
                                   if (IAPOneStore::Instance) IAPOneStore::Instance->Consume(record);
                               }});
}

} // namespace

Proof Proof::Of(const std::optional<PurchaseEvent>& e, const std::optional<PurchaseData>& record) {
    if (e) {
        const StoreProduct& bought = e->PurchasedProduct;
        return {e, std::nullopt, bought.IsoCurrencyCode, bought.StoreSpecificId, bought.Receipt, bought.TransactionId};
    }
    if (record)
        return {std::nullopt,          record,
                SecondStoreCurrency(), record->ProductId,
                record->PurchaseToken, ToText(record->PurchaseTime)};
    return {std::nullopt, std::nullopt, StoreCurrency(), FreeStorePid, "", NewGuid()};
}

Kind KindOf(int pid) {
    if (!ShopIds::IsPackage(pid)) return Kind::Gems;
    return ShopIds::IsLumenPass(pid) ? Kind::Pass : Kind::Package;
}

bool IsSoldOut(int pid) {
    switch (KindOf(pid)) {
    case Kind::Package:
        if (!JPurchase::Instance) return false;
        // The monthly gems are sold no more; the premium subscription again only once it has run out.
        if (pid == ShopIds::GemSubscription) return true;
        if (ShopIds::IsPremiumSubscription(pid)) {
            JPurchase::Instance->Init();
            return JPurchase::Instance->IsSubscribingPremium;
        }
        return !JPurchase::Instance->IsEnablePackage(pid);
    case Kind::Pass: return LumenPassData::Instance && LumenPassData::Instance->IsPremium;
    case Kind::Gems: break;
    }
    return false;
}

bool Start(const std::string& pid) {
    UI_Root::Instance->ShowNetBackImage(true, BackImageType::BaseBackImage);
    return AskStore(pid);
}

bool AskStore(const std::string& pid) {
    if (!IsSoldOut(ParseInt(pid)) && IAPPurchase::Instance && IAPPurchase::Instance->Purchase(pid)) return true;
    UI_Root::Instance->ShowNetBackImage(false);
    return false;
}

void Grant(Kind kind, int pid, const Proof& proof, const Handling& handling, std::optional<int> price) {
    Send(kind, pid, price.value_or(TablePrice(pid)), proof,
         {nullptr,
          [proof, handling](const Value& reply) {
              handling.Apply(reply);
              CloseAtStore(proof, reply.Has(handling.GrantedKey));
              handling.After(reply);
          }},
         {nullptr, [pid, proof] { CloseUngranted(pid, proof); }});
}

bool Handle(Kind kind, Completion completion) {
    Completions()[static_cast<size_t>(kind)] = completion;
    return true;
}

void Deliver(const std::string& pid, const std::optional<PurchaseEvent>& e, const std::optional<PurchaseData>& record) {
    const Completion completion = Completions()[static_cast<size_t>(KindOf(ParseInt(pid)))];
    if (!completion) {
        Log::Error("no completion for the store's product " + pid);
        return;
    }
    completion(e, pid, record);
}

} // namespace StorePurchase
