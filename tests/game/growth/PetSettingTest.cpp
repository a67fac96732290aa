#include "base/data/Value.h"
#include "base/files/Files.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/layout/GridLayout.h"
#include "game/AccountTest.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/growth/pets/UI_PetSetting.h"
#include "game/growth/pets/UI_PopupPetInfo.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/player/events/JEventData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/player/pets/PetTexts.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/RepeatButton.h"
#include "game/ui/widgets/UI_Gauge.h"

#include <gtest/gtest.h>

namespace {

class PetSettingTest : public AccountTest {
protected:
    PetSettingTest() {
        EnterLobby();
        RunSeconds(2);
    }

    static void Own(int puid, int grade, int lv, int exp = 0) {
        PetData::Instance->Pets[puid] = MakeShared<Pet>(Pet{.puid = puid, .grade = grade, .lv = lv, .exp = exp});
    }

    static UI_PetSetting& Open() {
        Lobby_EventViewHandler::Instance->Init();
        Lobby_EventViewHandler::Instance->ButtonPet->OnClick();
        RunFrames(2);
        return *UI_Root::Root->FindDescendant("pets")->GetComponent<UI_PetSetting>();
    }

    // The info popup as the event pet choice opens it: a hidden icon with the player's pieces of the pet, then the pet.
    static Ref<UI_PopupPetInfo> OpenInfo(int puid) {
        const Ref<UI_PopupPetInfo> popup =
            Instantiate(Templates::Load<UI_PopupPetInfo>("UI/Pet/popup_pet_info"), UI_RootFront::Root);
        const Shared<Pet> pet = PetData::Instance->Get(puid);
        popup->SelectedIcon = UI_IconPet::Create(Templates::Load<UI_IconPet>("UI/Icon/icon_pet_gauge"), ToText(puid),
                                                 Ref<SceneObject>(popup->Object()), pet ? pet->exp : 0, 0);
        popup->SelectedIcon->Object().SetActive(false);
        popup->ShowItemInfo(ToText(puid), true, true, true, true);
        RunFrames(3);
        return popup;
    }

