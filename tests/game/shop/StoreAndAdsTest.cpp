/*
 * Runs the shop from three sides: the two stores, the purchase history in JPurchase, and the
 * rewarded advertisements in JAdMob. A test steers the local services first, with Player->SaysYes
 * for the player's answer and Local->Courier.Fail for an operation that is to go wrong, then
 * starts the real code and calls Settle before it looks at results. The managers are reached
 * through their static Instance, so a test that plays a restart destroys the object and adds
 * another. What must survive such a restart lives outside the object, in the store's deliveries or
 * in a saved file.
 */
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/ads/JAdMob.h"
#include "game/backend/BackendTest.h"
#include "game/backend/JAuth.h"
#include "game/backend/OvUmpManager.h"
#include "game/backend/requests/items/OrvikReceipt.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/events/JEventData.h"
#include "game/shop/ads/UI_Package.h"
#include "game/store/IAPOneStore.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/store/StoreProducts.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The call road stays unready, so a purchase is granted only when the test says so.
class StoreTest : public BackendTest {
protected:
    // Adds a new IAPPurchase and lets its start-up finish, so anything that start-up depends on,
    // such as IsOneStore or a failure to come, must be set before the call.
    IAPPurchase& OpenStore() {
        Add<IAPPurchase>();
        Settle();
        return *IAPPurchase::Instance;
    }

    // The old store goes before the new one is added, and the redelivery comes last, so that the
    // new store is already there to receive it.
    void Restart() {
        DestroyNow(IAPPurchase::Instance->Object());
        OpenStore();
        Local->Store.Redeliver();
        Settle();
    }

    // Needs at least one entry in OnPurchasing whose Product is filled; the event is built from
    // the first one.
    static PurchaseEvent OpenPurchase() { return {IAPPurchase::Instance->OnPurchasing.Nth(0).second->Product.value()}; }
};

TEST_F(StoreTest, APurchaseComesBackUntilTheServerHasGrantedIt) {
    KeepUser();
    ASSERT_TRUE(OpenStore().Purchase("1001"));
    Settle();
    // Copied before the restart destroys the store. Finding the same id afterwards shows that the
    // old purchase came back, not that a second one was made.
    const std::string transaction = OpenPurchase().PurchasedProduct.TransactionId;
    EXPECT_TRUE(Logged("purchase process request server = 1001 / 1001 / " + transaction));

    Restart();
    EXPECT_EQ(OpenPurchase().PurchasedProduct.TransactionId, transaction);
    // This is the step that closes the purchase: the restart before it brings the purchase back,
    // the restart after it finds nothing.
    IAPPurchase::Instance->SetDoneServerCallback(OpenPurchase());
    Restart();
    EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty());
}

TEST_F(StoreTest, NeitherACancelledNorAnUnpaidPurchaseIsGranted) {
    KeepUser();
    Player->SaysYes = false;
    OpenStore().Purchase("1001");
    Settle();
    EXPECT_TRUE(Logged("purchase failed! 1001/UserCancelled"));

    Player->SaysYes = true;
    // Unlike the cancelled purchase, one whose payment fails is not finished. Nothing is offered
    // for granting in this run, but the redelivery after the restart brings it.
    Local->Courier.Fail(Operation::StorePayment);
    IAPPurchase::Instance->Purchase("1001");
    Settle();
    EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty());
    Restart();
    // Exactly one: the unpaid purchase returns, the cancelled one does not.
    EXPECT_EQ(IAPPurchase::Instance->OnPurchasing.size(), 1);
}

TEST_F(StoreTest, TheGameGoesOnWithoutAStore) {
    // Armed before OpenStore, because the store initialises in there.
    Local->Courier.Fail(Operation::StoreInit);
    ExpectError("Init IAPPurchase Fail");
    IAPPurchase& store = OpenStore();
    EXPECT_TRUE(store.HasInitFailed());
    EXPECT_FALSE(store.IsInit());
    EXPECT_FALSE(store.Purchase("1001"));
    // With no store the currency reads "0", the same text that stands for a missing price, and a
    // purchase is refused with false.
    EXPECT_EQ(store.GetCountryCurrencyCode(), "0");
}

