// Every kind of product that money buys goes through the one purchase flow, at each of the two stores: the server
// grants it, and only then is the store that sold it told. A grant that fails leaves the app store's purchase open
// for the store to deliver again, and has the second store's, which no grant follows, listed for a refund and then
// consumed.
#include "game/store/StorePurchase.h"
#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/JAuth.h"
#include "game/backend/ScriptedServer.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/Tables.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_Shop.h"
#include "game/store/IAPOneStore.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "rules/items/ShopIds.h"
#include "server/Host.h"
#include "server/core/PurchaseLedger.h"
#include "services/Services.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int Gems = 1002, LegendChoicePackage = 2204, FreePackage = 2401;
constexpr int64_t FestivalsLastDayMs = 1'577'750'400'000; // 31 December 2019

// The parameter: whether the game is the build for the second store.
class StorePurchaseTest : protected ScriptedServer, public AccountTest, public testing::WithParamInterface<bool> {
protected:
    StorePurchaseTest() {
        EnterLobby();
        TakeOver(*Local);
        Relays = true;
        if (!GetParam()) return;
        JConfig::Instance->IsOneStore = true;
        IAPPurchase::Instance->Init();
        Settle();
    }

    // The purchases that the store which sold them has not been told of.
    size_t Open() const {
        const std::string store = GetParam() ? Services::SecondStore().StoreType() : "LocalStore";
        size_t count = 0;
        Local->Link.RunNow([&](Server::Host& host) {
            count = Server::PurchaseLedger(host.Db(), JAuth::Instance->Uid()).Unconfirmed(store).size();
        });
        return count;
    }

    // The purchases that the server lists for the staff to pay back, by transaction id.
    Value Refunds() const {
        const Value refunds = Value::Object();
        Local->Link.RunNow([&](Server::Host& host) {
            auto rows =
                host.Db().Query("SELECT purchase, product FROM refunds WHERE account = ?", JAuth::Instance->Uid());
            while (rows.Next())
                refunds.Set(rows.Text(0), Value::Object({{"pid", rows.Text(1)}}));
        });
        return refunds;
    }

    // Buys at the store and waits for the grant; the request that asked for it.
    Value Buy(int pid, const std::string& function) {
        EXPECT_TRUE(StorePurchase::Start(ToText(pid))) << pid;
        Settle();
        Settle();
        return Sent[function].empty() ? Value() : Sent[function].back();
    }

    static void OpenShop() {
        UI_LobbyMain::Instance->ButtonShop->OnClick();
        RunSeconds(1);
        ASSERT_TRUE(UI_Shop::Instance);
    }

    static void ConfirmError() {
        const Ref<JPopup> error = JPopupMgr::Instance->GetPopup("net_result_error");
        ASSERT_TRUE(error);
        error->ButtonOk->OnClick();
        Settle();
    }

    // The store's proof of payment that a grant sends.
    void ExpectProof(const Value& request, int pid) const {
        EXPECT_EQ(request["pid"], Value(pid));
        EXPECT_EQ(request["price"], Value(Tables::GetAsInt(ShopIds::TableOf(pid), pid, "price")));
        EXPECT_EQ(request["sid"], Value(Tables::GetAsString(ShopIds::TableOf(pid), pid, "market_pid")));
        EXPECT_EQ(request["cc"], Value("KRW"));
        EXPECT_FALSE(request["receipt"].AsText().empty()) << pid;
        EXPECT_FALSE(request["transaction_id"].AsText().empty()) << pid;
        EXPECT_EQ(request.Has("is_ios"), !GetParam()) << pid;
    }
};

TEST_P(StorePurchaseTest, EachKindIsGrantedAndOnlyThenClosedAtItsStore) {
    const int gems = JUser::Instance->Pcash;
    ExpectProof(Buy(Gems, "buy_cash"), Gems);
    EXPECT_EQ(JUser::Instance->Pcash, gems + Tables::GetAsInt("shop", Gems, "value"));
    ExpectProof(Buy(LegendChoicePackage, "buy_package"), LegendChoicePackage);
    EXPECT_EQ(JPurchase::Instance->Purchased[LegendChoicePackage], 1);
    ASSERT_FALSE(JPurchase::Instance->IsSubscribingPremium);
    ExpectProof(Buy(ShopIds::PremiumSubscription, "buy_subscribe"), ShopIds::PremiumSubscription);
    EXPECT_TRUE(JPurchase::Instance->IsSubscribingPremium);
    ASSERT_FALSE(LumenPassData::Instance->IsPremium);
    const Value pass = Buy(ShopIds::LumenPass, "lumenpass_buy");
    ExpectProof(pass, ShopIds::LumenPass);
    EXPECT_EQ(pass["season"], Value(LumenPassData::Instance->Season));
    EXPECT_TRUE(LumenPassData::Instance->IsPremium);

    EXPECT_EQ(Open(), 0u);
    EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty());
}

