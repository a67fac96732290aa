/*
 * Checks pet and costume loadouts: how a server reply fills what is owned and worn, how that is
 * saved to files, and what comes back when the files are read. The fixture's constructor swaps in
 * the small tables before it applies any pet, because ids without a row are dropped as a reply is
 * applied. Costumes are absent until a test calls LogInWithCostumes. Many tests save a loadout,
 * change the one in memory and then load, so that the expected result can only have come from the
 * file.
 */
#include "game/player/PlayerTest.h"

#include "game/player/Loadouts.h"
#include "game/player/options/JOption.h"

class PetsAndCostumesTest : public PlayerTest {
protected:
    // Pet 5 is sent with grade 3 and level 25 but reads back as grade 1 and level 20. Pet 8 has no
    // row in the small table.
    PetsAndCostumesTest() {
        UseSmallTables();
        Pets().ApplyData(R"({"5": {"puid": 5, "grade": 3, "lv": 25}, "6": {"puid": 6, "grade": 1},
                             "7": {"puid": 7, "grade": 1}, "8": {"puid": 8, "grade": 1}})"_json);
    }

    // A worn code is the costume's id followed by two digits for its look: 8010102 is costume
    // 80101 with look 2. Of the three codes only that one is put on, as 0 names nothing and
    // costume 90103 is not owned. Costume 1 has no row.
    static void LogInWithCostumes() {
        Costumes().ApplyData(R"({"80101": {"cid": 80101, "lv": 2}, "90101": {"cid": 90101, "lv": 7},
            "1": {"cid": 1, "lv": 1}, "res": {"51001": "12"}, "equipped": [0, 9010301, 8010102]})"_json,
                             false);
    }
};

TEST_F(PetsAndCostumesTest, PetsAreCappedAndUnknownOnesLeftOut) {
    EXPECT_EQ(Pets().Pets.Keys(), (Numbers{5, 6, 7}));
    EXPECT_EQ(Pets().Get(5)->lv, 20);
    EXPECT_EQ(Pets().Get(5)->grade, 1);
}

TEST_F(PetsAndCostumesTest, TheServerFillsOnlyFreePlacesAndNeverWithTheSamePet) {
    Pets().ApplyData(R"({"equipped": [5]})"_json);
    // Pet 5 already holds the first place, so its repeat is passed over, as is 8, which is not
    // owned. Pet 6 takes the second place and 7 finds none left.
    Pets().ApplyData(R"({"equipped": [5, 8, 6, 7]})"_json);
    EXPECT_EQ(Pets().Equipped, (Numbers{5, 6}));
}

TEST_F(PetsAndCostumesTest, APetPresetIsRestoredOnlyWhileItsPetsAreOwned) {
    Pets().SetEquipped({6, 7});
    Pets().SaveEquipmentState(3);
    Pets().SaveEquipmentState(-1);
    Pets().SetEquipped({7, 6});
    JOption::Instance->Option.equippedPresetIdx = 0;
    // The answer is 3 although equippedPresetIdx says 0 and the pets now stand in the reverse of
    // the saved order.
    EXPECT_EQ(Pets().GetCurEquipmentStateWithSaveFileIdx(), 3);
    Pets().UpdateEquipmentStateWithSaveFile(3);
    EXPECT_EQ(Pets().Equipped, (Numbers{6, 7}));

    // An empty object under a pet's id takes the pet away, so both saved sets now name one that is
    // not owned. Loading the preset then leaves pet 5 in place, and after the lobby's check the
    // preset reads back as none.
    Pets().ApplyData(R"({"7": {}})"_json);
    Pets().SetEquipped({5});
    Pets().UpdateEquipmentStateWithSaveFile(3);
    EXPECT_EQ(Pets().Equipped, Numbers{5});
    EXPECT_FALSE(Pets().GetChangedEquippedList(false));
    Pets().CheckEquipmentData();
    EXPECT_FALSE(Pets().LoadPresetIdList(3));
}

