/*
 * Tests the rules and previews of the workshop pages: exchange, disassembly, conversion, reset,
 * upgrade and awakening. A typical test gives the player items, opens a page from its template,
 * puts items into the slots through their list icons, and reads back which icons stay pickable,
 * what the cost or refund lines say and whether the run button answers. The run button itself is
 * not pressed here, so what is checked is the state before a request. Pages read the player's
 * items and currencies, so these have to stand before a page builds its list or judges a cost.
 */
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/UI_PageEquipAwaken.h"
#include "game/equipment/workshop/UI_PageEquipConvert.h"
#include "game/equipment/workshop/UI_PageEquipDisassemble.h"
#include "game/equipment/workshop/UI_PageEquipExchange.h"
#include "game/equipment/workshop/UI_PageEquipReset.h"
#include "game/equipment/workshop/UI_PageEquipUpgrade.h"
#include "game/player/PlayerTest.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class WorkshopPages : public PlayerTest {
protected:
    // The items have to be owned before this call, because InitTargetEquipList fills the list from
    // them; a test that changes an item afterwards must build the list again. Frames run before
    // the Init calls and once more after them, so that work put off to a later frame is done
    // before the icons are read.
    template <class Page>
    static Ref<Page> Open(std::string_view path) {
        const Ref<Page> page = Instantiate(Templates::Load<Page>(path));
        RunFrames(2);
        page->InitTargetOrg();
        page->InitTargetSrc();
        page->InitTargetEquipList();
        RunFrames(2);
        return page;
    }

    // A missing id is recorded as a failure that names it, but ADD_FAILURE does not end the test:
    // the caller goes on with a null icon.
    static Ref<UI_IconEquipment> ListIcon(const UI_PageEquipment& page, const std::string& id) {
        for (const Ref<UI_IconEquipment>& icon : page.EquipmentList->Icons())
            if (icon->_id == id) return icon;
        ADD_FAILURE() << "no icon for " << id;
        return nullptr;
    }

    // Folds the text and the visibility of its line into one value, so that a leftover amount in a
    // line that is switched off reads as "hidden" and not as a number. It looks at the line's own
    // switch, not at its parents.
    static std::string Shown(const Ref<Text>& text, const Ref<SceneObject>& line) {
        return line->IsActiveSelf() ? text->GetText() : "hidden";
    }

    // The ids of the list that can be picked now, in list order.
    static Ids Pickable(const UI_PageEquipment& page) {
        Ids ids;
        for (const Ref<UI_IconEquipment>& icon : page.EquipmentList->Icons())
            if (icon->ButtonClick->Interactable) ids.push_back(icon->_id);
        return ids;
    }

    // A pick from the list, without a look at the item first.
    static void Pick(const UI_PageEquipment& page, const std::string& id) {
        // Goes straight to the slot, so a test does not depend on the list's details-first switch.
        page.EquipmentList->SelectEquipItemAndAddSlot(ListIcon(page, id));
    }

    // The icon that a material slot shows.
    static Ref<UI_IconEquipment> SlotIcon(const UI_PageEquipment& page, size_t slot) {
        return page.SlotItemSub.at(slot)->FindInChildren<UI_IconEquipment>();
    }
};

// MakePreview swaps only the options that belong to the old element and leaves each roll at its
// place: 52581 becomes 52471 with 91, 52591 becomes 52481 with 77, and 52051 with 80 passes
// through. Grade, level and the other values are carried over.
TEST_F(WorkshopPages, AnExchangedRingTakesItsNewElementsOwnOptionsAndKeepsEveryRoll) {
    const Ref<UI_PageEquipExchange> page = Instantiate(Templates::Load<UI_PageEquipExchange>("UI/Workshop/exchange"));
    page->SetChangeOptions();
    // 49005's own slot-1 option is the shared 52581; its slot-3 option is 52591.
    EquipData ring;
    ring.eid = 49005;
    ring.grade = 6;
    ring.lv = 30;
    ring.mv = 140;
    ring.ac = 0;
    ring.ops = {{52581, 91}, {52051, 80}, {52591, 77}};
    const Shared<EquipData> ruby = UI_PageEquipExchange::MakePreview(ring, 49001, page->unique_ops1, page->unique_ops3);
    EXPECT_EQ(ruby->eid, 49001);
    EXPECT_EQ(ruby->grade, 6);
    EXPECT_EQ(ruby->lv, 30);
    EXPECT_EQ(ruby->mv, 140);
    EXPECT_EQ(ruby->ops.Keys(), (std::vector<int>{52471, 52051, 52481}));
    EXPECT_EQ(ruby->ops.Values(), (std::vector<int>{91, 80, 77}));

    // A ruby with both its own option and the shared one keeps the second as it was.
    ring.eid = 49001;
    ring.ops = {{52471, 90}, {52581, 60}};
    // Here 52581 is not the ruby's own option, so it survives, although the same id was replaced
    // above on the ring that owns it. Only 52471 turns into the topaz's 52541.
    const Shared<EquipData> topaz =
        UI_PageEquipExchange::MakePreview(ring, 49003, page->unique_ops1, page->unique_ops3);
    EXPECT_EQ(topaz->ops.Keys(), (std::vector<int>{52541, 52581}));
}

