// The shop's screen as a player moves through it.
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/shop/UI_Shop.h"
#include "game/ui/UI_Root.h"

#include <gtest/gtest.h>

namespace {

using ShopScreenTest = AccountTest;

// A tab opens at its top: the scroll where the tab before it was left does not cut its first row.
TEST_F(ShopScreenTest, EachTabOpensAtItsTop) {
    EnterLobby();
    RunSeconds(2);
    const Ref<UI_Shop> shop = Instantiate(Templates::Load<UI_Shop>("UI/Lobby/shop"), UI_Root::Root);
    RunFrames(3);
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

} // namespace