    static std::vector<int> Order(const UI_PetSetting& screen, int count) {
        std::vector<int> ids;
        for (const Ref<UI_IconPet>& icon : screen.InventoryIcons())
            if (int(ids.size()) < count) ids.push_back(icon->Eid);
        return ids;
    }
};

TEST_F(PetSettingTest, TheRegionsSplitAtHalfTheWidthButLeaveTheLeftAtLeast640) {
    UI_PetSetting& screen = Open();
    struct Case {
        float width, left, right, cell;
        bool vertical;
    };
    for (const Case& c :
         {Case{1000, 640, 360, 90, true}, Case{2000, 1000, 1000, 110, false}, Case{1232, 640, 592, 110, true}}) {
        screen.LeftRegions[0]->Parent()->Rect().SetSize({c.width, 600});
        screen.SetInvenCanvasSize();
        EXPECT_EQ(screen.LeftRegions[0]->Rect().Width(), c.left) << c.width;
        EXPECT_EQ(screen.RightRegions[0]->Rect().Width(), c.right) << c.width;
        EXPECT_EQ(screen.InvenGrid->CellSize().X, c.cell) << c.width;
        EXPECT_EQ(screen.FilterMenu->Parent() == screen.MenuHolderVertical, c.vertical) << c.width;
    }
}

TEST_F(PetSettingTest, SortingByLevelPutsOwnedLevelOnePetsFirstAndUnknownPetsLast) {
    PetData::Instance->Pets.clear();
    Own(61003, 1, 1);
    Own(61001, 0, 1, 5); // pieces only
    Own(64001, 1, 7);
    Own(61002, 1, 0); // an odd record of level 0 still has a record
    UI_PetSetting& screen = Open();
    screen.SortIcon(1);
    EXPECT_EQ(Order(screen, 5), (std::vector<int>{64001, 61003, 61001, 61002, 61004}));

    // Rarity: the highest first, the lower id first among equals; element: none, fire, ice, light, wind.
    screen.SortIcon(0);
    EXPECT_EQ(Order(screen, 2), (std::vector<int>{65001, 65002}));
    screen.SortIcon(2);
    EXPECT_EQ(Order(screen, 2), (std::vector<int>{61005, 61010}));
    EXPECT_EQ(UI_PetSetting::SortByEID(*screen.InventoryIcons()[0], *screen.InventoryIcons()[0]), 1);
}

TEST_F(PetSettingTest, TheSummaryTextsFallBackToHintsAndAddUpSharedPassives) {
    PetData::Instance->Pets.clear();
    EXPECT_EQ(UI_PetSetting::DeployEffectsText({}), "Play to find pets.");
    EXPECT_EQ(UI_PetSetting::PassiveTotalText(), "Play to find pets.");
    Own(61001, 1, 1);
    EXPECT_EQ(UI_PetSetting::DeployEffectsText({0, 0}), "Choose the pets to deploy.");
    EXPECT_EQ(UI_PetSetting::PassiveTotalText(), "Enhance your pets to unlock their level passives.");

    // 61002 at level 10 has its passives 1 to 3 (levels 3, 7, 10) and not 4 (level 13).
    Own(61001, 1, 20);
    Own(61002, 1, 10);
    EXPECT_EQ(UI_PetSetting::PassiveTotalText(),
              "All passive bonuses combined\nHP +1%\nFire pet damage +2%\nDefence +1\nAttack +1%\n"
              "Attack and HP +1%\nAttack +1%\nIce pet damage +2%\nCritical damage +1%");
    // At level 18 it also has its fifth, which is 61001's fifth too: one line of the sum.
    Own(61002, 1, 18);
    const std::string text = UI_PetSetting::PassiveTotalText();
    EXPECT_NE(text.find("\nAttack and HP +2%\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Attack and HP +1%"), std::string::npos) << text;

    // The deploy effects list the unlocked main options of each deployed pet, in slot order.
    Own(61001, 1, 4);
    EXPECT_EQ(UI_PetSetting::DeployEffectsText({0, 61001}), "Kindle Battle bonuses\nAttack +2%\n\n");
}

// The panel's buttons follow the pet: a pet not owned offers only its acquisition, a pet at the top level keeps a
// spent enhance button, and the main options also need the pet owned while the passives only need the level.
TEST_F(PetSettingTest, TheDetailPanelOffersWhatThePetCanStillGain) {
    PetData::Instance->Pets.clear();
    Own(61001, 1, 20);
    Own(61002, 0, 5, 3);
    UI_PetSetting& screen = Open();
    const auto select = [&](int puid) {
        for (const Ref<UI_IconPet>& icon : screen.InventoryIcons())
            if (icon->Eid == puid) screen.SelectItem(icon);
        RunFrames(1);
    };

    select(61002);
    EXPECT_EQ(screen.TextPromoteLabel->GetText(), "Collect");
    EXPECT_TRUE(screen.PromoteButton->Object().IsActive());
    EXPECT_TRUE(screen.PromoteButton->Interactable);
    EXPECT_EQ(screen.TextPromoteGold->GetText(), "20,000");
    EXPECT_FALSE(screen.EnchantButton->Object().IsActive());
    EXPECT_FALSE(screen.DeployButtonGroup->IsActive());
    EXPECT_EQ(screen.MainOptionRows[1]->Color, screen.ColorInactive);
    EXPECT_EQ(screen.PassiveRows[0]->Color, screen.ColorActive);

    select(61001);
    EXPECT_EQ(screen.TextEnchantLabel->GetText(), "Fully enhanced");
    EXPECT_TRUE(screen.EnchantButton->Object().IsActive());
    EXPECT_FALSE(screen.EnchantButton->Interactable);
    EXPECT_EQ(screen.TextEnchantGold->GetText(), "0");
    EXPECT_EQ(screen.TextEnchantStone->GetText(), "0");
    EXPECT_FALSE(screen.PromoteButton->Object().IsActive());
    EXPECT_TRUE(screen.DeployButtonGroup->IsActive());
    EXPECT_EQ(screen.MainOptionRows[4]->Color, screen.ColorActive);
}

// The button shows the acquisition's price in full: the pet quest's acquisition skips the gold check and the server
// waives the gold, and the next one takes its price.
TEST_F(PetSettingTest, AnAcquisitionCostsTheGoldThatItsButtonShows) {
    for (const char* counter : {"br", "box", "ee", "lsps", "lss"})
        Call("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", 9999}}));
    const auto claim = [&](int qid, const char* equipment = nullptr) {
        Value request = Value::Object({{"qid", qid}});
        if (equipment) request.Set("equipment", Value::Parse(equipment));
        Call("done_quest", request);
    };
    claim(99901, R"({"eid": 40703, "grade": 1, "lv": 0})");
    for (const int qid : {99902, 99903, 99904})
        claim(qid);
    claim(99905, R"({"eid": 40702, "grade": 1, "lv": 0})");
    for (const int qid : {99906, 99907})
        claim(qid);
    claim(99908, R"({"eid": 40704, "grade": 2, "lv": 0})");
    claim(99909); // the pieces of 62001
    Call("add_pet", Value::Object({{"puids", Value::Array({62002})}, {"grade", 0}, {"exp", 10}}));
    Call("refill_resources");

    struct Case {
        int puid;
        std::string shown;
        int64_t paid;
    };
    for (const Case& c : {Case{62001, "40,000", 0}, Case{62002, "40,000", 40'000}}) {
        const Value login = Call("login");
        JUser::Instance->ApplyData(login["user"]);
        JEventData::Instance->ApplyData(login["events"]);
        PetData::Instance->ApplyData(login["pets"]);
        UI_PetSetting& screen = Open();
        for (const Ref<UI_IconPet>& icon : screen.InventoryIcons())
            if (icon->Eid == c.puid) screen.SelectItem(icon);
        RunFrames(1);
        EXPECT_EQ(screen.TextPromoteGold->GetText(), c.shown) << c.puid;
        // A price that the purse does not cover reads red, also where the quest skips the check.
        const int64_t before = JUser::Instance->Gold;
        JUser::Instance->Gold = 0;
        for (const Ref<UI_IconPet>& icon : screen.InventoryIcons())
            if (icon->Eid == c.puid) screen.SelectItem(icon);
        EXPECT_EQ(screen.TextPromoteGold->Color, (Color{1, 0, 0, 1})) << c.puid;
        JUser::Instance->Gold = before;
        screen.PromoteButton->OnClick();
        RunFrames(2);
        JPopupMgr::Instance->GetPopup("ask_upgrade")->ButtonYes->OnClick();
        RunSeconds(2);
        EXPECT_EQ(PetData::Instance->Get(c.puid)->grade, 1) << c.puid;
        EXPECT_EQ(before - JUser::Instance->Gold, c.paid) << c.puid;
        screen.ButtonClose->OnClick();
        RunSeconds(1);
    }
}

// The back key closes the detail panel when it shows, else the screen: the slot chooser has no layer of its own and
// goes with the screen.
// A preset without a name of its own is called by its number counted from 1, on the pet screen as on the equipment
// screen.
TEST_F(PetSettingTest, APresetWithoutANameIsCalledByItsNumber) {
    const UI_PetSetting& screen = Open();
    OptionData& option = JOption::Instance->Option;
    const std::tuple<int, const char*, const char*> cases[] = {
        {2, "", "Preset 3"}, {0, "", "Preset 1"}, {4, "Boss", "Boss"}};
    for (const auto& [preset, name, title] : cases) {
        option.equippedPresetIdx = preset;
        option.PresetName[preset] = name;
        EXPECT_EQ(screen.PresetTitle(), title);
    }
}

TEST_F(PetSettingTest, TheBackKeyClosesTheDetailOrTheScreen) {
    UI_PetSetting& screen = Open();
    screen.SlotChooser->SetActive(true);
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(screen.Object().IsActive());
    EXPECT_FALSE(screen.SlotChooser->IsActiveSelf());
}

// A preset file that cannot be read starts every preset again from what is deployed: the others are gone, and
// preset 0 holds the deployed pets.
TEST_F(PetSettingTest, AnUnreadablePresetStartsAllPresetsAgainFromWhatIsDeployed) {
    PetData& pets = *PetData::Instance;
    Own(61001, 1, 5);
    Own(61002, 1, 5);
    pets.SetEquipped({61002});
    pets.SaveEquipmentState(1);
    pets.SetEquipped({61001});
    for (int n : {0, 3, 4})
        pets.SaveEquipmentState(n);
    JOption::Instance->Option.equippedPresetIdx = 3;
    Files::Write(PetData::GetSaveFilePath(2), "not a preset");
    Open();
    EXPECT_EQ(pets.LoadPresetIdList(0), std::vector<int>{61001});
    for (int n : {1, 2, 3, 4})
        EXPECT_FALSE(pets.LoadPresetIdList(n)) << n;
    EXPECT_EQ(JOption::Instance->Option.equippedPresetIdx, 0);
}

// The deployed pets stand in the two slots beside the hero; in the list they look as the others do, with no mark.
TEST_F(PetSettingTest, TheListShowsTheDeployedPetsAsTheOthers) {
    PetData::Instance->Pets.clear();
    Own(61001, 1, 4);
    Own(61002, 1, 4);
    UI_PetSetting& screen = Open();
    screen.TempEquippedPet = {61002, 0};
    screen.RefreshSummary();
    for (const Ref<UI_IconPet>& icon : screen.InventoryIcons())
        EXPECT_FALSE(icon->ObjEquipped->IsActiveSelf()) << icon->Eid;
}

// trunc((lv × 0.1 + 0.9) × (rare × 25 + 75)) in single precision: 1.6 × 100 falls just below 160.
TEST(PetTexts, ThePowerFactorIsTruncatedInSinglePrecision) {
    struct Case {
        int lv, rare;
        float factor;
    };
    for (const Case& c : {Case{5, 3, 210}, Case{7, 1, 159}, Case{12, 1, 209}, Case{-1, 1, 79}, Case{1, 3, 150}})
        EXPECT_EQ(PetTexts::Power(c.lv, c.rare, 100), c.factor) << c.lv << " " << c.rare;
    EXPECT_EQ(PetTexts::Power(1, 3, 150), 225);
}

} // namespace

