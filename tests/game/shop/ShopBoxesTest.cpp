// The small shops that open when gems, gold or wings run short: the shop's products of that currency, bought there as
// in the shop.
#include "base/data/Value.h"
#include "engine/widgets/Widgets.h"
#include "game/LobbyAccountTest.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_Shop.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using testing::ElementsAreArray;

namespace {

class ShopBoxesTest : public LobbyAccountTest {
protected:
    void SetGems(int gems) {
        const Value request = Value::Object({{"isallres", 0}, {"res_name", "cash"}, {"resnum", gems}});
        JUser::Instance->ApplyData(Call("refill_resources", request)["user"]);
    }

    static Ref<JPopup> Box(const char* name) {
        const Ref<SceneObject> box = UI_Root::Root->Find(name);
        return box ? box->GetComponent<JPopup>() : nullptr;
    }
    static std::vector<Ref<UI_IconShopItem>> Tiles(const char* box) {
        return Box(box)->Object().FindAllInChildren<UI_IconShopItem>(Search::All);
    }
    static Ref<UI_IconShopItem> Tile(const char* box, int pid) {
        for (const Ref<UI_IconShopItem>& tile : Tiles(box))
            if (tile->Pid == pid) return tile;
        return nullptr;
    }
    // Presses the tile's button and says yes to its confirmation.
    static void Buy(const char* box, int pid, const char* confirmation) {
        const Ref<UI_IconShopItem> tile = Tile(box, pid);
        ASSERT_TRUE(tile) << box << " " << pid;
        tile->Button->OnClick();
        const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup(confirmation);
        ASSERT_TRUE(popup) << confirmation;
        popup->ButtonYes->OnClick();
        Settle();
        Settle();
    }
};

struct ShopBox {
    const char* Name;
    std::function<void(const Action<>&)> Open;
    std::vector<int> Pids;
};

const ShopBox Boxes[] = {
    {"cash_box",
     [](const Action<>& closed) { JPopupMgr::MakeBuyDiaPopup(closed); },
     {1001, 1002, 1003, 1004, 1005, 1006}},
    {"gold_box", [](const Action<>& closed) { JPopupMgr::MakeBuyGoldPopup(closed); }, {1101, 1102, 1103}},
    {"energy_box", [](const Action<>& closed) { JPopupMgr::MakeBuyEnergyPopup(closed); }, {1301, 1302, 1303}},
};

// Each box holds the products of its currency in the shop's order, each ready to be bought, and closing it runs the
// caller's action.
TEST_F(ShopBoxesTest, EachBoxHoldsTheShopsProductsOfItsCurrency) {
    for (const ShopBox& box : Boxes) {
        const auto closed = std::make_shared<int>(0);
        box.Open({nullptr, [closed] { ++*closed; }});
        RunFrames(2);
        ASSERT_TRUE(Box(box.Name)) << box.Name;
        std::vector<int> pids;
        for (const Ref<UI_IconShopItem>& tile : Tiles(box.Name)) {
            pids.push_back(tile->Pid);
            EXPECT_TRUE(tile->Object().IsActive() && tile->Button->Object().IsActive()) << tile->Pid;
            EXPECT_FALSE(tile->SoldOut) << tile->Pid;
        }
        EXPECT_THAT(pids, ElementsAreArray(box.Pids)) << box.Name;
        Box(box.Name)->ButtonClose->OnClick();
        RunSeconds(1);
        EXPECT_EQ(*closed, 1) << box.Name;
        EXPECT_FALSE(Box(box.Name)) << box.Name;
    }
}

// A tile of a box buys as it does in the shop: gold and wings for gems, and gems at the store.
TEST_F(ShopBoxesTest, ATileOfABoxBuysAsInTheShop) {
    SetGems(500);
    const int gold = JUser::Instance->Gold, wings = JUser::Instance->Stamina;
    JPopupMgr::MakeBuyGoldPopup();
    RunFrames(2);
    Buy("gold_box", 1102, "buy_gold");
    EXPECT_EQ(JUser::Instance->Cash(), 200);
    EXPECT_EQ(JUser::Instance->Gold, gold + 110'000);

    JPopupMgr::MakeBuyEnergyPopup();
    RunFrames(2);
    Buy("energy_box", 1302, "buy_energy");
    EXPECT_EQ(JUser::Instance->Cash(), 150);
    EXPECT_EQ(JUser::Instance->Stamina, wings + 30);

    JPopupMgr::MakeBuyDiaPopup();
    RunFrames(2);
    Buy("cash_box", 1002, "buy_cash");
    EXPECT_EQ(JUser::Instance->Cash(), 570);
    EXPECT_FALSE(JPopupMgr::Instance->GetPopup("buy_cash"));
}

// Out of the shop, a box's tile that the gems do not pay for offers the gem box; the same tile in the shop only says
// that the gems are short.
TEST_F(ShopBoxesTest, ShortOfGemsABoxOffersTheGemBox) {
    SetGems(10);
    JPopupMgr::MakeBuyGoldPopup();
    RunFrames(2);
    Tile("gold_box", 1101)->Button->OnClick();
    const Ref<JPopup> ask = JPopupMgr::Instance->GetPopup("ask_cash_shop");
    ASSERT_TRUE(ask);
    EXPECT_FALSE(JPopupMgr::Instance->GetPopup("buy_gold"));
    ask->ButtonYes->OnClick();
    RunSeconds(1);
    EXPECT_TRUE(Box("cash_box"));
    ASSERT_FALSE(JPopupMgr::Instance->GetPopup("ask_cash_shop"));

    const Ref<UI_Shop> shop = Place<UI_Shop>("UI/Lobby/shop");
    RunFrames(3);
    shop->GetToggleByCategory("wing_gold")->SetIsOn(true);
    RunFrames(2);
    const Ref<UI_IconShopItem> inShop = shop->ObjGoldBox->FindInChildren<UI_IconShopItem>(Search::All);
    ASSERT_TRUE(inShop && inShop->Pid == 1101);
    inShop->Button->OnClick();
    const Ref<JPopup> told = JPopupMgr::Instance->GetPopup("ask_cash_shop");
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->ButtonOk->Object().IsActive());
    EXPECT_FALSE(told->ButtonYes->Object().IsActive());
}

} // namespace
