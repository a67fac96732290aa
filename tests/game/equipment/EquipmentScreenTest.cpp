#include "base/data/Value.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/AccountTest.h"
#include "game/equipment/UI_Equipment.h"
#include "game/equipment/UI_Equipment_Auto_Upgrade.h"
#include "game/equipment/UI_Equipment_ItemInfo.h"
#include "game/equipment/workshop/UI_PageEquipDisassemble.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/player/stats/JStat.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/RepeatButton.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

namespace {

// The screen as the lobby's button opens it, over an inventory set on the device.
class EquipmentScreenTest : public AccountTest {
protected:
    EquipmentScreenTest() {
        EnterLobby();
        RunSeconds(2);
    }

    // Items by id: "eid grade lv" each.
    static void Own(const std::vector<std::pair<std::string, std::string>>& items) {
        const Value data = Value::Object();
        for (const auto& [id, text] : items) {
            int eid = 0, grade = 0, lv = 0;
            std::sscanf(text.c_str(), "%d %d %d", &eid, &grade, &lv);
            data.Set(id, Value::Object({{"eid", eid}, {"grade", grade}, {"ac", 0}, {"lv", lv}, {"owner", 0}}));
        }
        JEquipmentData::Instance->ApplyData(data, false);
    }

    // The account holds these items alone, on the server and on the device, with its resources refilled where asked
    // first; returns the id of the first.
    std::string OwnOnly(const std::string& equipments, bool refilled = false) {
        Call("remove_all_equipments");
        if (refilled) Call("refill_resources");
        const Value reply = Call("add_item_test", Value::Parse(R"({"equipments": )" + equipments + "}"));
        JEquipmentData::Instance->ApplyData(reply["equipments"], false);
        JUser::Instance->ApplyData(reply["user"]);
        return reply["equipments"].Keys().front();
    }

    // The screen with the first item of the inventory chosen, and that item's information.
    static UI_Equipment_ItemInfo& OpenOnTheFirstItem() {
        UI_Equipment& screen = Open();
        screen.SelectItem(screen.ContentsInven->Children().front()->GetComponent<UI_IconEquipment>());
        return *screen.ItemInfo_right;
    }

    static UI_Equipment& Open() {
        UI_LobbyMain::Instance->ButtonEquip->OnClick();
        RunFrames(3);
        const Ref<UI_Equipment> screen = UI_Root::Root->FindInChildren<UI_Equipment>();
        if (!screen) throw std::runtime_error("the equipment screen did not open");
        return *screen;
    }

    // The automatic promotion as the promotion page opens it, every part and grade ticked.
    static Ref<UI_Equipment_Auto_Upgrade> OpenAutoUpgradeOfAll(UI_Equipment& screen) {
        const Ref<UI_Equipment_Auto_Upgrade> popup = Instantiate(screen.ResAutoUpgrade, UI_Root::Root);
        popup->Equipment = &screen;
        popup->SetActivePopup(true);
        RunFrames(2);
        popup->EquipPartsAllSelectToggle->SetIsOn(true);
        return popup;
    }