// A pet with no record is not owned and its piece gauge is empty. A record of grade 0 is not owned either; its gauge
// shows the pieces gathered towards level 1, also when the record holds no level.
TEST_F(PetSettingTest, TheInfoPopupFillsThePieceGaugeOnlyFromARecord) {
    PetData::Instance->Pets.erase(64003);
    const Ref<UI_PopupPetInfo> unknown = OpenInfo(64003);
    EXPECT_EQ(unknown->TextLevel->GetText(), OrvikTrans::Str("미획득"));
    EXPECT_FLOAT_EQ(unknown->GaugePiece->TargetScale, 0.f);
    EXPECT_FLOAT_EQ(unknown->GaugePiece->GetBodyScale(), 0.f);
    DestroyNow(unknown->Object());

    const int need = PetData::GetNeedExp(1, Tables::Get("pet", 64003).Int("rare"));
    ASSERT_GT(need, 1);
    for (const auto& [lv, exp] : {std::pair{1, need / 2}, {0, 1}, {0, 0}}) {
        Own(64003, 0, lv, exp);
        const Ref<UI_PopupPetInfo> gathering = OpenInfo(64003);
        EXPECT_EQ(gathering->TextLevel->GetText(), OrvikTrans::Str("미획득")) << lv;
        EXPECT_FLOAT_EQ(gathering->GaugePiece->TargetScale, float(exp) / float(need)) << lv << " " << exp;
        DestroyNow(gathering->Object());
    }
}