TEST_F(StoreTest, BothStoresPriceTheWholeCatalogue) {
    const int price = Tables::GetAsInt("shop", 1001, "price");
    for (bool isOneStore : {false, true}) {
        // Set before OpenStore, so that the store starts as the one this round is about.
        JConfig::Instance->IsOneStore = isOneStore;
        const IAPPurchase& store = OpenStore();
        EXPECT_EQ(store.GetCountryCurrencyCode(), "KRW");
        EXPECT_EQ(store.GetPriceString("1001"), Format("₩{0:N0}", price));
        // The price before a sale stands a blank after its symbol.
        EXPECT_EQ(store.GetPriceString("1001", 0.5f), Format("₩ {0:N0}", price * 2));
        // Walks the whole catalogue, so a product added there without a price at either store
        // fails here under its own id.
        for (const ProductDefinition& product : StoreProducts::Catalogue()) {
            EXPECT_THAT(store.GetPriceString(product.Id), testing::StartsWith("₩")) << product.Id;
        }
        // The free package is at neither store: its price is "0" at both, while a product of no table has none.
        EXPECT_EQ(Tables::GetAsString("package", 2401, "market_pid"), "0");
        EXPECT_EQ(store.GetPriceString("2401"), "0") << isOneStore;
        EXPECT_EQ(store.GetPriceString("9999"), isOneStore ? "error" : "0");
        // The next round adds its own IAPPurchase, so this one must be gone by then.
        DestroyNow(store.Object());
    }
}

// The store's symbol stays on its own side of the price before the sale, with whatever blank stood beside it.
TEST(StorePriceTextTest, ThePriceBeforeASaleKeepsTheStoresSymbolWhereItStood) {
    struct Case {
        const char* Localized;
        float Price, SaleRate;
        const char* Text;
    };
    // The expected figures agree with price / (1 - rate), taken to the nearest ten: 5500 / 0.5 =
    // 11,000, 1100 / 0.7 = 1571.4 gives 1,570, and 4.99 / 0.7 = 7.13 gives 10, without the cents.
    // A blank is added between symbol and number, so "4,900 ₩", which had one already, ends with
    // two.
    for (const Case& c : std::vector<Case>{{"₩5,500", 5500, 0.5f, "₩ 11,000"},
                                           {"4,900 ₩", 4900, 0.5f, "9,800  ₩"},
                                           {"$4.99", 4.99f, 0.3f, "$ 10"},
                                           {"₩1,100", 1100, 0.3f, "₩ 1,570"}})
        EXPECT_EQ(StoreProducts::PriceTextBeforeSale(c.Localized, c.Price, c.SaleRate), c.Text) << c.Localized;
}

TEST_F(StoreTest, TheSecondStoreReportsWhatWasNotConsumed) {
    KeepUser();
    JConfig::Instance->IsOneStore = true;
    OpenStore().Purchase("1001");
    Settle();
    EXPECT_TRUE(Logged("purchase succeeded 1001/"));

    std::vector<PurchaseData> open;
    // The callback replaces the list instead of adding to it, so `open` holds the latest report
    // alone. It captures `open` by reference, which is why the vector is declared first.
    Local->SecondStore.Initialize({.PurchaseSucceeded = [&](const std::vector<PurchaseData>& list) { open = list; }});
    IAPPurchase::Instance->RetryPurchases();
    Settle();
    IAPOneStore::Instance->Consume(open.at(0));
    IAPPurchase::Instance->RetryPurchases();
    Settle();
    // Passes only if the second retry reports an empty list; were there no report at all, the
    // entry from the first would still be here.
    EXPECT_TRUE(open.empty());
}

// Every failure of the second store is logged as an error, in the store's own words.
TEST_F(StoreTest, TheSecondStoreLogsEachFailureAsAnErrorInItsOwnWords) {
    KeepUser();
    JConfig::Instance->IsOneStore = true;
    Player->SaysYes = false;
    OpenStore().Purchase("1001");
    Settle();
    // Arms the failure, starts the operation and waits for it to end, in that order. The steps are
    // plain function pointers, so their lambdas capture nothing and reach the store through its
    // Instance.
    const auto fail = [this](const char* operation, void (*start)()) {
        Local->Courier.Fail(operation);
        start();
        Settle();
    };
    fail(Operation::StoreInit, [] { IAPOneStore::Instance->RetrieveProducts(); });
    fail(Operation::StoreFlow, [] { IAPOneStore::Instance->StartOneStoreSignInFlow(); });
    fail(Operation::StoreFlow, [] { IAPOneStore::Instance->OnNeedUpdate(); });
    fail(Operation::StoreConfirm, [] { IAPOneStore::Instance->Consume({"1001", "1001", "token", 0}); });
    const std::string error = "[OneStoreIAP] Error | ";
    const char* const lines[] = {
        "Purchase failed with error code '1' and message: 'UserCancelled'",
        "QueryProductDetails failed with error code '2' and message: 'The server could not be reached'",
        "SignIn failed with error code: '2' and message: 'Unavailable'",
        "LaunchUpdateOrInstallFlow failed with error code: '2' and message: 'Unavailable'",
        "ConsumePurchase failed with error code '2' and message: 'The server could not be reached'",
    };
    // The errors have been logged by now, while the test without a store names its error
    // beforehand.
    for (const char* line : lines)
        ExpectError(error + line);
}

