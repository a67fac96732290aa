/*
 * Exercises the popups that JPopupMgr makes for prices, rewards, equipment and names, from the
 * call that makes them to the texts, slots and buttons they show. A test first sets the counters
 * of the shared JUser or registers an item by its id, then makes the popup, clicks its buttons or
 * taps a key, and lets time pass before it looks again. Reward popups branch: plain rewards fill a
 * panel, drawn ones a chest, and experience leads on to a level-up. Callbacks are seen through
 * Notes, which stays empty until one has run.
 */
#include "base/data/Value.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/JApp.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/icons/equipment/UI_PopupEquipOption.h"
#include "game/ui/popups/GoodsMark.h"
#include "game/ui/popups/JPopupNickname.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/popups/rewards/JPopup_UpgradeResult.h"
#include "game/ui/popups/rewards/UI_PopupLevelup.h"
#include "game/ui/popups/rewards/UI_PopupRewardPanel.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PopupFamiliesTest : public StageTest {
protected:
    // User is a member with an initializer, so the JUser component is added before this body runs
    // and adds the rest.
    PopupFamiliesTest() {
        Add<JServerTime>()->Init(StartMs);
        Add<JOption>();
        Add<JPurchase>();
        Add<JEquipmentData>();
        Add<CostumeData>();
    }

    // Registers the item under the given id, because several popups receive just that id and must
    // look the item up. The returned item is the one that tests go on to change and to hand to a
    // card.
    static Shared<EquipData> Own(const std::string& id, int grade) {
        const Shared<EquipData> item = EquipData::Create(40101, grade);
        item->_id = id;
        JEquipmentData::Instance->OverwriteData(item);
        return item;
    }
    static Ref<JPopup_UpgradeResult> ItemCard() {
        return Instantiate(Templates::Load<JPopup_UpgradeResult>("UI/Popup/popup_flexible_upgrade_item"),
                           UI_Root::Root);
    }
    // Takes the last chest found, as chests of earlier steps may still be in the scene. One must
    // exist: back() on an empty list is undefined.
    static Ref<JPopup_GachaResult> LatestChest() { return Scenes::FindComponents<JPopup_GachaResult>().back(); }

    const Ref<JUser> User = Add<JUser>();
};

TEST_F(PopupFamiliesTest, LackingGemsOffersTheShop) {
    // The two cash counters are spent as one sum: 60 and 40 cover a price of 100 but not 101.
    User->Pcash = 60;
    User->Fcash = 40;
    EXPECT_TRUE(JPopupMgr::CheckCashPopup(100, Note("back")));
    EXPECT_TRUE(Manager().Popups.empty());

    EXPECT_FALSE(JPopupMgr::CheckCashPopup(101, Note("back")));
    // Yes opens the shop without reporting back; the callback waits until the shop's own box is
    // closed.
    Popup("ask_cash_shop")->ButtonYes->OnClick();
    EXPECT_EQ(*Notes, "");
    UI_Root::Root->Find("cash_box")->GetComponent<JPopup>()->ButtonClose->OnClick();
    EXPECT_EQ(*Notes, "back");
}

TEST_F(PopupFamiliesTest, ChecksCompareTheRightCounters) {
    User->MagicStone_Ring = 5;
    User->Essence_Armor = 3;
    User->Level = 25;
    User->Stamina = 490;
    // The first argument is the amount, the second picks the counter: three essences are there for
    // kind 1 but not for kind 2. If the arguments were swapped, the essence checks would come out
    // differently.
    EXPECT_TRUE(JPopupMgr::CheckStonePopup(5, 5));
    EXPECT_FALSE(JPopupMgr::CheckStonePopup(1, 7));
    EXPECT_TRUE(JPopupMgr::CheckEssencePopup(3, 1));
    EXPECT_FALSE(JPopupMgr::CheckEssencePopup(3, 2));
    // Energy is checked against a ceiling, not a price: 490 and 10 make 500, which still fits,
    // while 11 would make 501.
    EXPECT_TRUE(JPopupMgr::CheckAddEnergyPopup(10));
    EXPECT_FALSE(JPopupMgr::CheckAddEnergyPopup(11));
    // A level of 25 is too low for smeltry 3, and the popup names the level that is needed, 30.
    EXPECT_FALSE(JPopupMgr::CheckLevelSmeltryPopup(3));
    EXPECT_THAT(Popup("not_enough_level")->TextContents->GetText(), HasSubstr("30"));
}