// The choices keep ascending order with the own element left out, so an index counts only what is
// offered: with 49005 in the slot, index 2 is 49003.
TEST_F(WorkshopPages, TheElementChoicesSkipTheRingsOwnElement) {
    Own("1", 49005, 3);
    const Ref<UI_PageEquipExchange> page = Open<UI_PageEquipExchange>("UI/Workshop/exchange");
    page->SetChangeOptions();
    page->AddSlotEquipItem(ListIcon(*page, "1"));
    std::vector<int> offered;
    for (const Ref<UI_IconEquipment>& icon : page->SelectChangeData)
        offered.push_back(icon->Eid);
    EXPECT_EQ(offered, (std::vector<int>{49001, 49002, 49003, 49004}));
    EXPECT_FALSE(page->ButtonRun->Interactable); // until an element is chosen
    page->SelectChangeEquip(page->SelectChangeData[2]);
    EXPECT_TRUE(page->ButtonRun->Interactable);
    EXPECT_EQ(page->SelectedTargetChangeItem->eid, 49003);
}

// The amounts are sums over the six items taken. Gold is 6,000 + 2,000 + 98,000 and 2,000 for each
// of the three swords, 112,000 in all; the swords give 6 stones each, hence 18, and the ring and
// necklace share one line with 18 + 6 = 24.
TEST_F(WorkshopPages, DisassemblyTakesSixAtMostAndAddsRingsAndNecklacesToOneLine) {
    const Ids ids = {"1", "2", "3", "4", "5", "6", "7"};
    Own("1", 49001, 2);      // a ring: 6,000 gold, 18 stones
    Own("2", 49106, 1);      // a necklace: 2,000 gold, 6 stones
    Own("3", Helmet, 4, 10); // 98,000 gold, 602 stones
    for (const std::string& id : {"4", "5", "6", "7"})
        Own(id, Sword, 1);
    Own("8", Sword, 5);          // too high a grade
    Own("9", Armor, 1, 0, Hero); // worn
    const Ref<UI_PageEquipDisassemble> page = Open<UI_PageEquipDisassemble>("UI/Workshop/disassemble");
    // Nine items are owned, but the grade 5 sword and the worn armor do not even get an icon.
    EXPECT_EQ(page->EquipmentList->Icons().size(), 7u);
    // All seven are offered on purpose: the last call meets a full page and must leave the chosen
    // ids as they are.
    for (const std::string& id : ids)
        page->AddSlotEquipItem(ListIcon(*page, id));
    EXPECT_EQ(page->ListTargetItemId, (Ids{"1", "2", "3", "4", "5", "6"}));
    EXPECT_TRUE(page->ButtonRun->Interactable);
    EXPECT_EQ(Shown(page->TextDisassembleGold, page->ObjDisassembleGold), "+112,000");
    EXPECT_EQ(Shown(page->TextDisassembleStone_Ring, page->ObjDisassembleStone_Ring), "+24");
    EXPECT_EQ(Shown(page->TextDisassembleStone_Head, page->ObjDisassembleStone_Head), "+602");
    EXPECT_EQ(Shown(page->TextDisassembleStone_Weapon, page->ObjDisassembleStone_Weapon), "+18");
    EXPECT_EQ(Shown(page->TextDisassembleStone_Wing, page->ObjDisassembleStone_Wing), "hidden");
    // Full: the seventh cannot be picked; letting one go opens the others again.
    EXPECT_FALSE(ListIcon(*page, "7")->ButtonClick->Interactable);
    // The first slot holds item "1", the ring, so its 18 stones leave the shared line and the
    // necklace's 6 remain. Item "2" is still chosen and therefore stays closed in the list.
    page->DeselectTargetMainItem(page->TargetItemIcon[0]);
    EXPECT_TRUE(ListIcon(*page, "7")->ButtonClick->Interactable);
    EXPECT_FALSE(ListIcon(*page, "2")->ButtonClick->Interactable);
    EXPECT_EQ(Shown(page->TextDisassembleStone_Ring, page->ObjDisassembleStone_Ring), "+6");
}

