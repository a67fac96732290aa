/*
 * Plays one promotion through the upgrade page: items are created on the server, put into the
 * slots, confirmed in a popup, and the client's equipment and gold are then compared with what the
 * promotion should leave. The client's singletons hold the account state, so each step waits for
 * replies or frames before the next one reads it.
 */
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/equipment/workshop/UI_Equipment_ItemList.h"
#include "game/equipment/workshop/UI_PageEquipUpgrade.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"

#include <gtest/gtest.h>

namespace {

// A promotion from the page to the server and back, without the equipment screen around it.
class WorkshopRequests : public AccountTest {
protected:
    WorkshopRequests() {
        EnterLobby();
        Settle();
    }

    // Empties the equipment first, so that the page lists nothing but the given records, then
    // copies the server's reply into the client's data. The returned keys are the server's ids;
    // the test takes the first as the first record, the one at level 2.
    std::vector<std::string> Give(const Value& records) {
        Call("remove_all_equipments");
        const Value reply = Call("add_item_test", Value::Object({{"equipments", records}}));
        JEquipmentData::Instance->ApplyData(reply["equipments"], false);
        return reply["equipments"].Keys();
    }

    static Ref<UI_IconEquipment> Icon(const UI_PageEquipment& page, const std::string& id) {
        for (const Ref<UI_IconEquipment>& icon : page.EquipmentList->Icons())
            if (icon->_id == id) return icon;
        return nullptr;
    }

    // Returns the first active child of the root, in child order, that carries the popup type.
    // Inactive ones are passed over, and null means none is open.
    template <class Popup>
    static Ref<Popup> Front() {
        for (const Ref<SceneObject>& child : UI_Root::Root->Children())
            if (const Ref<Popup> popup = child->GetComponent<Popup>(); popup && child->IsActive()) return popup;
        return nullptr;
    }
};

TEST_F(WorkshopRequests, APromotionKeepsTheTargetRaisesItsGradeAndUsesTheMaterialsUp) {
    const std::vector<std::string> ids = Give(Value::Parse(
        R"([{"eid": 40103, "grade": 4, "lv": 2}, {"eid": 40103, "grade": 4}, {"eid": 40103, "grade": 4}])"));
    const int gold = JUser::Instance->Gold;
    const Ref<UI_PageEquipUpgrade> page =
        Instantiate(Templates::Load<UI_PageEquipUpgrade>("UI/Workshop/upgrade"), UI_Root::Root);
    RunFrames(2);
    page->InitTargetOrg();
    page->InitTargetSrc();
    page->InitTargetEquipList();
    RunFrames(2);
    ASSERT_EQ(page->EquipmentList->Icons().size(), 3u);
    // The first id fills the empty main slot and the other two become its materials, which is what
    // a grade 4 target needs.
    for (const std::string& id : ids)
        page->AddSlotEquipItem(Icon(*page, id));
    ASSERT_TRUE(page->ButtonRun->Interactable);
    page->ButtonRun->OnClick();
    RunFrames(2);
    const Ref<JPopup_UpgradeResult> question = Front<JPopup_UpgradeResult>();
    ASSERT_TRUE(question);
    question->ButtonYes->OnClick();
    Settle();

    const Shared<EquipData> promoted = JEquipmentData::Instance->Find(ids[0]);
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->grade, 5);
    EXPECT_EQ(promoted->lv, 0);
    EXPECT_FALSE(JEquipmentData::Instance->Find(ids[1]) || JEquipmentData::Instance->Find(ids[2]));
    // Two levels at grade 4 give back 4 * 200 * (1 + 2) = 2,400 gold, which is why the level is 0
    // afterwards.
    EXPECT_EQ(JUser::Instance->Gold, gold + 4 * 200 * (1 + 2)); // the target's two levels come back
    // The result shows the item before and after; its OK empties the page.
    const Ref<JPopup_UpgradeResult> result = Front<JPopup_UpgradeResult>();
    // Question and result are the same popup type, so the comparison makes sure that the question
    // still standing is not taken for the result.
    ASSERT_TRUE(result && result != question);
    result->ButtonOk->OnClick();
    RunFrames(2);
    EXPECT_TRUE(page->IsMainSlotEmpty());
    EXPECT_TRUE(page->EquipmentList->Icons().empty());
}

} // namespace