TEST_F(PopupFamiliesTest, APackageListsItsContents) {
    // The x columns take no slot and leave no gap: the jewel stands in the fifth type column after
    // the equipment flag and gold, stone and an x, yet it fills slot 4, and slots 5 and 6 stay
    // hidden. Its value of 2 is shown as 20, and a price of 0 turns the caption of the Yes button
    // into Free.
    SetTable("package", "pid,package_type,type_1,value_1,type_2,value_2,type_3,value_3,type_4,value_4,type_5,value_5\n"
                        "1,contain_equip,gold,50000,stone,103,x,0,jewel,2,x,0\n");
    const Ref<JPopup> popup = Manager().MakeBuyPackagePopup("buy", 1, -1, "0", BuyType::Cash);
    EXPECT_THAT(popup->SlotLabel(2)->GetText(), HasSubstr("50,000"));
    EXPECT_THAT(popup->SlotLabel(4)->GetText(), HasSubstr("20"));
    EXPECT_FALSE(popup->Slot(5)->IsActive() || popup->Slot(6)->IsActive());
    EXPECT_EQ(JPopupMgr::GetItemStr("jewel"), JPopupMgr::GetItemStr("el"));
    EXPECT_EQ(popup->TextYesButton->GetText(), "Free");
}

TEST_F(PopupFamiliesTest, APremiumSubscriberSeesNoAdMark) {
    for (bool isPremium : {false, true}) {
        JPurchase::Instance->IsSubscribingPremium = isPremium;
        EXPECT_EQ(Manager().MakeBuyPopup("buy", "1", BuyType::Ad)->ObjGoods[GoodsMark::Ad]->IsActive(), !isPremium);
    }
}

TEST_F(PopupFamiliesTest, ASingleDrawnRewardFillsItsChest) {
    // A pet's value packs two numbers: 30105 is pet 301 with 5 pieces, the last two digits being
    // the count. The third argument goes to the chest's MagicPowerStone.
    Manager().MakeGetRewardPoopup("pet_g", "30105", 7);
    EXPECT_EQ(LatestChest()->BoxType, GachaBoxType::pet);
    EXPECT_EQ(LatestChest()->DicPetData.at(301), 5);
    EXPECT_EQ(LatestChest()->MagicPowerStone, 7);

    Manager().MakeGetRewardPoopup("stone_3_lg", "40");
    // Stone kinds count from 1 in the reward's name but from 0 in the chest's list, so stone_3
    // becomes index 2.
    EXPECT_THAT(LatestChest()->AddItemList, ElementsAre(ElementsAre(2, 40)));

    Own("a", 3);
    Manager().MakeGetRewardPoopup("equipment_h_g", "a");
    // The reward's name decides the box: equipment_h_g gives the special one, while equipment_g in
    // a list gives the lucky one.
    EXPECT_EQ(LatestChest()->BoxType, GachaBoxType::special);
}

TEST_F(PopupFamiliesTest, AListSplitsAtItsFirstDrawAndThePanelCanStillBeClosed) {
    Own("a", 3);
    // The gold before the first draw stays on the panel. From the entry with the equipment on,
    // rewards go to the chest, and so the 9 cash of that same entry land in AddItemList under kind
    // 8.
    const auto panel = Manager().MakeGetRewardPoopup(Value::Parse(R"([{"gold": 5}, {"equipment_g": "a", "cash": 9}])"));
    const Ref<JPopup_GachaResult> chest = LatestChest();
    EXPECT_EQ(chest->BoxType, GachaBoxType::lucky);
    EXPECT_THAT(chest->EquipmentIds, ElementsAre("a"));
    EXPECT_THAT(chest->AddItemList, ElementsAre(ElementsAre(8, 9)));
    EXPECT_TRUE(chest->ShuffleOrder);
    // The chest goes here without its own closing steps, and the panel beneath must still reach
    // its OK button, or the player could not leave it.
    DestroyNow(chest->Object());
    RunSeconds(1.5f);
    EXPECT_TRUE(IsShown(panel->ButtonOk));
}