class JPurchaseTest : public BackendTest {
protected:
    JPurchaseTest() {
        // An end of "x" means no date, and a limit of 0 with the category "none" means no limit.
        // The test's clock stands at 12:00 on the day in the table, so product 5 has a minute left
        // and product 6 has just ended.
        constexpr const char* Products = "id,limit_category,limit,end_at,price,category\n"
                                         "1,none,2,x,100,a\n2,daily,1,x,100,a\n3,weekly,2,x,100,a\n4,monthly,9,x,0,a\n"
                                         "5,none,1,2024-06-12 12:01,100,a\n6,none,0,2024-06-12 12:00,100,a\n"
                                         "7,none,0,x,100,a";
        SetTable("shop", Products);
        SetTable("package", Products);
    }

    // Takes the rule as a member pointer, so that different rules are tried on the same products.
    // The ids run to 8, one past the table, so a product without a row is tried as well.
    std::vector<int> Buyable(bool (JPurchase::*isEnabled)(int) const) const {
        std::vector<int> pids;
        for (int pid = 1; pid <= 8; ++pid) {
            if ((History.*isEnabled)(pid)) pids.push_back(pid);
        }
        return pids;
    }

    // This initialiser runs before the constructor's body, so JPurchase is already added when the
    // tables are set. The reference is dead once a test destroys the object.
    JPurchase& History = *Add<JPurchase>();
};

TEST_F(JPurchaseTest, LimitsAndSaleWindowsDecideWhatMayBeBought) {
    // Product 1 has one of its two purchases left and 3 one of its two for the week. Product 7 has
    // no limit, so 50 purchases do not close it. Product 5 has used its limit of 1 but stays open,
    // as its date decides. Only 6, past its date, and 8, without a row, are refused.
    History.ApplyData(Value::Parse(R"({"lpced": {"1": 1, "5": 1, "7": 50}, "hsw": [3]})"));
    EXPECT_THAT(Buyable(&JPurchase::IsEnableDefault), ElementsAre(1, 2, 3, 4, 5, 7));

    // A single entry in the month's list closes product 4, although its limit is 9. The package
    // rule differs in product 2: it stays open there with its daily purchase used up.
    History.ApplyData(Value::Parse(R"({"lpced": {"1": 2}, "hsd": [2], "hsw": [3, 3], "hsm": [4]})"));
    EXPECT_THAT(Buyable(&JPurchase::IsEnableDefault), ElementsAre(5, 7));
    EXPECT_THAT(Buyable(&JPurchase::IsEnablePackage), ElementsAre(2, 5, 7));

    // A time of the player's own must lie after the present: one millisecond ahead opens, the
    // present itself closes product 7. It opens product 6 past its table date, and product 1 past
    // its limit by the default rule; the package rule still holds product 1 to its limit of 2.
    History.ApplyPackageLimitTimeData(Value::Object({{"1", StartMs + 1}, {"6", StartMs + 1}, {"7", StartMs}}));
    EXPECT_THAT(Buyable(&JPurchase::IsEnableDefault), ElementsAre(1, 5, 6));
    EXPECT_THAT(Buyable(&JPurchase::IsEnablePackage), ElementsAre(2, 5, 6));
}

