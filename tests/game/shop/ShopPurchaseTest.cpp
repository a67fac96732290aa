#include "game/backend/BackendTest.h"
#include "game/shop/JPurchase.h"
#include "game/shop/store/IAPPurchase.h"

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

} // namespace