TEST_F(PopupFamiliesTest, ThePanelRevealsItsSlotsInTurnAndSkipsAnUnknownReward) {
    const Ref<UI_PopupRewardPanel> panel = Manager().MakeSimpleRewardPopup();
    // The unknown name is logged and takes no slot, so the four costumes alone make up ItemSlots.
    panel->AddResult_RewardItem("no_such_thing", 3);
    panel->AddResult_Costume({80101, 80102, 80103, 80104}, 1);
    panel->PlayRewardPanel();
    EXPECT_TRUE(Logged("no_such_thing"));
    ASSERT_EQ(panel->ItemSlots.size(), 4u);
    // A slot exists from the start and its first child is what gets revealed. The second is out
    // after 0.66 seconds and the third is not; OK comes last, between 1.46 and 1.61 seconds after
    // the start.
    RunSeconds(0.66f);
    EXPECT_TRUE(panel->ItemSlots[1]->Child(0).IsActive());
    EXPECT_FALSE(panel->ItemSlots[2]->Child(0).IsActive());
    RunSeconds(0.8f);
    EXPECT_FALSE(IsShown(panel->ButtonOk));
    RunSeconds(0.15f);
    EXPECT_TRUE(IsShown(panel->ButtonOk));
}

// A list of pet pieces gives each entry its slot: one below 1 names no pet, and its slot stays empty and uncounted.
TEST_F(PopupFamiliesTest, APetPieceEntryBelowOneLeavesAnEmptySlot) {
    const Ref<UI_PopupRewardPanel> panel = Manager().MakeSimpleRewardPopup();
    panel->AddResult_PetPiece(std::vector<int>{0, 6'100'105, -3});
    EXPECT_EQ(panel->SlotReward->ChildCount(), 3);
    // ItemSlots holds the filled slots alone, so its indices differ from those of the children:
    // its entry 0 is child 1 here.
    ASSERT_EQ(panel->ItemSlots.size(), 1u);
    EXPECT_EQ(panel->ItemSlots[0], panel->SlotReward->Children().at(1));
    DestroyNow(panel->Object());
}

// Each currency that an event's row or a quest pays, under the name that the row gives it, shows its icon.
TEST_F(PopupFamiliesTest, EveryCurrencyThatARewardRowNamesHasAnIcon) {
    for (const char* key : {"gold", "cash", "dia", "wing", "st", "sstone", "stone_1", "stone_5", "stone_all", "mps",
                            "el", "mts", "ed14"}) {
        // A list goes through the same call as a single reward, here with one object of one key.
        // The panel is destroyed at the end of the round, so none is left when the next key's is
        // made.
        const Ref<UI_PopupRewardPanel> panel =
            Manager().MakeGetRewardPoopup(Value::Array({Value::Object({{key, 10}})}));
        ASSERT_TRUE(panel) << key;
        EXPECT_EQ(panel->ItemSlots.size(), 1u) << key;
        EXPECT_FALSE(Logged("no icon")) << key;
        DestroyNow(panel->Object());
    }
}

