#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/platform/Screen.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/LobbyAccountTest.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/costumes/UI_Costume.h"
#include "game/growth/costumes/UI_Costume_ItemInfo.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/Loadouts.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"

#include <gtest/gtest.h>

namespace {

class CostumeScreen : public LobbyAccountTest {
protected:
    CostumeScreen() { JUser::Instance->ApplyData(Call("refill_resources")["user"]); }

    // Gives the costumes on the server and, from its reply, on this device.
    void Own(int cid, int lv) {
        const Value reply = Call("add_costume", Value::Parse(Format(R"({{"cids": [{0}], "lv": {1}}})", cid, lv)));
        CostumeData::Instance->ApplyData(reply["costumes"], true);
    }
    std::string Piece(int eid, int grade) {
        const Value reply = Call(
            "add_item_test", Value::Parse(Format(R"({{"equipments": [{{"eid": {0}, "grade": {1}}}]}})", eid, grade)));
        std::string added;
        for (const std::string& id : reply["equipments"].Keys())
            if (!JEquipmentData::Instance->Find(id)) added = id;
        JEquipmentData::Instance->ApplyData(reply["equipments"], false);
        return added;
    }

    static UI_Costume& Open() {
        Lobby_EventViewHandler::Instance->Init();
        Lobby_EventViewHandler::Instance->ButtonCostume->OnClick();
        RunFrames(2);
        return *UI_Costume::Instance;
    }
    // The levels listed for each costume, in the order shown, of the icons that are shown.
    static std::vector<std::string> Listed(const Ref<SceneObject>& holder) {
        std::vector<std::string> listed;
        for (const Ref<UI_IconCostume>& icon : holder->FindAllInChildren<UI_IconCostume>(Search::Active))
            listed.push_back(Format("{0}:{1}", icon->Cid, icon->Lv));
        return listed;
    }
    static Ref<UI_IconCostume> IconOf(int cid, int lv) {
        for (const Ref<UI_IconCostume>& icon : UI_Costume::Instance->ContentsInven->FindAllInChildren<UI_IconCostume>())
            if (icon->Cid == cid && icon->Lv == lv) return icon;
        return {};
    }
};

TEST_F(CostumeScreen, TheInventoryListsEachLevelOwnedHighestFirst) {
    Own(80101, 4); // 80000 to 89999 list all four levels
    Own(91101, 4); // the others stop at three
    Own(90103, 2);
    UI_Costume& screen = Open();
    EXPECT_EQ(Listed(screen.ContentsInven),
              (std::vector<std::string>{"80101:4", "91101:3", "80101:3", "91101:2", "90103:2", "80101:2", "91101:1",
                                        "90103:1", "80101:1"}));
    screen.ToggleWeapon->SetIsOn(true);
    EXPECT_EQ(Listed(screen.ContentsInven), (std::vector<std::string>{"90103:2", "90103:1"}));
    screen.ToggleAll->SetIsOn(true);
}

// A costume that comes while a part is chosen, as one made in the making view, joins the list under that choice: a
// rebuilt list shows only the chosen part, and never the level worn.
TEST_F(CostumeScreen, ARebuiltListKeepsThePartChosen) {
    Own(90103, 2);
    UI_Costume& screen = Open();
    screen.ToggleWeapon->SetIsOn(true);
    Own(80101, 1);
    Own(90103, 3);
    screen.SetInvenContents();
    EXPECT_EQ(Listed(screen.ContentsInven), (std::vector<std::string>{"90103:3", "90103:2", "90103:1"}));
    screen.ToggleAll->SetIsOn(true);
}

TEST_F(CostumeScreen, PassivesOfEveryOwnedCostumeAddUpByOption) {
    // The hood gives health at levels 1 and 3 and defence at 2; the cloak defence at 1.
    Own(80101, 3);
    Own(80102, 1);
    UI_Costume& screen = Open();
    const std::string text = screen.textInfoContents->GetText();
    const size_t health = text.find("+4.0%"), defence = text.find("+3.0\n");
    EXPECT_NE(health, std::string::npos) << text;
    EXPECT_NE(defence, std::string::npos) << text;
    EXPECT_LT(health, defence) << text;
}

TEST_F(CostumeScreen, WearingPutsTheLevelInItsSlotAndTheFileTakingOffTakesItOut) {
    Own(80103, 2); // a weapon
    UI_Costume& screen = Open();
    screen.SelectItem(IconOf(80103, 1));
    ASSERT_TRUE(screen.ItemInfo_right->Object().IsActive());
    screen.ItemInfo_right->ButtonEquip->OnClick();
    RunFrames(1);
    EXPECT_EQ(Loadouts::ReadIds(CostumeData::GetSaveFilePath()), (std::vector<std::string>{"8010301"}));
    EXPECT_EQ(Listed(screen.ContentsInven), (std::vector<std::string>{"80103:2"}));
    ASSERT_EQ(screen.SlotEquip_3->ChildCount(), 1);
    EXPECT_FALSE(screen.ItemInfo_right->Object().IsActive());

    // The worn level from its slot offers to take it off.
    screen.SelectItem(screen.SlotEquip_3->Children().front()->GetComponent<UI_IconCostume>());
    screen.ItemInfo_right->ButtonEquip->OnClick();
    RunFrames(1);
    EXPECT_EQ(Loadouts::ReadIds(CostumeData::GetSaveFilePath()), (std::vector<std::string>{}));
    EXPECT_EQ(screen.SlotEquip_3->ChildCount(), 0);
    EXPECT_FALSE(screen.UnequipItem("12345"));
}

TEST_F(CostumeScreen, TheHalvesFitTheWidth) {
    UI_Costume& screen = Open();
    const struct {
        float width, left, right, cell;
        bool vertical;
    } cases[] = {{1000, 640, 360, 90, true}, {1270, 640, 630, 110, true}, {2000, 1000, 1000, 110, false}};
    for (const auto& fit : cases) {
        screen.RegionsLeft[0]->Parent()->Rect().SetWidth(fit.width);
        screen.FitLayout();
        EXPECT_EQ(screen.RegionsLeft[0]->Rect().Width(), fit.left) << fit.width;
        EXPECT_EQ(screen.RegionsRight[0]->Rect().Width(), fit.right) << fit.width;
        EXPECT_EQ(screen.GridLayoutGroup->CellSize().X, fit.cell) << fit.width;
        EXPECT_EQ(screen.TransformFilterMenus->Parent() == screen.TransformVerticalMenu, fit.vertical) << fit.width;
    }
}

TEST_F(CostumeScreen, MakingTakesThePieceOfTheNextLevelsGradeAndAsksTheServer) {
    const std::string grade1 = Piece(40101, 1), grade3 = Piece(40101, 3);
    UI_Costume& screen = Open();
    screen.UpgradeSpecCheck = false;
    screen.ButtonAllUpgrade->OnClick();
    RunFrames(1);
    Ref<UI_IconCostume> target;
    for (const Ref<UI_IconCostume>& icon : screen.ContentsUpgrade->FindAllInChildren<UI_IconCostume>())
        if (icon->Cid == 80101 && icon->Lv == 1) target = icon;
    ASSERT_TRUE(target);
    screen.SelectUpgradeTargetItem(target);
    RunFrames(1);
    // Both pieces are listed; only the grade that level 1 takes can be chosen.
    std::vector<std::string> choosable;
    Ref<UI_IconEquipment> piece;
    for (const Ref<UI_IconEquipment>& icon : screen.ContentsUpgrade_Material->FindAllInChildren<UI_IconEquipment>()) {
        if (icon->ButtonClick->Interactable) choosable.push_back(icon->_id);
        if (icon->_id == grade1) piece = icon;
    }
    EXPECT_EQ(choosable, (std::vector<std::string>{grade1}));
    ASSERT_TRUE(piece);
    screen.SelectUpgradeTargetItem(piece);
    EXPECT_TRUE(screen.ButtonUpgradeRun->Interactable);

    screen.ButtonUpgradeRun->OnClick();
    RunFrames(1);
    const Ref<JPopup> confirmation = UI_RootFront::Root->FindInChildren<JPopup>();
    ASSERT_TRUE(confirmation);
    confirmation->ButtonYes->OnClick();
    Settle();
    const Shared<CostumeEquipData> made = CostumeData::Instance->Find(80101);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->lv, 1);
    EXPECT_FALSE(JEquipmentData::Instance->Find(grade1));
    EXPECT_TRUE(JEquipmentData::Instance->Find(grade3));
}

