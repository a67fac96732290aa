// The shop's screen as a player moves through it.
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/JServerTime.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_Shop.h"
#include "game/ui/UI_Root.h"

#include <gtest/gtest.h>

namespace {

class ShopScreenTest : public AccountTest {
protected:
    // The shop as the lobby's button opens it.
    Ref<UI_Shop> OpenShop() {
        EnterLobby();
        RunSeconds(2);
        const Ref<UI_Shop> shop = Instantiate(Templates::Load<UI_Shop>("UI/Lobby/shop"), UI_Root::Root);
        RunFrames(3);
        return shop;
    }
};

// A tab opens at its top: the scroll where the tab before it was left does not cut its first row.
TEST_F(ShopScreenTest, EachTabOpensAtItsTop) {
    const Ref<UI_Shop> shop = OpenShop();
    const Ref<ScrollView> scroll = shop->ObjScrollPanel->FindInChildren<ScrollView>(Search::All);
    ASSERT_TRUE(scroll);
    int checked = 0;
    for (int tab = 0; tab < int(shop->ToggleList.size()); ++tab) {
        if (!shop->ToggleList[tab]->Object().IsActive() || shop->ToggleList[tab]->IsOn()) continue;
        scroll->SetNormalizedY(0); // the foot of the tab shown before
        shop->ToggleList[tab]->SetIsOn(true);
        RunFrames(2);
        if (!shop->ObjScrollPanel->IsActive()) continue; // a tab of its own panel
        EXPECT_FLOAT_EQ(scroll->NormalizedPosition().Y, 1) << "tab " << tab;
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// A chest's countdown counts whole hours past a day; once the chest is free it leaves the tile as it was.
TEST_F(ShopScreenTest, AChestsCountdownCountsHoursPastADay) {
    const Ref<UI_Shop> shop = OpenShop();
    const Ref<UI_IconShopItem> tile = shop->ItemSpecialGacha;
    ASSERT_TRUE(tile && tile->TextFreeRemainTime);
    const int64_t now = JServerTime::Instance->Now();
    const std::pair<int64_t, const char*> cases[] = {
        {5 * 86'400'000LL, "120:00:00"}, {3'723'000, "01:02:03"}, {999, "00:00:00"}};
    for (const auto& [left, text] : cases) {
        EXPECT_TRUE(shop->UpdateFreeTime(now + left, tile)) << left;
        EXPECT_EQ(tile->TextFreeRemainTime->GetText(), text) << left;
    }
    EXPECT_FALSE(shop->UpdateFreeTime(now, tile));
    EXPECT_EQ(tile->TextFreeRemainTime->GetText(), "00:00:00");
}

// The chests' buttons stand level, the splendid chest's line of draws to its next heroic item included.
TEST_F(ShopScreenTest, TheChestsButtonsStandLevel) {
    const Ref<UI_Shop> shop = OpenShop();
    for (const Ref<SceneObject>& group : {shop->ObjGachaNormal, shop->ObjGachaBig, shop->ObjLuckyBox})
        group->SetActive(true);
    RunFrames(2);
    ASSERT_TRUE(shop->ButtonGachaSBox->Object().IsActive());
    const float foot = shop->ButtonGachaBox->Object().Rect().WorldBounds().Min.Y;
    EXPECT_FLOAT_EQ(shop->ButtonGachaSBox->Object().Rect().WorldBounds().Min.Y, foot);
    EXPECT_FLOAT_EQ(shop->ButtonLuckyBox->Object().Rect().WorldBounds().Min.Y, foot);
}

} // namespace