// The list's details-first switch reads "확인 ON" or "확인 OFF" as it stands; the conversions left are the translated
// words, " : " and the count.
TEST_F(WorkshopPages, TheSwitchAndTheConversionCountReadAsComposed) {
    const Ref<UI_PageEquipConvert> page = Open<UI_PageEquipConvert>("UI/Workshop/convert");
    UI_Equipment_ItemList& list = *page->EquipmentList;
    // Copied before the switch is touched, so the first row below checks the text that the list
    // opens with. The "off" text is copied too, because the last SetIsOn writes over the label.
    const std::string first = list.TextTransUpgradeSpecCheckToggle->GetText();
    list.ToggleSpecCheck->SetIsOn(true);
    list.ToggleSpecCheck->SetIsOn(false);
    const std::string off = list.TextTransUpgradeSpecCheckToggle->GetText();
    list.ToggleSpecCheck->SetIsOn(true);
    User().EquipConvertCount = JUser::MaxEquipConvertCountCharged;
    // The count was written straight to the user, so the page has to be told to compose its text
    // again.
    page->UpdateEquipConvertText();
    // The prefix "Conversions left : " is 19 characters long, its last blank included; cutting
    // there leaves the count itself out of the comparison.
    const std::pair<std::string, const char*> texts[] = {
        {first, "OK ON"},
        {off, "OK OFF"},
        {list.TextTransUpgradeSpecCheckToggle->GetText(), "OK ON"},
        {page->TextTransConvertCount->GetText().substr(0, 19), "Conversions left : "},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
}

// Only two items of one part and grade pair, and the pair costs the gems of its grade.
TEST_F(WorkshopPages, AConversionPairsOnePartAndGradeForTheGemsOfItsGrade) {
    Own("h1", Helmet, 5);
    Own("h2", Helmet, 5);
    Own("a1", Armor, 5);
    Own("low1", Helmet, 1);
    Own("low2", Helmet, 1);
    const Ref<UI_PageEquipConvert> page = Open<UI_PageEquipConvert>("UI/Workshop/convert");
    const struct {
        const char* Target;
        Ids Partners;
        int Gems;
    } cases[] = {{"h1", {"h2"}, 900}, {"low1", {"low2"}, 10}};
    for (const auto& [target, partners, gems] : cases) {
        Pick(*page, target);
        EXPECT_EQ(Pickable(*page), partners) << target;
        const UI_PageEquipment::CostList cost = page->GetNeedCurrencyList();
        // The list may be absent, so it is tested before its size, and the ASSERT stops the test
        // before front() could read an empty list.
        ASSERT_TRUE(cost && cost->size() == 1u) << target;
        EXPECT_EQ(cost->front().CurrencyType, "dia");
        EXPECT_EQ(cost->front().CurrencyValue, gems) << target;
        // Releases the target so that the next case starts from an empty main slot.
        page->ClosePageInfo();
    }
}

// The helmet at level 0 has nothing to give back and gets no icon. The refund is shown as soon as
// the sword is in the slot, before anything is run.
TEST_F(WorkshopPages, ResetListsEnhancedItemsAndPreviewsTheirRefund) {
    Own("1", Sword, 7, 10);
    Own("2", Helmet, 3, 0);
    const Ref<UI_PageEquipReset> page = Open<UI_PageEquipReset>("UI/Workshop/reset");
    EXPECT_EQ(page->EquipmentList->Icons().size(), 1u);
    page->AddSlotEquipItem(ListIcon(*page, "1"));
    EXPECT_EQ(Shown(page->TextDisassembleGold, page->ObjDisassembleGold), "+231,000");
    EXPECT_EQ(Shown(page->TextDisassembleStone_Weapon, page->ObjDisassembleStone_Weapon), "+2,310");
    EXPECT_TRUE(page->ButtonRun->Interactable);
    page->ClosePageInfo(); // releases the target only
    EXPECT_TRUE(page->IsMainSlotEmpty());
    EXPECT_EQ(Shown(page->TextDisassembleGold, page->ObjDisassembleGold), "hidden");
    EXPECT_FALSE(page->ButtonRun->Interactable);
}

// Orders 0 and 1 go by grade, falling and rising, and in both the tie at grade 2 puts 40101 before
// 40201. Orders 2 and 3 reverse the three items whose eid ends in 01, while item "4", 40102, stays
// last in both despite its higher grade.
TEST_F(WorkshopPages, TheSortOrdersKeepThePartAscendingInBothSameKindOrders) {
    Own("1", 40101, 2);
    Own("2", 40201, 2);
    Own("3", 40201, 4);
    Own("4", 40102, 5);
    const Ref<UI_PageEquipReset> page = Open<UI_PageEquipReset>("UI/Workshop/reset");
    // The reset page lists enhanced items only, so each gets a level and the list is built again.
    // The level is the same for all, so it cannot decide an order.
    for (const std::string& id : {"1", "2", "3", "4"})
        Items().Find(id)->lv = 1;
    page->InitTargetEquipList();
    const auto order = [&](int idx) {
        page->EquipmentList->SortIcon(page->EquipmentList->ContentsInven, idx);
        Ids ids;
        for (const Ref<UI_IconEquipment>& icon : page->EquipmentList->Icons())
            ids.push_back(icon->_id);
        return ids;
    };
    EXPECT_EQ(order(0), (Ids{"4", "3", "1", "2"}));
    EXPECT_EQ(order(1), (Ids{"1", "2", "3", "4"}));
    EXPECT_EQ(order(2), (Ids{"3", "2", "1", "4"}));
    EXPECT_EQ(order(3), (Ids{"1", "2", "3", "4"}));
}

// A grade 2 target takes two materials of its own kind, so the armors stay closed throughout. The
// ids are sorted before comparing because the test is about which icons are open, not about their
// order.
TEST_F(WorkshopPages, ReleasingAMaterialReopensOnlyItsKindAndNeverTheChosenOnes) {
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

    // Slot 0 held "2", so that id opens again together with the unused "4". "3" stays closed since
    // it still sits in slot 1, which is not moved up.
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

// One stone short, 149 against 150, is enough to turn that price red, while the essence price
// stays white: each currency is coloured by itself, but a single shortage keeps the button off.
TEST_F(WorkshopPages, AnUnaffordableCostIsRedAndKeepsTheRunButtonOffWithTheSlotsFull) {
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
    // With no target there is no cost, so the flag goes back to true; left at false, it would
    // carry the old shortage over to the next target.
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

// Up to the fourth awakening the material is an ancient legend copy, from the fifth a mythic one, and the price
// doubles after the fourth.
TEST_F(WorkshopPages, TheAwakeningsMaterialAndPriceFollowItsCount) {
    const struct {
        int Awakened;
        Ids Materials;
        const char *Stones, *Essences;
    } cases[] = {{3, {"ancient"}, "750", "1,750"}, {4, {"mythic"}, "1,800", "4,200"}};
    for (const auto& [awakened, materials, stones, essences] : cases) {
        // The same ids are used in both cases, so the items of the case before have to go first.
        Items().Equipments.clear();
        // Only an item at its highest level can be a target, and that level rises by five with
        // each awakening: 95 after three, 100 after four. The "mythic" copy at level 0 is thus no
        // target, only a possible material.
        Own("target", Ring, 7, 80 + 5 * awakened)->ac = awakened;
        Own("ancient", Ring, 6);
        Own("mythic", Ring, 7);
        const Ref<UI_PageEquipAwaken> page = Open<UI_PageEquipAwaken>("UI/Workshop/awaken");
        EXPECT_EQ(Pickable(*page), (Ids{"target"})) << awakened;
        Pick(*page, "target");
        RunFrames(1);
        EXPECT_EQ(Pickable(*page), materials) << awakened;
        EXPECT_EQ(page->TextRunCurrency[0]->GetText(), stones);
        EXPECT_EQ(page->TextRunCurrency[1]->GetText(), essences);
    }
}

// The list serves two purposes in turn. With no target it opens items ready for awakening, only
// "m"; with "m" chosen it opens materials, only "c", because a first awakening wants a grade 6
// copy and "m2" is grade 7.
TEST_F(WorkshopPages, AMythicTargetTakesACopyOfItsKindAndTheListComesBackOnRelease) {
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

    // An empty icon is passed: releasing the main slot does not need the icon that was in it.
    page->DeselectTargetMainItem({});
    RunFrames(1);
    EXPECT_EQ(Pickable(*page), (Ids{"m"}));
}

} // namespace
