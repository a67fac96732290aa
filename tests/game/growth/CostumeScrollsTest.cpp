/*
 * Tests the two panels that fuse costume scrolls, where ten scrolls pay for one result. The
 * automatic panel spreads the cost of a target over the ticked kinds, while the manual one moves
 * scrolls into slots ten at a time. Both work on the counts in CostumeData: the tests write these
 * directly when only the device matters, and use Give when a button will ask the server. After
 * such a button, Settle has to run before the counts are read.
 */
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/LobbyAccountTest.h"
#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"
#include "game/growth/costumes/UI_CostumeMaterialUpgrade.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/options/JOption.h"
#include "game/ui/icons/UI_IconWarehouse.h"
#include "game/ui/popups/JPopupMgr.h"

#include <gtest/gtest.h>

namespace {

// The first of ten consecutive ids: the tests reach a kind as First plus an index from 0 to 9.
constexpr int First = CostumeData::FIRST_SPECIAL_COSTUME_MATERIAL_MID;

class CostumeScrolls : public LobbyAccountTest {
protected:
    // Tests that check what a panel shows at first set the counts before opening it.
    template <class Panel>
    static Ref<Panel> Open(std::string_view path) {
        const Ref<Panel> panel = Place<Panel>(path);
        panel->Init();
        RunFrames(1);
        return panel;
    }
    static Ref<UI_CostumeAutoUpgrade> OpenAuto() {
        return Open<UI_CostumeAutoUpgrade>("UI/Costume/costume_auto_upgrade");
    }
    static Ref<UI_CostumeMaterialUpgrade> OpenManual() {
        return Open<UI_CostumeMaterialUpgrade>("UI/Costume/costume_single_upgrade");
    }
    static int Held(int mid) { return CostumeData::Instance->CostumeResources.GetOr(mid); }
    // Puts the scrolls into the server's account and, through the login, on this device.
    void Give(int mid, int amount) {
        // The reply is not applied, so the device's count is raised by hand to agree with the
        // server.
        Call("add_costume", Value::Parse(Format(R"({{"cids": [], "rids": [{0}], "ridnum": {1}}})", mid, amount)));
        CostumeData::Instance->CostumeResources[mid] += amount;
    }
};

// Each case: whether each kind from 51001 is ticked, what it holds, and what it must hold after a plan for 100.
struct PlanCase {
    std::vector<bool> ticked;
    // Both lists run in step with ticked, one entry per kind. A plan for 100 costs 1000 scrolls,
    // so the sums differ by 1000 unless the ticked kinds hold less.
    std::vector<int> before, after;
};

// The highest ticked counts come down to a common level, and kinds already below it are left
// alone. With no28 the level is 9582: 168 + 413 + 309 + 110 scrolls come off, 1000 in all, while
// 5000 and 500 stay. An uneven remainder stays with the earlier kinds: seven times 10000 less 1000
// is 69000, kept as 9858 once and 9857 six times.
TEST_F(CostumeScrolls, TheAutomaticPlanKeepsTheTickedKindsAsEvenAsTheyCanBe) {
    const std::vector<bool> all(10, true);
    // The digits in these names are the unticked kinds, counted from 1, so no28 clears indexes 1
    // and 7.
    const std::vector<bool> no12 = {false, false, true, true, true, true, true, true, true, true};
    const std::vector<bool> no28 = {true, false, true, true, true, true, true, false, true, true};
    const std::vector<bool> no123 = {false, false, false, true, true, true, true, true, true, true};
    const std::vector<int> tenThousand(10, 10'000), ten(10, 10);
    const std::vector<int> twoEmpty = {0, 0, 10'000, 10'000, 10'000, 10'000, 10'000, 10'000, 10'000, 10'000};
    const std::vector<int> twoEmptyAfter = {0, 0, 9875, 9875, 9875, 9875, 9875, 9875, 9875, 9875};
    // Where the scrolls run short, the plan makes what it can: 99 scrolls give 9 results and leave
    // 9, one in each of the first nine kinds. The last case ticks all ten, which is what the saved
    // option must show after the loop.
    const PlanCase cases[] = {
        {all, tenThousand, std::vector<int>(10, 9900)},
        {all, {0, 0, 0, 0, 0, 10'000, 10'000, 10'000, 10'000, 10'000}, {0, 0, 0, 0, 0, 9800, 9800, 9800, 9800, 9800}},
        {all, twoEmpty, twoEmptyAfter},
        {no12, twoEmpty, twoEmptyAfter},
        {no28,
         {0, 0, 0, 9750, 9995, 9891, 5000, 10'000, 9692, 500},
         {0, 0, 0, 9582, 9582, 9582, 5000, 10'000, 9582, 500}},
        {no123, tenThousand, {10'000, 10'000, 10'000, 9858, 9857, 9857, 9857, 9857, 9857, 9857}},
        {no123,
         {10'000, 10'000, 10'000, 9870, 9500, 9954, 9990, 10'000, 10'000, 10'000},
         {10'000, 10'000, 10'000, 9803, 9500, 9803, 9802, 9802, 9802, 9802}},
        {all, ten, std::vector<int>(10, 0)},
        {all, {10, 10, 10, 10, 10, 10, 10, 10, 10, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {all, {10, 10'000, 10, 10, 10, 10, 10, 10, 10, 10}, {10, 9000, 10, 10, 10, 10, 10, 10, 10, 10}},
    };
    const Ref<UI_CostumeAutoUpgrade> panel = OpenAuto();
    int number = 0;
    for (const PlanCase& planCase : cases) {
        ++number;
        // The panel and the counts carry over from the case before, so all ten kinds are written
        // again.
        for (int kind = 0; kind < 10; ++kind) {
            panel->ListToggleCostumeMaterial[kind]->SetIsOn(planCase.ticked[kind]);
            CostumeData::Instance->CostumeResources[First + kind] = planCase.before[kind];
        }
        panel->InputResultNum->SetText("100");
        // This takes the scrolls off the device's counts at once, so the result can be read
        // without waiting for the server.
        panel->AutoUpgradeCostumeMaterial(true);
        std::vector<int> after;
        for (int kind = 0; kind < 10; ++kind)
            after.push_back(Held(First + kind));
        EXPECT_EQ(after, planCase.after) << "case " << number;
    }
    // The ticked kinds were saved with each change.
    EXPECT_EQ(JOption::Instance->Option.AutoUpgradeCostumeMaterial, all);
}

TEST_F(CostumeScrolls, TheTargetStaysWithinWhatTheTickedKindsAllow) {
    // Scrolls the account already holds would change the limits worked out below.
    CostumeData::Instance->CostumeResources.clear();
    CostumeData::Instance->CostumeResources[First] = 35;
    CostumeData::Instance->CostumeResources[First + 1] = 40;
    const Ref<UI_CostumeAutoUpgrade> panel = OpenAuto();
    for (int kind = 0; kind < 10; ++kind)
        panel->ListToggleCostumeMaterial[kind]->SetIsOn(kind == 0);
    EXPECT_EQ(panel->InputResultNum->Text(), "1");
    // 35 scrolls pay for 3 results, so ten up from 1 stops at 3, and ten down stops at 1.
    panel->ButtonResult10NumUp->OnClick();
    EXPECT_EQ(panel->InputResultNum->Text(), "3");
    panel->ButtonResult10NumDown->OnClick();
    EXPECT_EQ(panel->InputResultNum->Text(), "1");
    panel->ListToggleCostumeMaterial[1]->SetIsOn(true);
    // 35 and 40 make 75, enough for 7 results. The 5 left over are split 3 and 2, hence 35 → 3 for
    // the first kind.
    panel->ButtonMaxCount->OnClick();
    EXPECT_EQ(panel->InputResultNum->Text(), "7");
    EXPECT_EQ(panel->ListTextTransCostumeSelect[0]->GetText().find("(35 → 3)") != std::string::npos, true)
        << panel->ListTextTransCostumeSelect[0]->GetText();

    // A typed target above what is held is planned as the most there is, and the text stays as typed.
    panel->InputResultNum->SetText("50");
    panel->AutoUpgradeCostumeMaterial(true);
    EXPECT_EQ(panel->TargetNum, 7);
    EXPECT_EQ(Held(First) + Held(First + 1), 5);
    EXPECT_EQ(panel->InputResultNum->Text(), "50");

    // The counts of a ticked kind are plain digits, however large.
    CostumeData::Instance->CostumeResources[First] = 1200;
    panel->ListToggleCostumeMaterial[1]->SetIsOn(false);
    panel->InputResultNum->SetText("20");
    // Called directly to work out the label for 20 results: 200 of the 1200 scrolls go and 1000
    // stay.
    panel->AddedTextChangedMaterialNum();
    EXPECT_NE(panel->ListTextTransCostumeSelect[0]->GetText().find("(1200 → 1000)"), std::string::npos)
        << panel->ListTextTransCostumeSelect[0]->GetText();
}

TEST_F(CostumeScrolls, CombiningAutomaticallyAsksTheServerAndShowsWhatItMade) {
    Give(First + 2, 30);
    const Ref<UI_CostumeAutoUpgrade> panel = OpenAuto();
    for (int kind = 0; kind < 10; ++kind)
        panel->ListToggleCostumeMaterial[kind]->SetIsOn(true);
    panel->InputResultNum->SetText("3");
    panel->ButtonUpgradeStart->OnClick();
    Settle();
    EXPECT_EQ(Held(First + 2), 0);
    // The test does not fix which mythic kinds come out, so it adds up all ten. The total is exact
    // only if the account starts with none.
    int made = 0;
    for (int mid = CostumeData::FIRST_MYTHIC_COSTUME_MATERIAL_MID;
         mid < CostumeData::FIRST_MYTHIC_COSTUME_MATERIAL_MID + 10; ++mid)
        made += Held(mid);
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(panel); // open behind the result list until its button
}

TEST_F(CostumeScrolls, ManualSlotsStayPackedAndFuseTenApiece) {
    CostumeData::Instance->CostumeResources.clear();
    Give(First, 30);
    Give(First + 4, 20);
    const Ref<UI_CostumeMaterialUpgrade> panel = OpenManual();
    ASSERT_EQ(panel->ListUsedIcons.size(), 2u);
    EXPECT_FALSE(panel->ButtonUpgrade->Interactable);
    const Ref<UI_IconWarehouse> first = panel->ListUsedIcons[0], fifth = panel->ListUsedIcons[1];
    // Each click moves ten scrolls from the icon into the next free slot, so the third click on
    // the first kind uses up its 30 and disables its button.
    for (const Ref<UI_IconWarehouse>& icon : {first, fifth, first, fifth, first})
        icon->ButtonChoose->OnClick();
    EXPECT_EQ(first->Num, 0);
    EXPECT_FALSE(first->ButtonChoose->Interactable);
    // Writes the slots as text, "-" for an empty one and otherwise the id without its first two
    // digits, so 51001 reads 001.
    const auto slots = [&] {
        std::string ids;
        for (const Ref<UI_IconWarehouse>& slot : panel->ListSelectedIcon)
            ids += (slot->Iid.empty() ? "-" : slot->Iid.substr(2)) + " ";
        return ids;
    };
    EXPECT_EQ(slots(), "001 005 001 005 001 - - - - - ");
    // The entry that goes is the first one with the clicked slot's id, not the one at the clicked
    // position. The rest move up to close the gap, and the ten scrolls return to their icon.
    panel->ListSelectedIcon[2]->ButtonChoose->OnClick();
    EXPECT_EQ(slots(), "005 001 005 001 - - - - - - ");
    EXPECT_EQ(first->Num, 10);
    EXPECT_TRUE(panel->ButtonUpgrade->Interactable);

    // The four filled slots use 20 scrolls of each kind, which leaves 10 of the 30 and none of the
    // 20.
    panel->ButtonUpgrade->OnClick();
    Settle();
    EXPECT_EQ(slots(), "- - - - - - - - - - ");
    EXPECT_EQ(Held(First), 10);
    EXPECT_EQ(Held(First + 4), 0);
    EXPECT_EQ(first->Num, 10);
    EXPECT_FALSE(panel->ButtonUpgrade->Interactable);
}

} // namespace