// An emptied first slot is saved as 0; the preset survives the lobby's check and brings its pet back first.
TEST_F(PetsAndCostumesTest, APresetWithAnEmptySlotKeepsItsOtherPet) {
    Pets().SetEquipped({0, 7});
    Pets().SaveEquipmentState(0);
    // Another pair is worn first, so that pet 7 can only return through the preset.
    Pets().SetEquipped({5, 6});
    Pets().CheckEquipmentData();
    ASSERT_TRUE(Pets().LoadPresetIdList(0));
    Pets().UpdateEquipmentStateWithSaveFile(0);
    EXPECT_EQ(Pets().Equipped, Numbers{7});
    EXPECT_EQ(Pets().FindEquippedIdInSlotAll(0), Numbers{7});
}

// A set that the pet screen never writes would be refused by every battle start: it counts as unreadable, so that the
// start sends none and the lobby writes its presets anew.
TEST_F(PetsAndCostumesTest, APetSetThatThePetScreenNeverWritesCountsAsUnreadable) {
    // In order: far too many ids, one pet twice, three pets for two places, an id without a row,
    // and three entries of which two are 0.
    const std::vector<Numbers> unsound = {Numbers(10000, 6), {6, 6}, {5, 6, 7}, {999999}, {0, 0, 7}};
    for (const Numbers& ids : unsound) {
        Pets().SetEquipped(ids);
        // GetChangedEquippedList reads the set saved under -1, the other readers here a numbered
        // preset, so the bad set is written to both.
        Pets().SaveEquipmentState(-1);
        Pets().SaveEquipmentState(2);
        EXPECT_FALSE(Pets().GetChangedEquippedList(false)) << ids.size();
        EXPECT_ANY_THROW(Pets().UpdateEquipmentStateWithSaveFile(2)) << ids.size();
        EXPECT_ANY_THROW(Pets().CheckEquipmentData()) << ids.size();
        EXPECT_TRUE(Pets().FindEquippedIdInSlotAll(2).empty());
    }
    // An empty set is sound too: it comes back as an empty list, not as no list, and a 0 in the
    // first place is kept.
    for (const Numbers& ids : {Numbers{0, 7}, Numbers{6, 7}, Numbers{}}) {
        Pets().SetEquipped(ids);
        Pets().SaveEquipmentState(-1);
        EXPECT_EQ(Pets().GetChangedEquippedList(false), ids);
    }
}

// So does a worn-costume file that the costume screen never writes: a costume twice, one that the table lacks, or a
// look beyond the costume's level.
TEST_F(PetsAndCostumesTest, AWornCostumeFileThatTheScreenNeverWritesCountsAsUnreadable) {
    LogInWithCostumes();
    // 9010104 and 9010102 are two looks of one costume. 8010103 asks for look 3 of a costume at
    // level 2, 8010100 for look 0, and 80101x is no number.
    const std::vector<Ids> unsound = {
        Ids(10000, "9010104"), {"9010104", "9010102"}, {"8010103"}, {"8010199"}, {"8010100"}, {"9910101"}, {"80101x"}};
    for (const Ids& codes : unsound) {
        Loadouts::WriteIds(CostumeData::GetSaveFilePath(), codes);
        EXPECT_FALSE(Costumes().GetChangedEquippedList(Hero, false)) << codes.front();
        // A refused file changes nothing: the costume and look from the login stay on.
        Costumes().UpdateEquipmentStateWithSaveFile();
        EXPECT_EQ(Costumes().FindEquippedIdAll(), Ids{"80101"}) << codes.front();
        EXPECT_EQ(Costumes().Find(80101)->step, 2) << codes.front();
    }
    // Costumes that are not owned are skipped, as ones sold since.
    Loadouts::WriteIds(CostumeData::GetSaveFilePath(), {"9010104", "8010101", "9010301"});
    // The list has four entries, with 0 for those left free. Look 4 of 90101 and look 1 of 80101
    // are both within their costume's level.
    EXPECT_EQ(Costumes().GetChangedEquippedList(Hero, false), (Numbers{9010104, 8010101, 0, 0}));
}