// The panel is as large as its rewards: six to a row, two rows at most before it scrolls, and no empty room below.
TEST_F(PopupFamiliesTest, ThePanelTakesTheSizeOfItsRewards) {
    // Six to a row: 7 rewards begin a second row and 13 a third. Equal rewards are not merged, so
    // each gold entry takes a slot of its own.
    const std::pair<int, int> cases[] = {{1, 1}, {6, 1}, {7, 2}, {13, 3}};
    for (const auto& [count, rows] : cases) {
        SCOPED_TRACE(count);
        const Ref<UI_PopupRewardPanel> panel = Manager().MakeSimpleRewardPopup();
        for (int i = 0; i < count; ++i)
            panel->AddResult_RewardItem("gold", 100 + i);
        panel->PlayRewardPanel();
        // Forces the layout now, since the slots' positions and the panel's size are read without
        // a frame in between. Slots of one row share one Y, so the set's size is the number of
        // rows.
        LayoutElement::UpdateAll();
        std::set<float> rowsSeen;
        for (const Ref<SceneObject>& slot : panel->ItemSlots)
            rowsSeen.insert(slot->Position().Y);
        EXPECT_EQ(int(rowsSeen.size()), rows);
        const float content = panel->SlotReward->Rect().Size().Y, well = panel->ObjWell->Rect().Size().Y;
        const float view = panel->SlotReward->Parent()->Rect().Size().Y;
        if (rows <= 2) {
            // Up to two rows the content fits the view, with at most about 16 units of the well to
            // spare. The half unit in these limits allows for rounding.
            EXPECT_LE(content, view + 0.5f);
            EXPECT_LE(well - content, 16.5f);
        } else {
            EXPECT_GT(content, view);
        }
        if (count == 1) EXPECT_LE(panel->Object().Rect().Size().X, 480.5f);
        DestroyNow(panel->Object());
    }
}

TEST_F(PopupFamiliesTest, ExperienceLeadsThroughTheLevelUpAndItsSkillsToTheGems) {
    // From the old level 1 to the present 5 are four levels: the attack line goes from +0% to +4%,
    // and the reward line names 200.
    JPurchase::Instance->OldUserLv = 1;
    User->Level = 5;
    Manager().MakeGetRewardPoopup("exp", "500");
    Popup("reward_panel")->ButtonOk->OnClick();
    const auto levelUp = Popup("level_up").As<UI_PopupLevelup>();
    EXPECT_EQ(levelUp->DataTextAttack->GetText(), "+0% → +4%");
    EXPECT_THAT(levelUp->TransTextRewardLevelup->GetText(), HasSubstr("200"));

    RunSeconds(3);
    // The level-up does not end by itself: three seconds on, OK is still hidden. The first Escape
    // moves it to the step with OK and the second closes it, leaving the reward panel open
    // beneath.
    EXPECT_FALSE(IsShown(levelUp->ButtonOk));
    Tap(Key::Escape);
    Fade();
    EXPECT_TRUE(IsShown(levelUp->ButtonOk));
    Tap(Key::Escape);
    Fade();
    EXPECT_THAT(Manager().Popups.Keys(), ElementsAre("reward_panel"));
}

TEST_F(PopupFamiliesTest, OnlySoundNamesAreAccepted) {
    // The new name is stored under the equipped preset, so index 2 must be the entry of PresetName
    // that changes at the end.
    JOption::Instance->Option.equippedPresetIdx = 2;
    const Ref<JPopupNickname> popup = Manager().MakePresetNamePopup("name", {nullptr, Note("saved")});
    const std::string banned = "my" + popup->table.At(0)["word"];
    // Too short, 13 letters where 12 is the limit, a space, a hyphen, an emoji, and a listed word
    // inside a longer name. A refused name clears the field and does not run the callback.
    for (const std::string& name : std::vector<std::string>{"a", "abcdefghijklm", "a b", "a-b", "ab😀", banned}) {
        popup->InputNickname->SetText(name);
        popup->ButtonOk->OnClick();
        EXPECT_EQ(*Notes, "") << name;
        EXPECT_EQ(popup->InputNickname->Text(), "");
    }
    EXPECT_TRUE(IsShown(popup->textWarning));

    // Twelve characters, exactly at the limit, although they take 22 bytes in UTF-8: the length is
    // counted in characters, and Korean, Chinese and Japanese ones count like Latin letters and
    // digits.
    popup->InputNickname->SetText("별빛星ほしAria123");
    popup->ButtonOk->OnClick();
    Fade();
    EXPECT_EQ(*Notes, "saved");
    EXPECT_EQ(JOption::Instance->Option.PresetName[2], "별빛星ほしAria123");
    EXPECT_FALSE(popup);
}