// A package whose purchase limit is reached, the premium subscription while it runs, the monthly gems that are sold
// no more, and the pass once it is owned go to no store: the server would refuse their grant after the player had
// paid.
TEST_P(StorePurchaseTest, ASoldOutProductStartsNoSecondPurchase) {
    ASSERT_EQ(Tables::GetAsInt("package", LegendChoicePackage, "limit"), 1);
    Buy(LegendChoicePackage, "buy_package");
    Buy(ShopIds::PremiumSubscription, "buy_subscribe");
    Buy(ShopIds::LumenPass, "lumenpass_buy");
    ASSERT_EQ(Sent["buy_package"].size(), 1u);
    ASSERT_EQ(Sent["buy_subscribe"].size(), 1u);
    ASSERT_EQ(Sent["lumenpass_buy"].size(), 1u);
    for (int pid : {LegendChoicePackage, ShopIds::PremiumSubscription, ShopIds::GemSubscription, ShopIds::LumenPass}) {
        EXPECT_FALSE(StorePurchase::Start(ToText(pid))) << pid;
        Settle();
        Settle();
        EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty()) << pid;
    }
    EXPECT_EQ(Sent["buy_package"].size(), 1u);
    EXPECT_EQ(Sent["buy_subscribe"].size(), 1u);
    EXPECT_EQ(Sent["lumenpass_buy"].size(), 1u);
    EXPECT_EQ(Open(), 0u);
    // Gems have no limit.
    EXPECT_TRUE(StorePurchase::Start(ToText(Gems)));
}

// The festival gift is free: it is granted, on the day before its window closed, and no store hears of it.
TEST_P(StorePurchaseTest, AFreePackageReachesNoStore) {
    ASSERT_EQ(Tables::GetAsInt("package", FreePackage, "price"), 0);
    Clock::Fix(FestivalsLastDayMs, Zone);
    const int gems = JUser::Instance->Pcash;
    UI_IconShopItem::BuyPackageCallback(std::nullopt, ToText(FreePackage), std::nullopt);
    Settle();
    EXPECT_EQ(JUser::Instance->Pcash, gems + 600);
    EXPECT_EQ(JPurchase::Instance->Purchased[FreePackage], 1);
    ASSERT_EQ(Sent["buy_package"].size(), 1u);
    const Value request = Sent["buy_package"].back();
    EXPECT_EQ(request["sid"], Value("free"));
    EXPECT_EQ(request["receipt"], Value(""));
    EXPECT_EQ(request["price"], Value(0));
    EXPECT_EQ(request["cc"], Value("KRW"));
    EXPECT_EQ(request["transaction_id"].AsText().size(), 36u);
    EXPECT_FALSE(request.Has("payload"));
    EXPECT_EQ(Open(), 0u);
    EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty());
}

TEST_P(StorePurchaseTest, AFailedGrantLeavesOnlyTheAppStoresPurchaseOpen) {
    const int gems = JUser::Instance->Pcash;
    Local->Courier.Fail("buy_cash");
    Buy(Gems, "buy_cash");
    ConfirmError();
    EXPECT_EQ(JUser::Instance->Pcash, gems);
    EXPECT_EQ(Open(), GetParam() ? 0u : 1u);
    EXPECT_EQ(IAPPurchase::Instance->OnPurchasing.size(), GetParam() ? 0u : 1u);
}

// A grant closes the buy popup when it is still open, and the failure's popup waits for one already shown; neither
// finding none is an error for the log.
TEST_P(StorePurchaseTest, APopupThatIsNotOpenIsNoErrorForTheLog) {
    Buy(Gems, "buy_cash");
    Buy(ShopIds::LumenPass, "lumenpass_buy");
    Local->Courier.Fail("buy_cash");
    Buy(Gems, "buy_cash");
    ConfirmError();
    EXPECT_FALSE(Logged("is not exists"));
}