// The offer panel's own test: a product without a date keeps to its limit, a daily one never reaches it; a dated one
// keeps to its date alone, unless the player has a time of their own on it, which its limit then joins.
TEST_F(JPurchaseTest, AnOfferPanelSellsByItsOwnRule) {
    const UI_Package& panel = *Add<UI_Package>();
    const auto buyable = [&] {
        std::vector<int> pids;
        for (int pid = 1; pid <= 8; ++pid) {
            if (panel.IsEnablePackage(pid)) pids.push_back(pid);
        }
        return pids;
    };
    History.ApplyData(Value::Parse(R"({"lpced": {"1": 2, "5": 1}, "hsd": [2], "hsw": [3, 3], "hsm": [4]})"));
    EXPECT_THAT(buyable(), ElementsAre(2, 5, 7));
    // Product 5 now has a time of its own, so its limit of 1 counts and closes it. Product 7 has
    // no date in the table, so its expired time is not looked at and it stays on sale.
    History.ApplyPackageLimitTimeData(Value::Object({{"5", StartMs + 1}, {"7", StartMs}}));
    EXPECT_THAT(buyable(), ElementsAre(2, 7));
}

TEST_F(JPurchaseTest, CountsDownToResetsAndToTheEndOfTheWelcomeWeek) {
    JUser::Instance->CreatedAt = StartMs;
    // Both welcome packages, under either of their ids, stay a week; another package keeps its own end.
    History.ApplyPackageLimitTimeData(Value::Object({{"2001", 1}, {"3002", 1}, {"2201", 1}}));
    // The times given above are long past, so "7 d left" can only come from an end that this call
    // has set, a week after CreatedAt.
    History.InitPackageEnableAt();
    EXPECT_EQ(History.GetPackageRemainTimeStr("2001"), "7 d left");
    EXPECT_EQ(History.GetPackageRemainTimeStr("3002"), "7 d left");
    EXPECT_EQ(History.PackageLimitTime["2201"], 1);
    EXPECT_EQ(History.StrRemainTimeForNextDay(), "12 h left");
    // From noon on a Wednesday to the start of Monday is four and a half days, so days are rounded
    // down.
    EXPECT_EQ(History.StrRemainTimeForNextWeek(), "4 d left");
    // Lands exactly on midnight: with nothing left the text already asks for a restart.
    Clock::Advance(12 * 3600);
    EXPECT_EQ(History.StrRemainTimeForNextDay(), "Restart the game to buy");
}

// The day's and the week's purchases are counted anew from each reply, while the month's list only grows; a
// subscription ends at its very millisecond.
TEST_F(JPurchaseTest, EachReplyRecountsTheDayAndTheWeekAndAddsToTheMonth) {
    // Counts left from before, which the first reply must discard: 2071 falls from 5 to 1 and 3
    // disappears. The second reply has no "hsd", and the day's counts outlast it.
    History.PurchasedDaily[2071] = 5;
    History.PurchasedDaily[3] = 1;
    History.ApplyData(Value::Parse(R"({"hsd": [2101, 2101, 2071], "hsm": [4, 5]})"));
    History.ApplyData(Value::Parse(R"({"hsm": [4, 5]})"));
    EXPECT_EQ(History.PurchasedDaily.size(), 2u);
    EXPECT_EQ(History.PurchasedDaily[2101], 2);
    EXPECT_EQ(History.PurchasedDaily[2071], 1);
    EXPECT_THAT(History.PurchasedMonthly, ElementsAre(4, 5, 4, 5));
    for (const auto& [pid, soldOut] : std::vector<std::pair<int, bool>>{{4, true}, {5, true}, {6, false}})
        EXPECT_EQ(History.IsSoldout(pid, 0, 1), soldOut) << pid;

    const int64_t now = JServerTime::Instance->Now();
    History.ApplyData(Value::Object({{"sub_end_at", now}, {"sub_end_at_p", now + 1}}));
    // The flags are checked after Init, which sets them from the end times just applied. The clock
    // must not move between the reading above and this call, since the margin is a single
    // millisecond.
    History.Init();
    EXPECT_FALSE(History.IsSubscribing);
    EXPECT_TRUE(History.IsSubscribingPremium);
}