    static std::vector<std::string> ShownIds(const UI_Equipment& screen) {
        std::vector<std::string> ids;
        for (const Ref<SceneObject>& child : screen.ContentsInven->Children())
            if (child->IsActiveSelf()) ids.push_back(child->GetComponent<UI_IconEquipment>()->_id);
        return ids;
    }
};

TEST_F(EquipmentScreenTest, TheLayoutGivesTheLeftHalfAtLeast640AndMovesTheMenusForANarrowRight) {
    UI_Equipment& screen = Open();
    const Ref<SceneObject> regions = screen.RegionsLeft[0]->Parent();
    const struct {
        float width;
        float left;
        bool vertical;
        float cell;
    } cases[] = {{1200, 640, true, 110}, {1278, 640, true, 110}, {1279, 640, false, 110},
                 {1015, 640, true, 90},  {1016, 640, true, 110}, {1600, 800, false, 110}};
    for (const auto& [width, left, vertical, cell] : cases) {
        regions->Rect().SetSize({width, 620});
        screen.Layout();
        EXPECT_EQ(screen.RegionsLeft[0]->Rect().Size().X, left) << width;
        EXPECT_EQ(screen.RegionsRight[0]->Rect().Size().X, width - left) << width;
        EXPECT_EQ(screen.TransformFilterMenus->Parent() == screen.TransformVerticalMenu, vertical) << width;
        EXPECT_EQ(screen.GridLayoutGroup->CellSize().X, cell) << width;
    }
}

TEST_F(EquipmentScreenTest, TheRingFilterShowsNecklacesTooAndAnEmptyListSaysSo) {
    Own({{"100000000001", "40101 2 0"}, {"100000000002", "49001 2 0"}, {"100000000003", "49106 2 0"}});
    UI_Equipment& screen = Open();
    screen.ToggleRing->SetIsOn(true);
    EXPECT_EQ(ShownIds(screen).size(), 2u);
    EXPECT_FALSE(screen.TextTransNoEquipment->Object().IsActiveSelf());
    screen.ToggleWing->SetIsOn(true);
    EXPECT_TRUE(ShownIds(screen).empty());
    EXPECT_TRUE(screen.TextTransNoEquipment->Object().IsActiveSelf());
}

TEST_F(EquipmentScreenTest, TheSortEntriesOrderTheGrid) {
    Own({{"100000000001", "40101 2 5"},
         {"100000000002", "40103 4 0"},
         {"100000000003", "40102 2 9"},
         {"100000000004", "40201 2 5"}});
    UI_Equipment& screen = Open();
    screen.DropdownInvenSort->SetValue(0);
    screen.SortInvenIcon(0);
    EXPECT_EQ(ShownIds(screen),
              (std::vector<std::string>{"100000000002", "100000000003", "100000000001", "100000000004"}));
    screen.DropdownInvenSort->SetValue(2);
    EXPECT_EQ(ShownIds(screen),
              (std::vector<std::string>{"100000000003", "100000000001", "100000000004", "100000000002"}));
    EXPECT_EQ(JOption::Instance->Option.equipInvenSortIndex, 2);
}

TEST_F(EquipmentScreenTest, ASavedSortOfMinusOneOrdersAsTheFirstEntry) {
    Own({{"100000000001", "40101 2 5"},
         {"100000000002", "40103 4 0"},
         {"100000000003", "40102 2 9"},
         {"100000000004", "40201 2 5"}});
    JOption::Instance->Option.equipInvenSortIndex = -1;
    JOption::Instance->Save();
    UI_Equipment& screen = Open();
    EXPECT_EQ(screen.DropdownInvenSort->GetValue(), 0);
    EXPECT_EQ(ShownIds(screen),
              (std::vector<std::string>{"100000000002", "100000000003", "100000000001", "100000000004"}));
}

TEST_F(EquipmentScreenTest, APresetWithoutAFileTakesEverythingOffAndTheFirstPutsItBack) {
    Own({{"100000000001", "40101 2 0"}, {"100000000002", "40103 2 0"}});
    UI_Equipment& screen = Open();
    const Ref<UI_IconEquipment> hood = screen.ContentsInven->Children().front()->GetComponent<UI_IconEquipment>();
    screen.SelectItem(hood);
    screen.ItemInfo_right->ButtonEquip->OnClick();
    RunFrames(1);
    EXPECT_EQ(JEquipmentData::Instance->FindEquippedIdAll(1001), std::vector<std::string>{hood->_id});
    // The slot's icon, which goes without the new mark, says that its item is worn, as every worn item's icon does.
    const Ref<UI_IconEquipment> worn = screen.SlotEquip_1->Children().front()->GetComponent<UI_IconEquipment>();
    EXPECT_TRUE(worn->SkipSubImages);
    EXPECT_TRUE(worn->ObjEquipped->IsActiveSelf());
    EXPECT_EQ(worn->TextEquipped->GetText(), OrvikTrans::Str("착용중"));

    screen.PresetToggles[2]->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(screen.TextTransPresetTitle->GetText(), "Preset 3");
    EXPECT_TRUE(JEquipmentData::Instance->FindEquippedIdAll(1001).empty());
    EXPECT_EQ(screen.SlotEquip_1->ChildCount(), 0);
    EXPECT_TRUE(hood->Object().IsActiveSelf());
    EXPECT_FALSE(hood->ObjEquipped->IsActiveSelf());

    screen.PresetToggles[0]->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(JEquipmentData::Instance->FindEquippedIdAll(1001), std::vector<std::string>{hood->_id});
    EXPECT_FALSE(hood->Object().IsActiveSelf());
}

// The beginner quest that asks for a piece put on guides through the equip button of an item's information, and
// once the information closes, back to the first place of the inventory.
// The inventory's reset button opens the disassembly page in the second tab, under the reset title and words; the item
// panel's reset buttons open the level reset in the fifth.
TEST_F(EquipmentScreenTest, APresetWithoutANameIsCalledByItsNumber) {
    UI_Equipment& screen = Open();
    OptionData& option = JOption::Instance->Option;
    const std::tuple<int, const char*, const char*> cases[] = {
        {2, "", "Preset 3"}, {4, "Boss", "Boss"}, {0, "", "Preset 1"}};
    for (const auto& [preset, name, title] : cases) {
        option.PresetName[preset] = name;
        screen.PresetToggles.at(preset)->SetIsOn(true);
        RunFrames(1);
        EXPECT_EQ(option.equippedPresetIdx, preset);
        EXPECT_EQ(screen.TextTransPresetTitle->GetText(), title);
    }
}

// The re-roll lists each slot's candidates with the even chance of each, as a whole percentage, and the range that a
// new roll can give.
TEST_F(EquipmentScreenTest, TheReRollListsEachSlotsCandidatesWithTheirChance) {
    JEquipmentData::Instance->ApplyData(Value::Parse(R"({"100000000001": {"eid": 40101, "grade": 5, "lv": 0,
        "owner": 0, "ops": {"52061": 80, "50001": 90}}})"),
                                        false);
    UI_Equipment& screen = Open();
    screen.SelectItem(screen.ContentsInven->Children().front()->GetComponent<UI_IconEquipment>());
    RunFrames(1);
    screen.ShowItemOptionChangeInfo();
    RunFrames(1);
    std::vector<std::string> lines;
    for (const Ref<SceneObject>& child : screen.ContentsOptionChange->Children())
        if (const Ref<Text> text = child->GetComponent<Text>(); text && child->IsActiveSelf())
            lines.push_back(text->GetText());
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Sub option 1");
    EXPECT_EQ(lines[5], "Sub option 2");
    for (const size_t candidate : {1u, 2u, 3u, 6u, 7u, 8u})
        EXPECT_EQ(lines[candidate].rfind("[33%] ", 0), 0u) << lines[candidate];
    EXPECT_EQ(lines[1], "[33%] " + Common::EquipmentInfo::GetOptionChangableDesc(52061, 5, 1, 1, 0, 0));
    EXPECT_NE(lines[1].find("(7.0 ~ 10.0)"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[4], "");
}