TEST_F(PetsAndCostumesTest, AWornCodeWithoutACostumeIsSkipped) {
    LogInWithCostumes();
    EXPECT_EQ(Costumes().FindEquippedIdAll(), Ids{"80101"});
    EXPECT_EQ(Costumes().EquippedEidTemp.Values(), Ids{"80101"});
    EXPECT_EQ(Costumes().CostumesList.size(), 2u);
    // The reply gave level 7, which is held as 4.
    EXPECT_EQ(Costumes().GetName(90101, true, true), "[Helmet Lv.4]");
    EXPECT_EQ(Costumes().GetMyCostumesResources(51001), 12);
    // Set 901 has two rows, 90101 and 90103, and only the first is owned.
    EXPECT_TRUE(Costumes().HasOneCostumeForSetNum("901"));
    EXPECT_FALSE(Costumes().HasAllCostumeForSetNum("901"));
}

TEST_F(PetsAndCostumesTest, AChangeOfCostumeWaitsForTheNextBattle) {
    LogInWithCostumes();
    Costumes().Equip("90101", Hero);
    Costumes().Find(90101)->step = 2;
    Costumes().SaveEquipmentState();

    // The second reply still names the old costume, which stays on until the saved file is read.
    LogInWithCostumes();
    EXPECT_EQ(Costumes().FindEquippedIdAll(), Ids{"80101"});
    Costumes().UpdateEquipmentStateWithSaveFile();
    EXPECT_EQ(Costumes().FindEquippedIdAll(), Ids{"90101"});
    // With true, the first call hands over the list and uses it up, so the same call right after
    // gives none.
    EXPECT_EQ(Costumes().GetChangedEquippedList(Hero, true), (Numbers{9010102, 0, 0, 0}));
    EXPECT_FALSE(Costumes().GetChangedEquippedList(Hero, true));
}

TEST_F(PetsAndCostumesTest, ACostumeReplacesTheLookOfItsPart) {
    EXPECT_EQ(CostumeData::EidToPartsId(90101, 4), 901012);
    // 90103 lists no parts, so its own id with a 1 behind it is taken.
    EXPECT_EQ(CostumeData::EidToPartsId(90103, 4), 901031);
    // Look 9 of 80101 is held to the last one, 401017, which is equipment 40101 at grade 7. Code
    // 101 would be costume 1, which has no row, and is left out.
    EXPECT_EQ(CostumeData::GetPartsIdList({8010109, 101, 9010101}), (Numbers{401017, 901011}));
    // A basic costume looks like its equipment at the grade of its level; another takes its own parts, the last one
    // beyond their list.
    const std::pair<int, int> looks[] = {
        {CostumeData::EidToPartsId(80101, 1), 401011},          {CostumeData::EidToPartsId(80101, 2), 401013},
        {CostumeData::EidToPartsId(80101, 3), 401015},          {CostumeData::EidToPartsId(80101, 4), 401017},
        {CostumeData::EidToPartsId(90101, 1), 901011},          {CostumeData::EidToPartsId(90101, 9), 901012},
        {CostumeData::GetPartsIdList({8010102}).at(0), 401013},
    };
    for (const auto& [look, expected] : looks)
        EXPECT_EQ(look, expected);
    EXPECT_EQ(Costumes().GetName(90103, true, false), "Weapon Lv.1"); // not owned

    Own("helmet", Helmet, 1, 0, Hero);
    Own("sword", Sword, 2, 0, Hero);
    Own("ring", Ring, 7, 0, Hero);
    LogInWithCostumes();
    // The helmet's own part, 401011, is missing: look 2 of costume 80101 puts 401013 in its place,
    // behind the parts of the items that no costume covers.
    EXPECT_EQ(Items().GetEquippedPartsIdWithCostume(Hero), (Numbers{401031, 401051, 401013}));
}

TEST_F(PetsAndCostumesTest, TheCostumeMarkShowsOnceAsAHint) {
    // Asking is what clears the mark. The first call says yes with no costume owned, and later
    // ones say no even after costumes arrive.
    EXPECT_TRUE(Costumes().HasEnableToUpgradeItem());
    EXPECT_FALSE(Costumes().HasEnableToUpgradeItem());
    LogInWithCostumes();
    EXPECT_FALSE(Costumes().HasEnableToUpgradeItem());
}