// The last minute before the week's reset still reads as a minute; past the reset only a restart sells again.
TEST_F(JPurchaseTest, TheWeeksLastMinuteReadsAsOneAndItsEndAsARestart) {
    History.InitPackageEnableAt();
    const int64_t reset = JServerTime::Instance->Now() + History.RemainNextWeek().TotalMilliseconds();
    // Thirty seconds is less than a whole minute, yet the text must say 1 and not 0.
    JServerTime::Instance->Init(reset - 30'000);
    EXPECT_EQ(History.StrRemainTimeForNextWeek(), OrvikTrans::Str("{0}분 남음", 1));
    JServerTime::Instance->Init(reset + 1'000);
    EXPECT_EQ(History.StrRemainTimeForNextWeek(), OrvikTrans::Str("앱 재실행 후 구매 가능"));
}

TEST_F(JPurchaseTest, AShopCategoryWithoutMarksSaysSo) {
    // The category exists but has no marks defined: the answer is false with a line in the log,
    // not an exception.
    SetTable("shop_category", "cid,category,pid_list,is_package\n2,box,1201,0");
    EXPECT_FALSE(History.CheckEmphasisCategory("box"));
    EXPECT_TRUE(Logged("no define in IsNewPackageCategory, category : box"));
}

TEST_F(JPurchaseTest, MarksOutliveTheRunAndADamagedFileGivesTheDefaults) {
    // Written before the first question about marks. With an unreadable file the defaults hold:
    // 3311 is marked, 2051 is not.
    Files::Write(JPurchase::GetSaveFilePath(), "noise");
    EXPECT_TRUE(History.CheckEmphasisPackage(3311));
    EXPECT_FALSE(History.CheckEmphasisPackage(2051));
    // Viewing 2311 takes the mark from 3311 as well, as the check after the restart shows: the two
    // ids share one mark.
    History.ViewPackage(2311);
    History.ApplyData(Value::Object({{"hsw_updated", 1}}));

    // From here on History refers to a destroyed object, so the checks go through `next`, which
    // knows the changes only from what was saved.
    DestroyNow(History.Object());
    JPurchase& next = *Add<JPurchase>();
    EXPECT_FALSE(next.CheckEmphasisPackage(3311));
    EXPECT_TRUE(next.CheckEmphasisPackage(2051));
}

TEST_F(JPurchaseTest, APackageCategoryOpensWithItsQuestAndLosesTheMarksOfWhatIsSoldOut) {
    SetTable("package", "id,limit_category,limit,end_at\n2311,none,1,x\n2312,none,1,x");
    SetTable("shop_category", "cid,category,pid_list,is_package\n1,package,2311;2312,1\n2,box,2312,0");
    JEventData& quests = *Add<JEventData>();
    // Product 2311 is sold out at 1 of 1, and 2312 is still to be had. The category is closed all
    // the same until its quest is done.
    History.Purchased[2311] = 1;
    EXPECT_FALSE(History.IsEnablePackageCategory("package"));

    quests.QuestCheck["skill_shoppackage_costume"] = true;
    EXPECT_TRUE(History.IsEnablePackageCategory("package"));
    EXPECT_FALSE(History.CheckEmphasisPackage(2311));
    // Product 2312 alone keeps the category open and marked; when it is sold out too, both end.
    EXPECT_TRUE(History.CheckEmphasisCategory("package"));
    // "box" holds the same buyable 2312, but its is_package is 0. A category that is not in the
    // table is refused in the same way.
    EXPECT_FALSE(History.IsEnablePackageCategory("box"));
    EXPECT_FALSE(History.IsEnablePackageCategory("missing"));

    History.Purchased[2312] = 1;
    EXPECT_FALSE(History.IsEnablePackageCategory("package"));
    EXPECT_FALSE(History.CheckEmphasisCategory("package"));
}

TEST_F(JPurchaseTest, OnlyOffersThatCanStillBeBoughtArePromoted) {
    SetTable("shop_category", "cid,category,pid_list,use_panel\n1,monthly,x,1\n2,welcome,4;7,1\n3,package_limit,4;7,1\n"
                              "4,second_anniversary,4;7,1\n5,box,x,1\n6,christmas,7,0");
    // Product 4 is bought for the month and 7 is free to buy, so row 4 is promoted through 7. Rows
    // 2 and 3 list the same products and are still left out, being held to a stricter rule, and
    // row 6 is the one with use_panel 0.
    History.ApplyData(Value::Parse(R"({"hsm": [4]})"));
    std::vector<int> cids;
    JAdMob::SetPackageAdsCids(cids);
    EXPECT_THAT(cids, ElementsAre(1, 4, 5));

    // The premium subscription takes row 1 out of the offers. Row 2, which the list above left
    // out, passes when the second argument is true, while row 5 does not.
    History.IsSubscribingPremium = true;
    EXPECT_FALSE(JAdMob::GetPackageAdsCid(1, false));
    EXPECT_TRUE(JAdMob::GetPackageAdsCid(2, true));
    EXPECT_FALSE(JAdMob::GetPackageAdsCid(2, false));
    EXPECT_FALSE(JAdMob::GetPackageAdsCid(5, true));
}

// The record of store purchases starts with its four lists empty, under their own names.
TEST(JPurchaseRecordTest, StartsEmpty) {
    // Compares the whole record at once, so a renamed, missing or additional member fails as well
    // as a list that is not empty.
    EXPECT_EQ(ToValue(JPurchaseRecord()),
              Value::Parse(R"({"TempPids": [], "TempRealPids": [], "TransactionIds": [], "RealPids": []})"));
}

class JAdMobTest : public BackendTest {
protected:
    void Start() {
        // Initialisation is the callback of the consent question, so it runs with the answer
        // known; loading follows once both have settled.
        Add<OvUmpManager>()->ShowPrivacyOptions([] { JAdMob::Instance->Init(); });
        Settle();
        Ads.LoadAds();
        Settle();
    }

    // What the requester hears.
    std::string Show() {
        std::string heard;
        // The callbacks write into the local string, so Settle has to run before the return. An
        // empty result means that neither of them was called.
        Ads.SetCallback({nullptr, [&](int pass) { heard += Format("reward {0}", pass); }},
                        {nullptr, [&] { heard += "fail"; }});
        Ads.Show();
        Settle();
        return heard;
    }

    JAdMob& Ads = *Add<JAdMob>();
};

TEST_F(JAdMobTest, EachWayAnAdEndsHasItsAnswerAndLoadsTheNext) {
    Start();
    EXPECT_EQ(Ads.adUnitId, Settings::Text("ads.unit_id"));
    EXPECT_TRUE(Local->Ads.HasMediationConsent);
    EXPECT_EQ(Show(), "reward 0");
    Player->SaysYes = false;
    EXPECT_EQ(Show(), "fail");
    Local->Courier.Fail(Operation::AdsShow);
    Local->Ads.AdapterName = "ads.PARTNER.Adapter";
    // The requester hears a reward and not "fail", although the showing went wrong and SaysYes is
    // still false.
    EXPECT_EQ(Show(), "reward 1");
    Player->SaysYes = true;
    // The ad already loaded is still shown. It is the load after it that fails, so the next
    // request gets no answer, until another load has come through within the 15 seconds.
    Local->Courier.Fail(Operation::AdsLoad);
    EXPECT_EQ(Show(), "reward 1");
    EXPECT_EQ(Show(), "");
    RunSeconds(15);
    EXPECT_EQ(Show(), "reward 1");
}

TEST_F(JAdMobTest, TheNetworksHearOfNoConsentThatWasNotGiven) {
    // Both are set before Start, where the question is asked. A refusal does not stop the
    // initialisation; it only keeps the consent from being passed on.
    Local->Consent.IsRegulatedRegion = true;
    Player->SaysYes = false;
    Start();
    EXPECT_TRUE(Ads.IsInit);
    EXPECT_FALSE(Local->Ads.HasMediationConsent);
}

// The start-up goes on past an initialisation that failed, and the ads are still loaded and shown.
TEST_F(JAdMobTest, AFailedInitialisationStillLoadsAds) {
    Local->Courier.Fail(Operation::AdsInit);
    ExpectError("the initialisation failed");
    Start();
    EXPECT_TRUE(Ads.HasInitFailed);
    EXPECT_FALSE(Ads.IsInit);
    EXPECT_TRUE(Ads.IsLoaded);
    EXPECT_EQ(Show(), "reward 0");
}

// A restart ends the ads with the other whole-run managers that the logo scene makes anew.
TEST_F(JAdMobTest, ARestartEndsTheAds) {
    Start();
    // Ends JAuth itself too. The fixture's Ads has no live object behind it afterwards, so the
    // test looks at the static Instance.
    JAuth::Instance->RemoveAllSingleton();
    EXPECT_FALSE(JAdMob::Instance);
    EXPECT_FALSE(JAuth::Instance);
}

TEST_F(JAdMobTest, ARewardThatThrowsIsPaidOnce) {
    Start();
    // The exception must be caught and logged on the way; IsLoaded then shows that the next ad was
    // loaded in spite of it.
    Ads.SetCallback([] { throw std::runtime_error("broken screen"); });
    ExpectError("broken screen");
    Ads.Show();
    Settle();
    EXPECT_TRUE(Ads.IsLoaded);
}

} // namespace
