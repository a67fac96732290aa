/*
 * Checks the boss shop page against a test account that holds 1000 boss points. The fixture
 * prepares the account and enters the lobby, then each test opens the page by itself or inside the
 * boss battle screen and drives it through its toggles, tiles and popups. What was bought lives in
 * the shared JPurchase and the points in JUser, so the tests read the results there as well as on
 * the tiles.
 */
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/data/Tables.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/boss/UI_PageBossMain.h"
#include "game/modes/boss/UI_PageBossShop.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <set>

namespace {

class BossShopTest : public AccountTest {
protected:
    // The replies of both calls are dropped here, so they come before EnterLobby; the purchase
    // tests rely on JUser holding the 1000 points afterwards.
    BossShopTest() {
        Call("set_chapter", Value::Object({{"c1", 19}, {"c2", 19}}));
        Call("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "bwp"}, {"resnum", 1000}}));
        EnterLobby();
    }

    static Ref<UI_PageBossShop> Open() {
        const Ref<UI_PageBossShop> page =
            Instantiate(Templates::Load<UI_PageBossShop>("UI/Lobby/boss_shop"), UI_Root::Root);
        // Gives the page half a second to run before a test reads its tiles or clicks them.
        RunSeconds(0.5f);
        return page;
    }
    // Counts a tile only if it and its parents are active, so the tiles of a hidden tab drop out
    // although they stay in items. The set makes the order of the tiles irrelevant.
    static std::set<int> Shown(const UI_PageBossShop& page) {
        std::set<int> pids;
        for (const Ref<UI_IconShopItem>& tile : page.items)
            if (tile->Object().IsActive()) pids.insert(tile->Pid);
        return pids;
    }
    // Finds tiles of hidden tabs too. An unknown pid gives an empty Ref, and the tests use the
    // result unchecked, so pass only a pid that the page holds.
    static Ref<UI_IconShopItem> Tile(const UI_PageBossShop& page, int pid) {
        for (const Ref<UI_IconShopItem>& tile : page.items)
            if (tile->Pid == pid) return tile;
        return {};
    }
    // Changes the client's purchase record only, without asking the server. A pid counts once for
    // each time it is listed: 1707 listed twice leaves one of its three.
    static void Bought(const Value& lists) { JPurchase::Instance->ApplyData(lists); }
};

TEST_F(BossShopTest, TheTabsShowTheirLimitsAndTheDailyOneComesFirst) {
    const Ref<UI_PageBossShop> page = Open();
    // Items holds the tiles of all three tabs at once: 4 daily, 3 weekly and 3 monthly.
    ASSERT_EQ(page->items.size(), 10u);
    EXPECT_EQ(Shown(*page), (std::set<int>{1703, 1707, 1708, 1710}));
    page->ToggleWeekly->SetIsOn(true);
    // The exact set also proves that turning one tab on hides the tiles of the tab before.
    EXPECT_EQ(Shown(*page), (std::set<int>{1704, 1705, 1706}));
    page->ToggleMonthly->SetIsOn(true);
    EXPECT_EQ(Shown(*page), (std::set<int>{1701, 1702, 1722}));
    for (const Ref<UI_IconShopItem>& tile : page->items)
        EXPECT_EQ(Tables::GetAsString("shop", tile->Pid, "price_type"), "point_b") << tile->Pid;
}

TEST_F(BossShopTest, APurchaseLimitMarksTheTileSoldOut) {
    // The lucky box three a day, the plain chest twice of three; the heroic chest once a week; the legendary chest,
    // whose limit says 1, once a month.
    Bought(Value::Parse(R"({"hsd": [1703, 1703, 1703, 1707, 1707], "hsw": [1705], "hsm": [1702]})"));
    EXPECT_FALSE(UI_PageBossShop::IsEnableDefault(1703));
    EXPECT_TRUE(UI_PageBossShop::IsEnableDefault(1707));
    EXPECT_FALSE(UI_PageBossShop::IsEnableDefault(1705));
    EXPECT_TRUE(UI_PageBossShop::IsEnableDefault(1704));
    EXPECT_FALSE(UI_PageBossShop::IsEnableDefault(1702));
    EXPECT_TRUE(UI_PageBossShop::IsEnableDefault(1701));
    // A product of another kind of limit, such as the gold for gems, is never sold out by the page.
    EXPECT_TRUE(UI_PageBossShop::IsEnableDefault(1101));

    // Opened after the purchases were applied, so the visible daily tiles must be marked from the
    // start.
    const Ref<UI_PageBossShop> page = Open();
    EXPECT_TRUE(Tile(*page, 1703)->SoldOut);
    EXPECT_FALSE(Tile(*page, 1707)->SoldOut);
    // Hidden tabs are marked when they are shown.
    EXPECT_FALSE(Tile(*page, 1705)->SoldOut);
    page->ToggleWeekly->SetIsOn(true);
    EXPECT_TRUE(Tile(*page, 1705)->SoldOut);
}

TEST_F(BossShopTest, BuyingThroughATileChargesTheServersPriceAndRefreshesThePage) {
    const Ref<UI_PageBossShop> page = Open();
    const Ref<UI_IconShopItem> chest = Tile(*page, 1707);
    // Three purchases use up the daily limit of 1707 at 100 points each, leaving 700. The same
    // tile is clicked throughout, so the page must refresh it in place.
    for (int n = 0; n < 3; ++n) {
        chest->Button->OnClick();
        RunSeconds(0.5f);
        const Ref<JPopup> confirm = JPopupMgr::Instance->GetPopup("buy_b_nbox");
        ASSERT_TRUE(confirm) << n;
        confirm->ButtonYes->OnClick();
        Settle();
    }
    EXPECT_EQ(JUser::Instance->BossPoint, 1000 - 3 * 100);
    EXPECT_EQ(JPurchase::Instance->Purchased[1707], 3);
    EXPECT_TRUE(chest->SoldOut);
    // Too few coins: the popup says so and nothing is asked of the server.
    page->ToggleMonthly->SetIsOn(true);
    RunFrames();
    Tile(*page, 1701)->Button->OnClick();
    RunSeconds(0.5f);
    EXPECT_TRUE(JPopupMgr::Instance->GetPopup("ask_bosspoint_shop"));
    EXPECT_FALSE(JPopupMgr::Instance->GetPopup("buy_b_lw"));
    EXPECT_EQ(JUser::Instance->BossPoint, 700);
}

TEST_F(BossShopTest, APotionKeepsTheLevelAndWingsBeforeItsConfirmationEvenWhenDeclined) {
    const Ref<UI_PageBossShop> page = Open();
    // Neither value can really be -1, so the checks below pass only if the click itself stored
    // them, before the popup is answered.
    JPurchase::Instance->OldUserLv = JPurchase::Instance->OldUserStamina = -1;
    Tile(*page, 1710)->Button->OnClick();
    RunSeconds(0.5f);
    const Ref<JPopup> confirm = JPopupMgr::Instance->GetPopup("buy_b_exp_s");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(JPurchase::Instance->OldUserLv, JUser::Instance->Level);
    EXPECT_EQ(JPurchase::Instance->OldUserStamina, JUser::Instance->Stamina);
    confirm->ButtonNo->OnClick();
    Settle();
    EXPECT_EQ(JUser::Instance->BossPoint, 1000);
    EXPECT_EQ(JPurchase::Instance->Purchased[1710], 0);
}

TEST_F(BossShopTest, AsATabOfTheBossScreenItClosesToTheLobby) {
    const Ref<UI_BossBattle> host = Instantiate(Templates::Load<UI_BossBattle>("UI/Mode/boss_battle"), UI_Root::Root);
    host->Init();
    RunSeconds(0.5f);
    host->ObjPanelList[UI_BossBattle::Main]->GetComponent<UI_PageBossMain>()->ButtonShop->OnClick();
    RunSeconds(0.5f);
    // Stops here unless the main panel's button has switched the host to the shop, as the lines
    // below read that panel.
    ASSERT_EQ(host->CurrentBossBattlePanelIndex, UI_BossBattle::Shop);
    const Ref<UI_PageBossShop> page = host->ObjPanelList[UI_BossBattle::Shop]->GetComponent<UI_PageBossShop>();
    ASSERT_TRUE(page && page->Object().IsActive());
    Tap(Key::Escape);
    RunFrames();
    EXPECT_FALSE(host->Object().IsActiveSelf());
    // Looks at the page's own flag, which hiding the host alone would leave set.
    EXPECT_FALSE(page->Object().IsActiveSelf());
}

} // namespace