TEST_F(PopupFamiliesTest, APromotionListsAGainedOptionLast) {
    const Shared<EquipData> after = Own("a", 6), before = after->Clone();
    // Takes the first option out of the clone, so it is the one that the promotion gained. It must
    // then stand on the last line, though it comes first in the item's own order.
    const int gained = after->ops.Keys().front();
    before->ops.erase(gained);
    const Ref<JPopup_UpgradeResult> card = ItemCard();
    card->Init(before, after);
    EXPECT_FALSE(IsShown(card->TextMainOption));
    EXPECT_EQ(card->TextSubOptions[after->ops.size() - 1]->GetText(),
              Common::EquipmentInfo::GetSubOptionDesc(*after, gained));
}

// A received item shows its title and its option lines; the name line is the costumes' own, and the item's icon names
// it.
TEST_F(PopupFamiliesTest, AReceivedItemShowsItsOptionsUnderItsTitle) {
    const Shared<EquipData> item = Own("a", 2);
    item->lv = 3;
    const Ref<JPopup_UpgradeResult> card = ItemCard();
    card->Init(item, "Received", false);
    EXPECT_EQ(card->TextTransTitle->GetText(), "Received");
    EXPECT_FALSE(IsShown(card->TextTransName));
    EXPECT_FALSE(IsShown(card->TextTransContents));
    // The expected line comes from the same formatter that describes the item, so this checks
    // which text the card shows, not how it is worded.
    EXPECT_EQ(card->TextMainOption->GetText(), Common::EquipmentInfo::GetMainOptionDesc(*item));
}

// The making of a costume warns in plain red that the piece it takes is used up, then asks.
TEST_F(PopupFamiliesTest, ACostumesMakingWarnsInRedOfThePieceItUses) {
    Own("a", 1);
    const Ref<JPopup_UpgradeResult> card = ItemCard();
    card->Init_CostumeUpgradeInfo(80101, "a");
    EXPECT_THAT(card->TextTransContents->GetText(), testing::StartsWith("<color=red>"));
    // The colour ends before the line break, so the question on the next line is not red.
    EXPECT_THAT(card->TextTransContents->GetText(), HasSubstr("</color>\n"));
}

TEST_F(PopupFamiliesTest, AMythicOptionMustBePickedAndNotOwned) {
    User->MythicStone = 300;
    User->Essence_Head = 699;
    const Shared<EquipData> item = Own("a", 7);
    item->ops_m = {{53001, 100}};
    const Ref<JPopup_UpgradeResult> card = ItemCard();
    card->InitOptionChange(item);
    const auto option = [&](const char* id) { return card->TransMythicOptionScroll->Find(id)->GetComponent<Toggle>(); };
    // The owned option cannot be picked, and Yes stays disabled until another one is. Of two picks
    // the later one counts.
    EXPECT_FALSE(card->ButtonYes->Interactable || option("53001")->Interactable);
    option("53011")->SetIsOn(true);
    option("53021")->SetIsOn(true);
    EXPECT_EQ(card->SelectedMythicOption, "53021");
    // Yes depends on the pick alone: it is enabled even though the red label shows a price that
    // the user cannot pay.
    EXPECT_TRUE(card->ButtonYes->Interactable);
    EXPECT_EQ(card->SlotLabel(5)->Color, Color::White);
    EXPECT_EQ(card->SlotLabel(6)->Color, Color(1, 0, 0, 1));
}