TEST_F(EquipmentScreenTest, TheInventorysResetButtonOpensTheDisassemblyUnderTheResetWords) {
    Own({{"100000000001", "40101 2 5"}});
    UI_Equipment& screen = Open();
    screen.ButtonAllDisassemble->OnClick();
    RunFrames(1);
    EXPECT_EQ(screen.CurTab, UI_Equipment::TabType::disassemble);
    const Ref<UI_PageEquipDisassemble> page = screen.EquipPages[2].As<UI_PageEquipDisassemble>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->Object().IsActive());
    EXPECT_EQ(screen.TextTransMenuName->GetText(), OrvikTrans::Str("초기화"));
    EXPECT_EQ(page->TextTransMainDesc->GetText(),
              OrvikTrans::Str("장비를 초기화하여, 강화에 들어간 재료를 반환합니다. 장비 인벤토리에서 초기화할 장비를 "
                              "선택해 주세요."));
    EXPECT_EQ(page->TextTransButtonRun->GetText(), OrvikTrans::Str("초기화"));
    EXPECT_FALSE(screen.ItemResetInfo);
}

TEST_F(EquipmentScreenTest, TheEquipQuestPointsAtTheEquipButtonAndThenAtTheFirstPlace) {
    Call("remove_all_equipments");
    Call("change_quest_value", Value::Object({{"quest_name", "br"}, {"quest_value", 9999}}));
    Call("add_item_test", Value::Parse(R"({"equip": 1, "equipments": [{"eid": 40101, "grade": 3}]})"));
    Call("add_item_test", Value::Parse(R"({"equipments": [{"eid": 40701, "grade": 2}]})"));
    Call("done_quest", Value::Parse(R"({"qid": 99901, "equipment": {"eid": 40703, "grade": 1, "lv": 0}})"));
    const Value login = Call("login");
    JEquipmentData::Instance->ApplyData(login["equipments"], false);
    JEventData::Instance->ApplyData(login["events"]);
    UI_Equipment& screen = Open();
    ASSERT_EQ(screen.CurNewbieQid, 99902);
    const Ref<SceneObject>& finger = HelpMgr::Instance->TutorialFinger;
    const std::string first = ShownIds(screen).front();
    for (const Ref<SceneObject>& child : screen.ContentsInven->Children())
        if (child->GetComponent<UI_IconEquipment>()->_id == first)
            screen.SelectItem(child->GetComponent<UI_IconEquipment>());
    RunFrames(1);
    EXPECT_EQ(finger->Parent(), screen.TransformEquipButton);
    screen.CloseItemInfo();
    RunFrames(1);
    EXPECT_EQ(finger->Parent(), screen.TransformFirstInven);
    EXPECT_TRUE(finger->IsActiveSelf());
}

