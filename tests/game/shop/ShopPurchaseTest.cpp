#include "game/backend/BackendTest.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "server/core/PurchaseLedger.h"

namespace {

// A purchase at the practice store, from the store's sheet to the server's grant and the store's confirmation.
class ShopPurchase : public BackendTest {
protected:
    void OpenShop() {
        SignIn();
        Add<JPurchase>();
        Add<IAPPurchase>();
        Settle();
    }
};

TEST_F(ShopPurchase, GemsAreGrantedAndOnlyThenConfirmedAtTheStore) {
    OpenShop();
    ASSERT_TRUE(IAPPurchase::Instance->Purchase("1002"));
    Settle();
    Settle();
    EXPECT_EQ(JUser::Instance->Pcash, 420);
    EXPECT_EQ(JPurchase::Instance->Purchased[1002], 1);
    EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty());
}

// The server granted the gems, and the game was killed before it heard the reply. Each later start the store
// delivers the purchase again: the server answers it without granting it twice, and the game confirms it.
TEST_F(ShopPurchase, APurchaseGrantedJustBeforeAKillIsConfirmedAtTheNextStart) {
    OpenShop();
    // Where the lost reply's error shows.
    Spawn(R"(<object base="UI/Base/stage"><remove target="Switcher"/></object>)");
    Local->Courier.FailAtRate(1, 1, true);
    ASSERT_TRUE(IAPPurchase::Instance->Purchase("1002"));
    Settle();
    Settle();
    EXPECT_EQ(JUser::Instance->Pcash, 0);
    const auto unconfirmed = [this] {
        size_t count = 0;
        Local->Link.RunNow([&](Server::Host& host) {
            count = Server::PurchaseLedger(host.Db(), JAuth::Instance->Uid()).Unconfirmed("LocalStore").size();
        });
        return count;
    };
    ASSERT_EQ(unconfirmed(), 1);

    Local->Courier.FailAtRate(0, 1);
    for (int start = 0; start < 2; ++start) {
        DestroyNow(IAPPurchase::Instance->Object());
        Add<IAPPurchase>();
        Settle();
        Local->Store.Redeliver();
        Settle();
        Settle();
    }
    EXPECT_EQ(unconfirmed(), 0);
    EXPECT_EQ(JUser::Instance->Pcash, 420);
    EXPECT_EQ(JPurchase::Instance->Purchased[1002], 1);
    EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty());
}

} // namespace
