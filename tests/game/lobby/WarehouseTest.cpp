/*
 * Reaches the warehouse screen as a player does: the fixture enters the lobby, a test writes
 * holdings into the shared player or costume data, and Open then presses the lobby's warehouse
 * button. Listed turns the slots on show into strings of id and amount, so that one comparison
 * covers which materials appear, how many and in what order. Holdings are written before the
 * screen is opened, since opening it fills the list.
 */
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Warehouse.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconWarehouse.h"

#include <gtest/gtest.h>

namespace {

class WarehouseTest : public AccountTest {
protected:
    WarehouseTest() {
        EnterLobby();
        RunSeconds(2);
    }

    // Returns the shared instance, so a reference kept from one call still names the screen that a
    // later call shows again.
    static UI_Warehouse& Open() {
        Lobby_EventViewHandler::Instance->Init();
        Lobby_EventViewHandler::Instance->ButtonWarehouse->OnClick();
        RunFrames(2);
        return *UI_Warehouse::Instance;
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const Ref<UI_IconWarehouse>& slot : UI_Warehouse::Instance->listContent)
            ids.push_back(slot->Iid + ":" + std::to_string(slot->Num));
        return ids;
    }
};

TEST_F(WarehouseTest, TheEnhancementTabListsWhatIsHeldInItsOrder) {
    JUser& user = *JUser::Instance;
    user.MythicStone = 4;
    user.MagicStone_Armor = 2;
    user.SkillStone = 0;
    user.Elixir = -3;
    Open();
    // The zero and the negative amount are both left out, and the armour stone comes first
    // although it was set after the mythic one.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"stone_2:2", "mts:4"}));
}

TEST_F(WarehouseTest, CostumeMaterialsAndMedalsGoByIdWithoutTheEmptyOnes) {
    OrderedMap<int, int>& held = CostumeData::Instance->CostumeResources;
    held.clear();
    held[51003] = 2;
    held[50001] = 5;
    held[51001] = 0;
    held[50006] = 1;
    UI_Warehouse& warehouse = Open();
    warehouse.ToggleCostume->SetIsOn(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"50001:5", "51003:2"}));
    EXPECT_TRUE(warehouse.ObjUpgradeButtonGroup->IsActive());
    warehouse.ToggleBoss->SetIsOn(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"50006:1"}));
    EXPECT_FALSE(warehouse.ObjUpgradeButtonGroup->IsActive());
}

TEST_F(WarehouseTest, ShownAgainItListsTheAmountsOfNow) {
    JUser::Instance->MythicStone = 4;
    UI_Warehouse& warehouse = Open();
    const int screens = UI_Root::Root->ChildCount();
    warehouse.ButtonClose->OnClick();
    RunFrames(1);
    EXPECT_FALSE(warehouse.Object().IsActive());
    JUser::Instance->MythicStone = 9;
    Open();
    // An unchanged child count means that the second opening showed the hidden screen again and
    // did not add another beside it.
    EXPECT_EQ(UI_Root::Root->ChildCount(), screens);
    EXPECT_TRUE(warehouse.Object().IsActive());
    EXPECT_EQ(Listed().back(), "mts:9");
}

// A material's picture is the slot's own for its key, under either name of a magic stone; a key that is no material
// of the slot, as gems or wings, clears the picture.
TEST_F(WarehouseTest, EachMaterialTakesTheSlotsOwnPictureForItsKey) {
    JUser::Instance->MagicStone_Armor = 2;
    Open();
    const UI_IconWarehouse& slot = *UI_Warehouse::Instance->listContent.front();
    ASSERT_EQ(slot.Iid, "stone_2");
    EXPECT_EQ(slot.ImageChoose->GetSprite(), slot.SpriteStone_2);
    const std::pair<const char*, Sprite> cases[] = {
        {"stone_1", slot.SpriteStone_1},
        {"ms_5", slot.SpriteStone_5},
        {"mc_3", slot.SpriteEssence_3},
        {"ss", slot.SpriteSoulStone},
        {"sstone", slot.SpriteSoulStone},
        {"el", slot.SpriteElixir},
        {"mts", slot.SpriteMts},
        {"mps", slot.SpriteMps},
        {"dia", {}},
        {"wing", {}},
        {"gold", {}},
    };
    for (const auto& [key, picture] : cases)
        EXPECT_EQ(slot.GetRewardIconSprite(key), picture) << key;
    // Two missing pictures would also compare equal above, so this makes sure that a picture is
    // really there and that two stones differ.
    EXPECT_TRUE(slot.SpriteStone_1 && slot.SpriteStone_1 != slot.SpriteStone_5);
}

TEST_F(WarehouseTest, TheBackKeyClosesIt) {
    UI_Warehouse& warehouse = Open();
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(warehouse.Object().IsActive());
}

} // namespace