// The enhance and max buttons write their prices in full with separators; a short purse of stones greys the button
// and leaves its label; at the maximum level both prices read 0 in grey; the beginner quest's step takes no stones.
TEST_F(EquipmentScreenTest, TheEnhancePricesAndLabelsReadAsTheRulesWriteThem) {
    Own({{"100000000001", "40101 2 3"}, {"100000000002", "40101 7 70"}, {"100000000003", "40101 2 20"}});
    UI_Equipment& screen = Open();
    UI_Equipment_ItemInfo& info = *screen.ItemInfo_right;
    JUser::Instance->Gold = 2'000'000;
    JUser::Instance->MagicStone_Head = 100'000;
    const auto row = [&info] {
        return info.TextTransButtonEnchant->GetText() + " | " + info.TextEnchantGold->GetText() + " / " +
               info.TextEnchantStone->GetText() + " | " + info.TextTransButtonEnchantMax->GetText() + " " +
               info.TextEnchantMaxGold->GetText() + " / " + info.TextEnchantMaxStone->GetText() +
               (info.ButtonEnchant->Interactable ? "" : " | grey") +
               (info.TextEnchantGold->Object().IsActive() ? "" : " | hidden");
    };
    const struct {
        const char* Id;
        int Stones;
        std::string Shown;
    } cases[] = {
        {"100000000001", 100'000, "Enhance | 1,600 / 16 | Enhance +17 81,600 / 816"},
        {"100000000001", 0, "Enhance | 1,600 / 16 | Enhance +0 0 / 0 | grey"},
        {"100000000002", 100'000, "Enhance | 298,200 / 2,982 | Enhance +6 1,852,200 / 18,522"},
        {"100000000003", 100'000, "Promote first | 0 / 0 | Enhance +0 0 / 0 | grey"},
    };
    for (const auto& [id, stones, shown] : cases) {
        JUser::Instance->MagicStone_Head = stones;
        const Shared<EquipData> item = JEquipmentData::Instance->Find(id);
        info.Object().SetActive(true);
        info.SetItemEnchantButtonColor(item, true);
        info.SetItemEnchantMaxButtonColor(item);
        EXPECT_EQ(row(), shown) << id << " " << stones;
    }
    EXPECT_EQ(info.TextEnchantGold->Color, (Color{0.5f, 0.5f, 0.5f, 1}));

    // The option lines keep the plain number texts of the option rules: one decimal, no separators.
    JEquipmentData::Instance->Find("100000000002")->mv = 110;
    for (const Ref<SceneObject>& child : screen.ContentsInven->Children())
        if (child->GetComponent<UI_IconEquipment>()->_id == "100000000002")
            screen.SelectItem(child->GetComponent<UI_IconEquipment>());
    const std::pair<Ref<Text>, const char*> lines[] = {
        {info.TextMainOption, "HP +481852.8 (59400 + 422452.8)"},
        {info.TextSetOptions.at(0), "Critical chance +5.0%"},
        {info.TextSetOptions.at(1), "Evasion +5.0%"},
    };
    for (const auto& [text, expected] : lines)
        EXPECT_EQ(text->GetText(), expected);

    // The quest that teaches enhancing takes no stones for its step, so short stones leave the button open; the
    // prices still read in full.
    JEventData::Instance->DoneQuests = {99901, 99902, 99903, 99904};
    JUser::Instance->MagicStone_Head = 0;
    info.SetItemEnchantButtonColor(JEquipmentData::Instance->Find("100000000001"), true);
    EXPECT_TRUE(info.ButtonEnchant->Interactable);
    EXPECT_EQ(info.TextEnchantGold->GetText() + " / " + info.TextEnchantStone->GetText(), "1,600 / 16");
    EXPECT_TRUE(info.TextEnchantStone->Object().IsActive());
}

// The panel raises HP and attack by one per cent for each player level above the first, HP rounded down and attack to
// the nearest, halves to even; evasion stops at its cap and says so only when it reaches it.
TEST_F(EquipmentScreenTest, TheStatPanelScalesByLevelAndCapsEvasion) {
    using Common::JStat;
    using Common::StatType;
    UI_Equipment& screen = Open();
    const struct {
        int Level;
        float Evasion;
        const char *Hp, *Power, *Shown;
    } cases[] = {
        {1, 12.34f, "1,001", "333", "12.3%"},
        {51, 80, "1,501", "500", "80.0% MAX"},
        {51, 79.96f, "1,501", "500", "80.0%"},
        {101, 95, "2,002", "666", "80.0% MAX"},
    };
    for (const auto& [level, evasion, hp, power, shown] : cases) {
        JUser::Instance->Level = level;
        JStat::MultiStat.clear();
        JStat::AddedStat.clear();
        JStat::BaseStat.clear();
        JStat::BaseStat[StatType::hp] = 1001;
        JStat::BaseStat[StatType::power] = 333;
        JStat::BaseStat[StatType::evasion] = evasion;
        screen.RefreshStat(false);
        EXPECT_EQ(screen.TextValueHp->GetText(), hp) << level;
        EXPECT_EQ(screen.TextValuePower->GetText(), power) << level;
        EXPECT_EQ(screen.TextValueEvasion->GetText(), shown) << evasion;
    }
}

TEST_F(EquipmentScreenTest, TheMaxEnchantCountsOnlyTheLevelsThatCanBePaid) {
    Own({{"100000000001", "40101 2 18"}});
    UI_Equipment& screen = Open();
    JUser::Instance->Gold = 10'000;
    JUser::Instance->MagicStone_Head = 100;
    screen.SelectItem(screen.ContentsInven->Children().front()->GetComponent<UI_IconEquipment>());
    UI_Equipment_ItemInfo& info = *screen.ItemInfo_right;
    EXPECT_EQ(info.CalcEnchantMaxCount(JEquipmentData::Instance->Find("100000000001")), 1);
    EXPECT_EQ(info.EnchantMaxGold, 7'600);
    EXPECT_EQ(info.EnchantMaxStone, 76);
    info.SetItemEnchantMaxButtonColor(JEquipmentData::Instance->Find("100000000001"));
    EXPECT_FALSE(info.ButtonEnchantMax->Object().IsActiveSelf());

    // The back key closes the panel first, and the screen with the next press.
    screen.RunBackKey();
    RunFrames(1);
    EXPECT_FALSE(info.Object().IsActiveSelf());
    EXPECT_TRUE(screen.Object().IsActiveSelf());
    screen.RunBackKey();
    RunFrames(1);
    EXPECT_FALSE(screen.Object().IsActiveSelf());
}

TEST_F(EquipmentScreenTest, AHoldOfStepsIsSentAsOneEnchantWhenItEnds) {
    const std::string id = OwnOnly(R"([{"eid": 40101, "grade": 2, "lv": 3}])", true);
    UI_Equipment_ItemInfo& info = OpenOnTheFirstItem();
    const int64_t gold = JUser::Instance->Gold;

    // A hold that ended before its first step sends nothing.
    info.ButtonEnchant->OnRepeatEnd()();
    Settle();
    EXPECT_EQ(JEquipmentData::Instance->Find(id)->lv, 3);

    // Each step is taken at once on the device; the five go in one request.
    int64_t paid = 0;
    for (int step = 0; step < 5; ++step) {
        paid += Common::EquipmentInfo::EnchantGold(3 + step, 2);
        info.ButtonEnchant->OnRepeat()();
    }
    EXPECT_EQ(JEquipmentData::Instance->Find(id)->lv, 8);
    EXPECT_EQ(JUser::Instance->Gold, gold - paid);
    EXPECT_EQ(info.TotalEnchantCount, 5);
    info.ButtonEnchant->OnRepeatEnd()();
    EXPECT_EQ(info.TotalEnchantCount, 0);
    Settle();
    EXPECT_EQ(JEquipmentData::Instance->Find(id)->lv, 8);
    EXPECT_EQ(JUser::Instance->Gold, gold - paid);
    EXPECT_EQ(Call("login")["equipments"][id]["lv"].AsInt(), 8);
    EXPECT_EQ(info.TextItemNameInfo->GetText(), "Raven Hood +8");
}

// A player taps the enhance button before learning that it can be held: a tap enchants once, a hold goes on.
TEST_F(EquipmentScreenTest, ATapOfTheEnhanceButtonEnchantsOnceAndAHoldKeepsOn) {
    const std::string id = OwnOnly(R"([{"eid": 40101, "grade": 2, "lv": 3}])", true);
    RepeatButton& button = *OpenOnTheFirstItem().ButtonEnchant;
    const PointerEvent press{.Position = button.Object().Rect().WorldBounds().Min};

    button.OnPointerDown(press);
    RunSeconds(0.1f);
    button.OnPointerUp(press);
    Settle();
    EXPECT_EQ(JEquipmentData::Instance->Find(id)->lv, 4);
    EXPECT_EQ(Call("login")["equipments"][id]["lv"].AsInt(), 4);

    button.OnPointerDown(press);
    RunSeconds(1);
    button.OnPointerUp(press);
    Settle();
    EXPECT_GE(JEquipmentData::Instance->Find(id)->lv, 6);
}

TEST_F(EquipmentScreenTest, TheAutomaticPromotionCutsGroupsOfThreeInBatchesOfTwenty) {
    std::vector<std::pair<std::string, std::string>> items;
    for (int i = 0; i < 7; ++i)
        items.push_back({std::to_string(100000000100 + i), "40101 2 0"});
    for (int i = 0; i < 135; ++i)
        items.push_back({std::to_string(100000001000 + i), "40102 3 0"});
    Own(items);
    UI_Equipment& screen = Open();
    const Ref<UI_Equipment_Auto_Upgrade> popup = Instantiate(screen.ResAutoUpgrade, UI_Root::Root);
    popup->UpgradePosNumList = {0, 1};
    popup->UpgradeGradeList = {2, 3};
    popup->ProgressUpgrade(0);
    ASSERT_EQ(popup->AllUpgradeList.size(), 1u);
    // The inventory lists them newest first; the oldest of the seven is left over.
    EXPECT_EQ(popup->AllUpgradeList[0], (std::vector<std::string>{"100000000106", "100000000103"}));
    EXPECT_EQ(popup->AllSrc_1_List[0], (std::vector<std::string>{"100000000105", "100000000102"}));
    EXPECT_EQ(popup->AllSrc_2_List[0], (std::vector<std::string>{"100000000104", "100000000101"}));
    popup->AllUpgradeList.clear();
    popup->AllSrc_1_List.clear();
    popup->AllSrc_2_List.clear();
    popup->ProgressUpgrade(1);
    ASSERT_EQ(popup->AllUpgradeList.size(), 3u);
    EXPECT_EQ(popup->AllUpgradeList[0].size(), 20u);
    EXPECT_EQ(popup->AllUpgradeList[2].size(), 5u);
    EXPECT_EQ(popup->AllSrc_1_List[2].size(), 5u);
    EXPECT_EQ(popup->DicResultUpgradeCount, (std::map<int, int>{{20, 2}, {31, 45}}));
}

TEST_F(EquipmentScreenTest, AFailedBatchLeavesNoTickerRunningIntoTheChoice) {
    OwnOnly(R"([{"eid": 40101, "grade": 2}, {"eid": 40101, "grade": 2}, {"eid": 40101, "grade": 2}])");
    UI_Equipment& screen = Open();
    const Ref<UI_Equipment_Auto_Upgrade> popup = OpenAutoUpgradeOfAll(screen);
    Local->Courier.Fail("item_upgrade_all");
    popup->ButtonUpgrade->OnClick();
    RunSeconds(1);
    JPopupMgr::Instance->GetPopup("net_result_error")->ButtonOk->OnClick();
    RunSeconds(0.5f);
    ASSERT_TRUE(popup->ObjUpgradePanel->IsActiveSelf());
    EXPECT_FALSE(popup->ObjUpgradePlayingPanel->IsActiveSelf());
    RunSeconds(2);
    EXPECT_EQ(popup->UpgradeProcessPercent, 0);
    EXPECT_EQ(JEquipmentData::Instance->Equipments.size(), 3u);
}

TEST_F(EquipmentScreenTest, TheAutomaticPromotionRunsItsBatchesThroughTheServer) {
    std::string items = "[";
    for (int i = 0; i < 7; ++i)
        items += R"({"eid": 40101, "grade": 2, "lv": 4},)";
    OwnOnly(items + R"({"eid": 40102, "grade": 1}])");
    const int64_t gold = JUser::Instance->Gold;
    UI_Equipment& screen = Open();
    const Ref<UI_Equipment_Auto_Upgrade> popup = OpenAutoUpgradeOfAll(screen);
    EXPECT_TRUE(popup->ButtonUpgrade->Interactable);
    popup->ButtonUpgrade->OnClick();
    RunSeconds(3);
    ASSERT_TRUE(popup->ObjResultPanel->IsActiveSelf());
    EXPECT_EQ(popup->DicResultUpgradeCount, (std::map<int, int>{{20, 2}}));
    EXPECT_EQ(JEquipmentData::Instance->Equipments.size(), 4u); // two promoted, one left over, the cloak
    EXPECT_EQ(JUser::Instance->Gold, gold + 6 * Common::EquipmentInfo::InitGold(4, 2));
    EXPECT_FALSE(JHardwareKeyListener::Instance->IsLocked);

    // OK, which Enter presses, goes back to the choice; the back key closes the popup, which keeps the choice for the
    // next opening and goes even when it is hidden as it fades.
    Tap(Key::Enter);
    RunFrames(2);
    EXPECT_TRUE(popup->ObjUpgradePanel->IsActiveSelf());
    Tap(Key::Escape);
    popup->Object().SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(JOption::Instance->Option.autoUpgradePosNumSelectList, (std::vector<int>{1, 1, 1, 1, 1, 1, 1}));
}

} // namespace