// The second store forgets a record once it is consumed, so a failed grant's record is consumed only once the server
// has listed the purchase among those owed back: a report that is lost leaves it for the store to deliver again, and
// the purchase is then granted or owed, never neither.
TEST_P(StorePurchaseTest, ASecondStorePurchaseWhoseGrantFailedIsOwedBeforeItIsConsumed) {
    if (!GetParam()) GTEST_SKIP() << "the app store keeps the purchase of a failed grant open";
    const int gems = JUser::Instance->Pcash;
    Local->Courier.Fail("buy_cash");
    Local->Courier.Fail("refund");
    Buy(Gems, "buy_cash");
    ConfirmError();
    ConfirmError();
    EXPECT_EQ(Open(), 1u);
    EXPECT_EQ(Refunds().Size(), 0);

    Local->Courier.Fail("buy_cash");
    IAPOneStore::Instance->RetryPurchased();
    Settle();
    ConfirmError();
    EXPECT_EQ(Open(), 0u);
    const Value refunds = Refunds();
    ASSERT_EQ(refunds.Size(), 1) << ToText(refunds);
    for (const auto& [tid, refund] : refunds.Members())
        EXPECT_EQ(refund["pid"].AsText(), ToText(Gems)) << tid;
    EXPECT_EQ(JUser::Instance->Pcash, gems);
}

// A test's own completion of a kind, in place of the screen's until the test ends.
struct StandIn {
    StorePurchase::Kind Kind;
    StorePurchase::Completion Own;

    StandIn(StorePurchase::Kind kind, StorePurchase::Completion own, StorePurchase::Completion standIn)
        : Kind(kind), Own(own) {
        StorePurchase::Handle(kind, standIn);
    }
    ~StandIn() { StorePurchase::Handle(Kind, Own); }
};

// A stand-in for the gems' own completion, that notes how many purchases are open at the store while the screen applies
// the grant and once it is done with it.
std::vector<size_t> OpenAsHandled;
std::function<size_t()> CountOpen;

void NoteOpenWhileGranting(const std::optional<PurchaseEvent>& e, const std::string& pid,
                           const std::optional<PurchaseData>& record) {
    const ReplyCallback note = [](const Value&) { OpenAsHandled.push_back(CountOpen()); };
    StorePurchase::Grant(StorePurchase::KindOf(ParseInt(pid)), ParseInt(pid), StorePurchase::Proof::Of(e, record),
                         {.Apply = note, .After = note});
}

TEST_P(StorePurchaseTest, TheStoreIsToldBetweenTheGrantsApplyingAndWhatFollows) {
    CountOpen = [this] { return Open(); };
    OpenAsHandled.clear();
    const StandIn noting(StorePurchase::Kind::Gems, &UI_IconShopItem::BuyDiaCallback, NoteOpenWhileGranting);
    Buy(Gems, "buy_cash");
    EXPECT_EQ(OpenAsHandled, (std::vector<size_t>{1, 0}));
}

// A welcome package bought at a tile is granted with its four fixed pieces, and the shop shows them.
TEST_P(StorePurchaseTest, AWelcomePackageIsGrantedWithItsFourPieces) {
    OpenShop();
    const Value request = Buy(ShopIds::StarterPackage, "buy_package");
    ExpectProof(request, ShopIds::StarterPackage);
    EXPECT_EQ(request["equipments"].Size(), 4);
    EXPECT_EQ(JPurchase::Instance->Purchased[ShopIds::StarterPackage], 1);
    EXPECT_TRUE(Scenes::FindComponent<JPopup_GachaResult>());
    EXPECT_EQ(Open(), 0u);
}

// The store hands a purchase to the completion of its kind by the product id alone.
TEST(StorePurchaseKinds, FollowTheProductId) {
    using enum StorePurchase::Kind;
    for (const auto& [pid, kind] : std::vector<std::pair<int, StorePurchase::Kind>>{
             {1002, Gems}, {1999, Gems}, {2000, Package}, {2102, Package}, {2999, Pass}, {3999, Pass}, {3102, Package}})
        EXPECT_EQ(StorePurchase::KindOf(pid), kind) << pid;
}

INSTANTIATE_TEST_SUITE_P(Stores, StorePurchaseTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& store) { return store.param ? "Second" : "App"; });

} // namespace