// The chooser stands beside the item inside the window, and the window stays where the popups stand, in the middle,
// with both whole on the screen at every width: the width rule only narrows the item by the chooser's width.
TEST_F(PopupFamiliesTest, TheMythicChooserStandsWholeBesideTheItemAtEveryWidth) {
    const Shared<EquipData> item = Own("a", 7);
    item->ops_m = {{53001, 100}};
    const Ref<JPopup_UpgradeResult> card = ItemCard();
    card->InitOptionChange(item);
    // One card goes through all the widths, so the rule must also widen the item again as the
    // screen grows. The frames after each change let the layout settle before the bounds are
    // compared.
    for (int width : {960, 1280, 1680, 2560}) {
        Screen::SetSize(width, 720);
        RunFrames(3);
        const Bounds screen = UI_Root::Root->Rect().WorldBounds(), window = card->Rect().WorldBounds();
        const Bounds chooser = card->ObjSelectMythicOption->Rect().WorldBounds();
        const Bounds itemSide = card->LayoutPopup->Object().Rect().WorldBounds();
        EXPECT_NEAR(window.Center().X, screen.Center().X, 1e-3) << width;
        EXPECT_TRUE(screen.Min.X < window.Min.X && window.Max.X < screen.Max.X) << width;
        EXPECT_TRUE(window.Min.X < chooser.Min.X && chooser.Max.X < window.Max.X) << width;
        EXPECT_LT(itemSide.Max.X, chooser.Min.X) << width;
    }
}

TEST_F(PopupFamiliesTest, TheOptionTooltipListsTheSubOptionsAndStaysOnTheScreen) {
    UI_PopupEquipOption& tooltip = *UI_PopupEquipOption::Instance;
    const Shared<EquipData> item = Own("a", 3);
    item->ops = {{52061, 40}, {50001, 60}};
    tooltip.Show(true, {-100, 0, 0}, item);
    EXPECT_TRUE(IsShown(tooltip.TextSubOptions[1]));
    EXPECT_FALSE(IsShown(tooltip.TextSubOptions[2]));
    // Right after Show the panel is still transparent; it becomes visible once frames have run and
    // its size and place are settled.
    EXPECT_EQ(tooltip.CanvasGroup->Alpha, 0);

    item->ops.Add(52031, 50);
    tooltip.Show(true, {-100, 0, 0}, item);
    RunFrames();
    EXPECT_TRUE(IsShown(tooltip.TextSubOptions[2]));
    EXPECT_EQ(tooltip.CanvasGroup->Alpha, 1);
    // A world unit is 100 pixels, so half a width in units is the width times 0.005. The position
    // asked for lies far to the left, and the panel stops where its left edge meets the screen's.
    const float halfRoom = Common::JApp::GetRealWidth() * 0.005f;
    const float halfPanel = tooltip.RectContents->Rect().Size().X * 0.005f;
    EXPECT_FLOAT_EQ(tooltip.Position().X, halfPanel - halfRoom);

    // The tooltip is one shared instance, so closing hides it rather than destroys it, and it must
    // give up its back-key layer too.
    Tap(Key::Escape);
    EXPECT_FALSE(tooltip.Object().IsActive());
    EXPECT_THAT(JHardwareKeyListener::Instance->Layers, testing::Not(testing::Contains("popup_equip_option")));
}

// An equipment icon's tap opens its options one unit below its middle, held within the screen.
TEST_F(PopupFamiliesTest, AnIconsOptionsStandOneUnitBelowIt) {
    UI_PopupEquipOption& tooltip = *UI_PopupEquipOption::Instance;
    Own("a", 3);
    const Ref<UI_IconEquipment> icon =
        UI_IconEquipment::Create(Templates::Load<UI_IconEquipment>("UI/Icon/icon_equip"), "a", UI_Root::Root);
    RunFrames();
    icon->SetDesc(false);
    // This point leaves room for the whole panel, so the tooltip keeps the icon's X and only its Y
    // drops, from 1.5 to 0.5.
    icon->SetPosition({0.5f, 1.5f, 0});
    icon->ButtonClick->OnClick();
    RunFrames();
    EXPECT_FLOAT_EQ(tooltip.Position().X, 0.5f);
    EXPECT_FLOAT_EQ(tooltip.Position().Y, 0.5f);
}

} // namespace