// The making view's labels and counts, as the rules compose them: the switch's caption follows the switch, the
// levels made read "Costume Lv.N" in English as the samples beside them do, the material counts are plain digits, and
// the empty-list line shows only when no piece of the grade is held at all, not when every one is worn.
TEST_F(CostumeScreen, TheMakingViewWritesItsLabelsAndCountsAsTheRulesDo) {
    Call("remove_all_equipments");
    JEquipmentData::Instance->ApplyData(Call("login")["equipments"], false);
    UI_Costume& screen = Open();
    screen.UpgradeSpecCheck = false;
    const auto chooseFirstLevel = [&screen] {
        screen.ButtonAllUpgrade->OnClick();
        RunFrames(1);
        for (const Ref<UI_IconCostume>& icon : screen.ContentsUpgrade->FindAllInChildren<UI_IconCostume>())
            if (icon->Cid == 80101 && icon->Lv == 1) screen.SelectUpgradeTargetItem(icon);
        RunFrames(1);
        return screen.TextTransNoMaterial->Object().IsActiveSelf();
    };
    EXPECT_TRUE(chooseFirstLevel());
    const std::string worn = Piece(40101, 1);
    JEquipmentData::Instance->Find(worn)->owner = 1001;
    EXPECT_FALSE(chooseFirstLevel());

    const std::string caption = screen.TextTransUpgradeSpecCheckToggle->GetText();
    screen.ToggleSpecCheck->SetIsOn(true);
    screen.ToggleSpecCheck->SetIsOn(false);
    CostumeData::Instance->CostumeResources[50000] = 1200;
    CostumeData::Instance->CostumeResources[51001] = 500;
    CostumeData::Instance->CostumeResources[50005] = 1000;
    screen.SetMaterialListIcon(screen.MaterialList, screen.MaterialAmoutList, "90101", 2);
    const std::pair<std::string, const char*> texts[] = {
        {caption, "OK ON"},
        {screen.TextTransUpgradeSpecCheckToggle->GetText(), "OK OFF"},
        {screen.SampleTexts.at(13)->GetText(), "Costume Lv.1"},
        {screen.SampleTexts.at(16)->GetText(), "Costume Lv.4"},
        {screen.TextTransNoMaterial->GetText(), "No material."},
        {screen.MaterialAmoutList.at(0)->GetText(), "<color=red>1200</color>\n/1500"},
        {screen.MaterialAmoutList.at(1)->GetText(), "<color=#3F87FA>500</color>/500"},
        {screen.MaterialAmoutList.at(2)->GetText(), "<color=#3F87FA>1000</color>\n/50"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
}

TEST_F(CostumeScreen, TheDetailShowsPassivesByLevelAndTheLevelToMakeFirst) {
    Own(90101, 2); // a special-making costume: three levels, the third not reached
    UI_Costume& screen = Open();
    screen.SelectItem(IconOf(90101, 2));
    UI_Costume_ItemInfo& panel = *screen.ItemInfo_right;
    ASSERT_TRUE(panel.Object().IsActive());
    EXPECT_TRUE(panel.ObjSetOptions[2]->IsActive());
    EXPECT_FALSE(panel.ObjSetOptions[3]->IsActive());
    EXPECT_EQ(panel.TextSetOptions[0]->GetText().rfind("Lv.1 ", 0), 0u) << panel.TextSetOptions[0]->GetText();
    EXPECT_EQ(panel.TextSetOptions[0]->GetText().find(".0%"), std::string::npos) << panel.TextSetOptions[0]->GetText();
    EXPECT_EQ(panel.TextSetOptions[1]->Color, panel.ColorEnableSetOption);
    EXPECT_EQ(panel.TextSetOptions[2]->Color, panel.ColorDisableSetOption);
    EXPECT_TRUE(panel.ObjMaterial->IsActive());
    screen.ButtonCloseItemInfo_right->OnClick();

    // Making: level 3 of a costume held at level 1 names level 2 first; a piece shown afterwards takes no materials.
    Own(80101, 1);
    const std::string piece = Piece(40101, 3);
    screen.UpgradeSpecCheck = true;
    screen.ButtonAllUpgrade->OnClick();
    RunFrames(1);
    Ref<UI_IconCostume> third, second;
    for (const Ref<UI_IconCostume>& icon : screen.ContentsUpgrade->FindAllInChildren<UI_IconCostume>()) {
        if (icon->Cid == 80101 && icon->Lv == 3) third = icon;
        if (icon->Cid == 80101 && icon->Lv == 2) second = icon;
    }
    ASSERT_TRUE(third && second);
    screen.SelectUpgradeTargetItem(third);
    EXPECT_TRUE(screen.ItemInfo->ObjNeedBeforeCostumeGroup->IsActive());
    const std::string name = OrvikTrans::ConvertStr(Tables::GetAsString("costume", 80101, "t_name"));
    EXPECT_EQ(screen.ItemInfo->TextTransNeedBeforeInfo->GetText(), "Make " + name + " Lv.2 first.");
    EXPECT_FALSE(screen.ItemInfo->ButtonUpgrade->Object().IsActive());
    screen.SelectUpgradeTargetItem(second);
    EXPECT_FALSE(screen.ItemInfo->ObjNeedBeforeCostumeGroup->IsActive());
    EXPECT_TRUE(screen.ItemInfo->ButtonUpgrade->Object().IsActive());
    screen.ItemInfo->ButtonUpgrade->OnClick();
    Ref<UI_IconEquipment> offered;
    for (const Ref<UI_IconEquipment>& icon : screen.ContentsUpgrade_Material->FindAllInChildren<UI_IconEquipment>())
        if (icon->_id == piece) offered = icon;
    ASSERT_TRUE(offered);
    screen.SelectUpgradeTargetItem(offered);
    ASSERT_TRUE(screen.ItemInfo_right->Object().IsActive());
    EXPECT_FALSE(screen.ItemInfo_right->ObjMaterial->IsActive());
}

// The making view's detail panel opens below the view's description, which stays whole to read, at every width. The
// hero tries the costume on beside it, and stays in the making view when the detail closes.
TEST_F(CostumeScreen, TheMakingDetailLeavesTheViewsDescriptionAndTheHeroInView) {
    UI_Costume& screen = Open();
    screen.UpgradeSpecCheck = true;
    screen.ButtonAllUpgrade->OnClick();
    RunFrames(1);
    const Ref<UI_IconCostume> target = screen.ContentsUpgrade->FindInChildren<UI_IconCostume>(Search::Active);
    ASSERT_TRUE(target);
    screen.SelectUpgradeTargetItem(target);
    ASSERT_TRUE(screen.ItemInfo->Object().IsActive());
    for (const int width : {1280, 960, 1680}) {
        Screen::SetSize(width, 720);
        RunFrames(2);
        const Bounds panel = screen.ItemInfo->Rect().WorldBounds();
        EXPECT_FALSE(panel.Overlaps(screen.TextTransUpgradeDesc->Rect().WorldBounds())) << width;
        EXPECT_FALSE(panel.Overlaps(screen.TextTransMenuName->Rect().WorldBounds())) << width;
    }
    Screen::SetSize(1280, 720);
    RunFrames(1);
    EXPECT_EQ(screen.Hero->Object().Parent(), screen.SlotPreview);
    EXPECT_TRUE(screen.Hero->Object().IsActive());
    screen.ButtonCloseItemInfo->OnClick();
    RunFrames(1);
    EXPECT_FALSE(screen.ItemInfo->Object().IsActive());
    EXPECT_EQ(screen.Hero->Object().Parent(), screen.SlotPreview);
    EXPECT_TRUE(screen.Hero->Object().IsActive());
}

// A basic costume names its level in the colour of the equipment grade that the level stands for.
TEST_F(CostumeScreen, ABasicCostumesGradeLineNamesItsLevelInItsGradesColour) {
    Own(80101, 2);
    UI_Costume& screen = Open();
    screen.SelectItem(IconOf(80101, 2));
    const UI_Costume_ItemInfo& panel = *screen.ItemInfo_right;
    ASSERT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(panel.TextItemGradeInfo->GetText(), "Basic costume Lv.2");
    EXPECT_EQ(panel.TextItemGradeInfo->Color, Common::EquipmentInfo::GradeColor(3));
}

// The skill table with one main skill given a bonus skill, written out as the table's own text.
std::string SkillTableWithBonus(const std::string& sid, const std::string& bonus) {
    const Table table = Tables::Get("skill");
    const auto quoted = [](const std::string& cell) {
        return cell.find_first_of(",\"\n") == std::string::npos ? cell : "\"" + Replace(cell, "\"", "\"\"") + "\"";
    };
    std::string csv = Join(",", table.Columns()) + "\n";
    for (const TableRow& row : table) {
        std::vector<std::string> cells;
        for (const std::string& column : table.Columns())
            cells.push_back(quoted(column == "bonus_skill" && row.Key() == sid ? bonus : row[column]));
        csv += Join(",", cells) + "\n";
    }
    return csv;
}

// The material panel describes a piece as the equipment's own panel does outside the equipment screen, except that
// its main option is the plain one, without what its level adds, and its main skill reads its own values at level 1.
TEST_F(CostumeScreen, APieceOfferedAsMaterialReadsAsOnTheEquipmentPanel) {
    const std::string id = Piece(40103, 5); // a legendary weapon of the first set: a main skill, a legendary effect
    JEquipmentData::Instance->Find(id)->lv = 3;
    SetTable("skill", SkillTableWithBonus("7501", "7502"));
    UI_Costume& screen = Open();
    const Ref<UI_IconEquipment> icon = Instantiate(Templates::Load<UI_IconEquipment>("UI/Icon/icon_equip"));
    icon->_id = id;

    UI_Costume_ItemInfo& material = *screen.ItemInfo_right;
    material.InitItemInfo(UI_Costume::Instance, icon);
    material.SetItemInfo(true, true);
    material.ShowItemInfo_Material(true, true, true, true, false);
    const Ref<UI_Equipment_ItemInfo> item = Place<UI_Equipment_ItemInfo>("UI/Equipment/item_info");
    item->InitItemInfo({}, icon);
    item->ShowItemInfo(true, true, true, true, false, false);

    EXPECT_EQ(material.TextItemNameInfo->GetText(), item->TextItemNameInfo->GetText());
    EXPECT_EQ(material.TextItemGradeInfo->GetText(), item->TextItemGradeInfo->GetText());
    EXPECT_EQ(material.TextItemGradeInfo->Color, item->TextItemGradeInfo->Color);
    ASSERT_TRUE(material.ObjMainSkill->IsActive() && item->ObjMainSkill->IsActive());
    const std::string ownSkill =
        FormatList(OrvikTrans::ConvertStr(Tables::GetAsString("skill", 7501, "t_desc")),
                   {Tables::GetAsStringSkill(7501, "value_1", 1), Tables::GetAsStringSkill(7501, "value_2", 1),
                    Tables::GetAsStringSkill(7501, "value_3", 1)});
    const std::pair<std::string, std::string> texts[] = {
        {material.TextMainSkill->GetText(), ownSkill},
        {material.TextMainOption->GetText(),
         Common::EquipmentInfo::GetMainOptionDesc(*JEquipmentData::Instance->Find(id))},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
    // The equipment panel reads the bonus skill's values, and the level's share of the main option.
    EXPECT_NE(item->TextMainSkill->GetText(), ownSkill);
    EXPECT_NE(item->TextMainOption->GetText(), material.TextMainOption->GetText());
    ASSERT_TRUE(material.ObjLegendOption->IsActive() && item->ObjLegendOption->IsActive());
    EXPECT_EQ(material.TextLegendOption->GetText(), item->TextLegendOption->GetText());
    for (size_t i = 0; i < material.ObjSubOptions.size() && i < item->ObjSubOptions.size(); ++i) {
        EXPECT_EQ(material.ObjSubOptions[i]->IsActive(), item->ObjSubOptions[i]->IsActive()) << i;
        EXPECT_EQ(material.TextSubOptions[i]->GetText(), item->TextSubOptions[i]->GetText()) << i;
    }
    ASSERT_TRUE(material.ObjSetOptions[0]->IsActive());
    for (size_t k = 0; k < material.ObjSetOptions.size() && k < item->ObjSetOptions.size(); ++k) {
        EXPECT_EQ(material.ObjSetOptions[k]->IsActive(), item->ObjSetOptions[k]->IsActive()) << k;
        if (!item->ObjSetOptions[k]->IsActive()) continue;
        EXPECT_EQ(material.TextSetOptions[k]->GetText(), item->TextSetOptions[k]->GetText()) << k;
        const bool lit = item->TextSetOptions[k]->Color == item->ColorEnableSetOption;
        EXPECT_EQ(material.TextSetOptions[k]->Color,
                  lit ? material.ColorEnableSetOption : material.ColorDisableSetOption)
            << k;
    }
}

} // namespace
