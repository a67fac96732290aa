// The frame that every workshop page shares: what stays pickable as the slots fill and empty, and what an unaffordable
// cost does to the run button.
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/UI_PageEquipAwaken.h"
#include "game/equipment/workshop/UI_PageEquipUpgrade.h"
#include "game/player/PlayerTest.h"
#include "game/player/equipment/EquipData.h"
#include "game/ui/icons/UI_IconEquipment.h"

#include <gtest/gtest.h>

namespace {

class WorkshopFrame : public PlayerTest {
protected:
    template <class Page>
    static Ref<Page> Open(std::string_view path) {
        const Ref<Page> page = Instantiate(Templates::Load<Page>(path));
        RunFrames(2);
        page->InitTargetOrg();
        page->InitTargetSrc();
        page->InitTargetEquipList();
        RunFrames(2);
        // Pick at once, without the look at the item first.
        page->EquipmentList->UpgradeSpecCheck = false;
        return page;
    }

    static Ref<UI_IconEquipment> ListIcon(const UI_PageEquipment& page, const std::string& id) {
        for (const Ref<UI_IconEquipment>& icon : page.EquipmentList->Icons())
            if (icon->_id == id) return icon;
        ADD_FAILURE() << "no icon for " << id;
        return nullptr;
    }

    // The ids of the list that can be picked now, in list order.
    static Ids Pickable(const UI_PageEquipment& page) {
        Ids ids;
        for (const Ref<UI_IconEquipment>& icon : page.EquipmentList->Icons())
            if (icon->ButtonClick->Interactable) ids.push_back(icon->_id);
        return ids;
    }

    static void Pick(const UI_PageEquipment& page, const std::string& id) {
        page.EquipmentList->SelectEquipItem(ListIcon(page, id));
    }

    // The icon that a material slot shows.
    static Ref<UI_IconEquipment> SlotIcon(const UI_PageEquipment& page, size_t slot) {
        return page.SlotItemSub.at(slot)->FindInChildren<UI_IconEquipment>();
    }
};

TEST_F(WorkshopFrame, ReleasingAMaterialReopensOnlyItsKindAndNeverTheChosenOnes) {
    for (const std::string& id : {"1", "2", "3", "4"})
        Own(id, Helmet, 2);
    for (const std::string& id : {"5", "6", "7"})
        Own(id, Armor, 2);
    const Ref<UI_PageEquipUpgrade> page = Open<UI_PageEquipUpgrade>("UI/Workshop/upgrade");

    Pick(*page, "1");
    EXPECT_EQ(page->SelectedTargetMainItemId, "1");
    std::vector<std::string> open = Pickable(*page);
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (Ids{"2", "3", "4"}));
    EXPECT_FALSE(page->ButtonRun->Interactable);

    Pick(*page, "2");
    Pick(*page, "3");
    EXPECT_TRUE(Pickable(*page).empty()); // full
    EXPECT_TRUE(page->ButtonRun->Interactable);

    page->DeselectTargetSubItem(SlotIcon(*page, 0));
    open = Pickable(*page);
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (Ids{"2", "4"}));
    EXPECT_FALSE(page->ButtonRun->Interactable);

    // The next pick fills the emptied slot.
    Pick(*page, "4");
    EXPECT_EQ(page->SrcId(0), "4");
    EXPECT_EQ(page->SrcId(1), "3");
    EXPECT_TRUE(page->ButtonRun->Interactable);
}

TEST_F(WorkshopFrame, AnUnaffordableCostIsRedAndKeepsTheRunButtonOffWithTheSlotsFull) {
    Own("a", Sword, 6);
    Own("b", Sword, 6);
    User().MythicStone = 149;
    User().Essence_Weapon = 10'000;
    const Ref<UI_PageEquipUpgrade> page = Open<UI_PageEquipUpgrade>("UI/Workshop/upgrade");
    Pick(*page, "a");
    EXPECT_FALSE(page->SlotItemSub[1]->IsActiveSelf()); // one material at grade 6
    EXPECT_EQ(page->TextRunCurrency[0]->GetText(), "150");
    EXPECT_EQ(page->TextRunCurrency[0]->Color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(page->TextRunCurrency[1]->GetText(), "350");
    EXPECT_EQ(page->TextRunCurrency[1]->Color, (Color{1, 1, 1, 1}));
    Pick(*page, "b");
    EXPECT_TRUE(page->IsFullSlot());
    EXPECT_FALSE(page->ButtonRun->Interactable);

    // Releasing the target clears the cost, and the next target is judged afresh.
    User().MythicStone = 150;
    page->ClosePageInfo();
    EXPECT_TRUE(page->IsMainSlotEmpty());
    EXPECT_TRUE(page->EnoughCurrency);
    Pick(*page, "a");
    Pick(*page, "b");
    EXPECT_TRUE(page->ButtonRun->Interactable);

    // Without a host, a second close after the release leaves the page as it is.
    page->ClosePageInfo();
    page->ClosePageInfo();
    EXPECT_TRUE(page->Object().IsActive());
    EXPECT_TRUE(page->IsMainSlotEmpty());
}

TEST_F(WorkshopFrame, AMythicTargetTakesACopyOfItsKindAndTheListComesBackOnRelease) {
    Own("m", Ring, 7, 80);
    Own("m2", Ring, 7, 79); // below its highest level
    Own("c", Ring, 6);
    Own("w", Ring, 6, 0, Hero); // worn: never a material
    const Ref<UI_PageEquipAwaken> page = Open<UI_PageEquipAwaken>("UI/Workshop/awaken");
    EXPECT_EQ(Pickable(*page), (Ids{"m"}));

    Pick(*page, "m");
    RunFrames(1); // the list is rebuilt with the materials
    EXPECT_EQ(Pickable(*page), (Ids{"c"}));
    EXPECT_EQ(page->TextRunCurrency[0]->GetText(), "300");
    EXPECT_EQ(page->TextRunCurrency[1]->GetText(), "700");

    // The pick rule counts a grade-6 copy as matching a mythic target.
    page->_SetAllUpgradeIcons(false, Ring, 7, -1, nullptr);
    EXPECT_EQ(Pickable(*page), (Ids{"c"}));

    page->DeselectTargetMainItem({});
    RunFrames(1);
    EXPECT_EQ(Pickable(*page), (Ids{"m"}));
}

} // namespace
