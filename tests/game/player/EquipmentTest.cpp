/*
 * Checks the equipment rules end to end: creating, re-rolling and upgrading items, option texts,
 * server replies, presets kept in files, sorting and the workshop lists. The tests put items into
 * the store with Own or ApplyData, act on it through Items(), and read back ids, numbers or
 * finished texts. The fixture switches to small tables first, so the expected figures hold for
 * those tables. Preset tests also go through files: slots from 0 up are presets and slot -1 is the
 * set worn now. Many expectations build on state left by the lines before them, so the order
 * within a test matters.
 */
#include "game/player/PlayerTest.h"

#include <tuple>

#include "game/framework/data/JData.h"
#include "game/player/Inventory.h"
#include "game/player/Loadouts.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/options/JOption.h"

using namespace Common::EquipmentInfo;
using Common::JData;
using Inventory::IdsOf;

class EquipmentTest : public PlayerTest {
protected:
    // GoogleTest builds a new fixture object for each test, so the small tables are chosen before
    // any test body creates an item.
    EquipmentTest() { UseSmallTables(); }

    // Strips the hero, puts on the given ids and stores the result under the slot. The hero is
    // left wearing that set, so after several calls the last one decides what is worn.
    static void SavePreset(int slot, const Ids& worn) {
        Items().UnEquipAll(Hero);
        for (const std::string& id : worn)
            Items().Equip(id, Hero);
        // Saving comes before the best levels are worked out, so that they take in the set just
        // stored.
        Items().SaveEquipmentState(slot);
        Items().UpdatePresetBestLevelToParts();
    }
};

TEST_F(EquipmentTest, ANewItemHasDistinctOptionsForItsGrade) {
    EXPECT_FALSE(EquipData::Create(1, 1));
    // Options are drawn at random, so one pass could succeed by luck; thirty make a wrong draw
    // likely to show.
    for (int i = 0; i < 30; ++i) {
        const Shared<EquipData> mythic = EquipData::Create(Sword, 7, true);
        EXPECT_EQ(mythic->mv, 110);
        EXPECT_EQ(mythic->ops.Values(), (Numbers{100, 100, 100, 100}));
        EXPECT_EQ(mythic->ops_m.Keys(), Numbers{7});
        // The armour's second slot offers only what its first may have taken.
        EXPECT_TRUE(EquipData::Create(Armor, 3)->ops.contains(3));
        // Option id 0 stands for the blank draw and must not end up as a key among the item's
        // options.
        EXPECT_FALSE(EquipData::Create(Helmet, 3)->ops.contains(0));
    }
}

// ChangeOption runs on a clone each time. The helmet starts with 5 and 6, which the expected
// result does not contain, so an item whose options were left alone fails, and a clone sharing its
// option map with the original would break the last check.
TEST_F(EquipmentTest, ReRollingNeverDrawsTheBlankAndSparesTheOriginal) {
    const Shared<EquipData> helmet = Own("h", Helmet, 4, 40);
    helmet->ops = {{5, 1}, {6, 1}};
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(helmet->Clone()->ChangeOption()->ops.Keys(), (Numbers{3, 4}));
    EXPECT_EQ(helmet->ops.Keys(), (Numbers{5, 6}));
}

TEST_F(EquipmentTest, UpgradingAddsWhatTheNewGradeBrings) {
    const Shared<EquipData> sword = EquipData::Create(Sword, 4);
    sword->lv = 40;
    // Upgrade changes the item itself, so the calls in this test add up and cannot be reordered:
    // from grade 4 the first reaches 5 and brings a third option, the second reaches 6 with ops_m
    // still empty, and the third reaches 7 and fills it.
    EXPECT_EQ(sword->Upgrade()->ops.Nth(2).first, 5);
    EXPECT_EQ(sword->lv, 0);
    EXPECT_TRUE(sword->Upgrade()->ops_m.empty());
    EXPECT_EQ(sword->Upgrade()->ops_m.Keys(), Numbers{7});
    EXPECT_EQ(sword->Upgrade()->ToString(), "40103/1/7");
}

TEST_F(EquipmentTest, OptionValuesAndTheirTexts) {
    // The value splits into 60 at level 0 and 40.56 from ten levels, which is the split the "(60 +
    // 40.6)" text below shows after rounding.
    EXPECT_FLOAT_EQ(GetOptionValue(1, 3, 120, 10), 100.56f);
    // A roll of 120 leaves this at 3 rather than 3.6, because the option has a fixed value.
    EXPECT_FLOAT_EQ(GetOptionValue(4, 3, 120, 0), 3);

    const Shared<EquipData> sword = Own("s", Sword, 3, 10);
    // Grade 3, level 10 and roll 120 match the first GetOptionValue call above, so the texts can
    // be checked against 100.56.
    sword->mv = 120;
    sword->ops = {{52041, 80}, {3, 75}};
    EXPECT_EQ(GetMainOptionDesc(*sword), "Power +100.6");
    EXPECT_EQ(GetAdderMainOptionDesc(*sword), "Power +100.6 (60 + 40.6)");
    EXPECT_EQ(GetSubOptionDesc(*sword, 52041), "Speed +1.6 / Damage +40.8%");

    // Option values keep their plain number texts: one decimal for the types that have one, even where it is zero,
    // and no thousands separators, in descriptions, ranges, level bonuses and changes alike.
    const Shared<EquipData> mythic = Own("m", Sword, 7, 80);
    mythic->mv = 110;
    const Shared<EquipData> helmet = Own("h", Helmet, 7, 80);
    helmet->mv = 110;
    // Each pair holds the text produced and the text expected. At level 80 both main options gain
    // 8.128 times their base: 330 gives 2682.2 and 770 gives 6258.6.
    const std::pair<std::string, const char*> texts[] = {
        {GetOptionValueString(1041552.f, "add_hp"), "1041552.0"},
        {GetOptionValueString(6.f, "add_cri"), "6.0"},
        {GetOptionValueString(6.75f, "add_cri"), "6.8"},
        {GetOptionValueString(54000.4f, "add_spd_dmg"), "54000"},
        {GetOptionString(1234.f, "flame", false), "1234"},
        {GetOptionString(1234.f, "flame", true), "1234%"},
        {GetMainOptionDesc(*mythic), "Power +3012.2"},
        {GetMainOptionDesc(*helmet), "Health +7028.6"},
        {GetAdderMainOptionDesc(*mythic), "Power +3012.2 (330 + 2682.2)"},
        {GetAdderMainOptionDesc(*helmet), "Health +7028.6 (770 + 6258.6)"},
        {GetAdderOptionDesc(3, 3, 100, 10), "(10.0% + 6.8%)"},
        {GetOptionChangableDesc(3, 3, 1, 75, 0, 0), "Power +(7.0 ~ 10.0)%"},
        {GetOptionChangableDesc(7, 3, 1, 75, 0, 0), "Plague 3"},
        {GetOptionDesc(90102, 1, 100, 0, 0), "Defence +7.0"},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, expected);

    // Only the grade of the copy differs, so any change reported comes from the grade and not from
    // level or roll.
    const Shared<EquipData> upgraded = sword->Clone();
    upgraded->grade = 4;
    EXPECT_EQ(GetDeltaValueString(*sword, *upgraded, 1, true), "36");
    EXPECT_EQ(GetDeltaValueString(*sword, *upgraded, 3, false), "");
}

TEST_F(EquipmentTest, NamesPartsRollLettersAndChangeTexts) {
    // Positions 0 and 7 lie outside the named ones and give the same text as position 1. The roll
    // letters are tested on both sides of each limit: 95 is S, 94 and 85 are A, 84 and 75 are B,
    // 74 is C. The percent flag has no effect on add_cri, which shows the sign without it, or on
    // add_spd, which omits it even when asked.
    const std::pair<std::string, const char*> texts[] = {
        {GradeStr(7, true), "<color=#FF591F>신화</color>"},
        {GradeStr(6), "고대전설"},
        {GradeStr(0, true), "<color=#8C8C8C>일반</color>"},
        {PosNumStr(0), "투구"},
        {PosNumStr(1), "투구"},
        {PosNumStr(2), "방어구"},
        {PosNumStr(6), "목걸이"},
        {PosNumStr(7), "투구"},
        {GetOpsValueGrade(2, 110, 0), "C"},
        {GetOpsValueGrade(2, 60, 1), "S"},
        {GetOpsValueGrade(1, 95, 0), "S"},
        {GetOpsValueGrade(1, 94, 0), "A"},
        {GetOpsValueGrade(1, 85, 0), "A"},
        {GetOpsValueGrade(1, 84, 0), "B"},
        {GetOpsValueGrade(1, 75, 0), "B"},
        {GetOpsValueGrade(1, 74, 0), "C"},
        {GetOptionString(12.34f, "add_pow", true), "12.3%"},
        {GetOptionString(12.34f, "add_pow", false), "12"},
        {GetOptionString(6, "add_cri", false), "6.0%"},
        {GetOptionString(6, "add_spd", true), "6.0"},
        {GetOptionString(12.6f, "add_hp", true), "13%"},
        {GetOptionValueString(2.5f, "flame"), "2"}, // rounded half to even
        {GetOptionValueString(3.5f, "flame"), "4"},
        {GetOptionValueStringForWorldBoss(12.34f, "add_pow", true), "12.3"},
        {GetOptionValueStringForWorldBoss(12.34f, "add_pow", false), "12"},
        {GetOptionValueStringForWorldBoss(2.5f, "burn_occur", false), "2.5"},
        {GetOptionValueStringForWorldBoss(12.34f, "add_hp", false), "12.3"},
        {GetOptionValueStringForWorldBoss(2.5f, "flame", false), "2"},
        {GetOptionDesc(52041, 1, 100, 0, 100), "Speed +2.0 / Damage +34.0%"},
        {GetAdderOptionDesc(1, 3, 120, 10), "(60.0 + 40.6)"},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, expected);

    // The last digit of a sword's id follows the grade, with an even grade sharing the id of the
    // one below: 4 gives 401033 and 2 gives 401031, while 5 and 7 keep their own.
    const std::pair<int, int> partsIds[] = {{EidToPartsId(Ring, 7), 401051},  {EidToPartsId(Sword, 7), 401037},
                                            {EidToPartsId(Sword, 5), 401035}, {EidToPartsId(Sword, 4), 401033},
                                            {EidToPartsId(Sword, 2), 401031}, {EidToPartsId(Helmet, 3), 401013}};
    for (const auto& [id, expected] : partsIds)
        EXPECT_EQ(id, expected);

    // The second value of the speed option is the stronger one; no other option has one. A fixed value ignores the
    // roll and still grows with the level.
    EXPECT_FLOAT_EQ(GetOptionValue(52041, 1, 100, 0, true), 3.4f);
    EXPECT_FLOAT_EQ(GetOptionValue(52041, 1, 100, 0, false), 2);
    EXPECT_FLOAT_EQ(GetOptionValue(1, 1, 100, 0, true), 10);
    EXPECT_FLOAT_EQ(GetOptionValue(4, 5, 150, 10), 10.08f);
    EXPECT_FLOAT_EQ(GetSetOptionValue(1), 10);
    EXPECT_FLOAT_EQ(GradeColor(6).G, 0.6601781f);
    EXPECT_FLOAT_EQ(GradeColor(0).B, 1);
}

// Each slot offers its own options, so the order shown depends on finding a slot for every held
// option, not on the order they were added. Giving each option the first slot that accepts it is
// not enough, as the armour case shows.
TEST_F(EquipmentTest, OptionsAreShownBySlot) {
    const struct {
        int Eid;
        Numbers Held, Shown;
    } cases[] = {
        {Bow, {5, 3, 4}, {3, 4, 5}},
        {Armor, {3, 4}, {4, 3}},  // the second slot can only be 3, so the first must not take it as well
        {Helmet, {6}, {6}},       // rolled in a slot beyond the item's number of options
        {Helmet, {5, 4}, {5, 4}}, // the first slot drew the blank
        {Bow, {7, 52041, 4}, {7, 4, 52041}},
    };
    for (const auto& [eid, held, shown] : cases) {
        EquipData item;
        item.eid = eid;
        // Options are added in the listed order, so an answer that merely repeats the order of
        // insertion fails in the cases where Held and Shown differ.
        for (int oid : held)
            item.ops.Add(oid, 100);
        EXPECT_EQ(JEquipmentData::GetOptionIDByOpsOrder(item), shown);
    }
}

TEST_F(EquipmentTest, TheLoginLeavesOutImpossibleItems) {
    Own("old", Sword, 1);
    // With false the reply is the full login list, so "old" disappears. Grade 8, level 11 at grade
    // 1, an unknown eid and an empty record are all refused. "order" has the same values as "good"
    // but names the level before the grade; fields are taken in the order given, so level 40 is
    // judged before grade 4 is known. "reset_option" is no item: it becomes ChangeTempEquipment.
    Items().ApplyData(R"({
        "good": {"eid": "40103", "grade": 4, "lv": 40, "ops": {"3": 90, "4": 80, "5": 70}, "ops_m": {"7": 1, "6": 1}},
        "grade": {"eid": 40103, "grade": 8}, "level": {"eid": 40103, "grade": 1, "lv": 11},
        "order": {"eid": 40103, "lv": 40, "grade": 4}, "kind": {"eid": 1}, "blank": {},
        "reset_option": {"eid": 40103, "org_id": "good"}})"_json,
                      false);
    ASSERT_EQ(IdsOf(Items().Equipments), Ids{"good"});
    // A grade 4 item has room for two options, so the third one in the reply, 5, is dropped.
    EXPECT_EQ(Items().Find("good")->ops.Keys(), (Numbers{3, 4}));
    EXPECT_EQ(Items().Find("good")->ops_m.Keys(), Numbers{7});
    EXPECT_EQ(Items().ChangeTempEquipment->org_id, "good");
    // Items from the login list are not marked as new.
    EXPECT_FALSE(Items().HasNewEquipment());
    // A record or an option map that is not an object, null among them, stops the reply at that record.
    for (const char* flaw : {R"({"good": 5})", R"({"good": {"ops": null}})", R"({"good": {"ops_m": [7]}})"}) {
        EXPECT_ANY_THROW(Items().ApplyData(Value::Parse(flaw), true)) << flaw;
        // Every flawed reply targets the same item, so a record applied halfway before the throw
        // would show up here.
        EXPECT_EQ(Items().Find("good")->ops.Keys(), (Numbers{3, 4})) << flaw;
    }
}

TEST_F(EquipmentTest, ALaterReplyReplacesRecordsAndMarksNewOnes) {
    const Shared<EquipData> held = Own("a", Sword, 1, 2, Hero);
    held->ops = {{3, 90}};
    // With true the reply is a change to the store: "a" keeps what the record does not mention,
    // and its impossible grade 9 is ignored while level 3 is taken.
    Items().ApplyData(R"({"b": {"eid": 40101, "grade": 1}, "a": {"lv": 3, "grade": 9}})"_json, true);
    EXPECT_EQ(IdsOf(Items().Equipments), (Ids{"a", "b"}));
    // The store puts a new object in place of the old one, so a pointer taken earlier still shows
    // level 2. Code that needs current values has to look the item up again.
    EXPECT_EQ(held->lv, 2);
    EXPECT_EQ(Items().GetName("a", true, true), "[Weapon+3]");
    EXPECT_EQ(Items().Find("a")->grade, 1);
    EXPECT_EQ(Items().Find("a")->ops, held->ops);

    Items().ApplyDataForUpgrade(R"({"a": {"grade": 2, "owner": 0}})"_json);
    // The upgrade reply carries owner 0, yet the item must still be found as worn.
    EXPECT_EQ(Items().FindEquipped(2)->grade, 2);

    // Emptying the list in memory first proves that the mark is read back from the file. Only "b"
    // is in it, because "a" was already owned.
    Items().NewEquipments.clear();
    Items().LoadNewEquipmentState();
    EXPECT_EQ(Items().NewEquipments, Ids{"b"});
}

TEST_F(EquipmentTest, PresetsLendTheirBestLevelDownwardsOnly) {
    Own("best", Sword, 5, 40);
    Own("same", Bow, 5, 12);
    Own("lower", Bow, 2, 1);
    Own("higher", Bow, 6, 3);
    SavePreset(0, {"best"});
    SavePreset(1, {"same"});
    // The grade 5 sword at level 40 sets the best level for weapons. The grade 2 bow gets 20 of
    // it, while the grade 6 bow stands above the lender and keeps its own 3.
    EXPECT_EQ(Items().GetPresetBestLevelToCompare("lower"), 20);
    EXPECT_EQ(Items().GetPresetBestLevelToCompare("higher"), 3);
    // The number packs eid, two digits of grade and three of level: 40203, 05, 040. The worn bow
    // is really level 12 and is reported with the lent 40.
    EXPECT_EQ(Items().FindEquippedEidsWithFormat(), std::vector<int64_t>{4'020'305'040});

    Costumes().ApplyData(R"({"90101": {"cid": 90101, "lv": 3}, "equipped": [9010102]})"_json, false);
    // Ten fixed places, with 0 for each empty one. The costume packs as 90101, level 03 and 002,
    // the last being the ending of the equipped id 9010102.
    EXPECT_EQ(Items().FindEquippedEidsWithFormatForInfinite(),
              (std::vector<int64_t>{0, 0, 4'020'305'040, 0, 0, 0, 9'010'103'002, 0, 0, 0}));
}

TEST_F(EquipmentTest, APreviewDoesNotLowerRealLevels) {
    Own("best", Sword, 5, 40);
    Own("other", Bow, 5, 12);
    SavePreset(0, {"best"});
    Items().SaveEquipmentState(-1);
    // The preview answers with the item's own level 12. The ordinary query after it must still
    // give 40, which shows that the preview did not overwrite the shared best levels.
    EXPECT_EQ(Items().GetPresetBestLevelToCompareForTemp("other", -1), 12);
    EXPECT_EQ(Items().GetPresetBestLevelToCompare("other"), 40);
}

TEST_F(EquipmentTest, PresetsAreMatchedRestoredAndDropped) {
    Own("sword", Sword, 1);
    Own("bow", Bow, 1);
    Own("helmet", Helmet, 1);
    SavePreset(0, {"sword", "helmet"});
    SavePreset(2, {"bow", "helmet"});
    // The stored index is deliberately out of step with what is worn: the hero wears the set of
    // slot 2. The answer has to come from comparing the sets, and -1 means that none matches.
    JOption::Instance->Option.equippedPresetIdx = 0;
    EXPECT_EQ(Items().GetCurEquipmentStateWithSaveFileIdx(), 2);
    Items().Unequip("bow");
    EXPECT_EQ(Items().GetCurEquipmentStateWithSaveFileIdx(), -1);

    Items().UpdateEquipmentStateWithSaveFile(0);
    EXPECT_EQ(Items().FindEquippedIdAll(), (Ids{"sword", "helmet"}));
    // The return value is the id of the item that had to make way.
    EXPECT_EQ(Items().EquipForRefresh("bow", Hero), "sword");

    // Preset 0 names the removed sword and is dropped whole, helmet included; preset 2 does not
    // name it and stays.
    Items().Remove("sword");
    Items().CheckEquipmentData();
    EXPECT_FALSE(Items().LoadPresetIdList(0));
    EXPECT_TRUE(Items().LoadPresetIdList(2));
}

TEST_F(EquipmentTest, TheCurrentSetIsSentOnce) {
    // No value means there is nothing to send, which differs from the empty list expected below,
    // where a hero wearing nothing was saved.
    EXPECT_FALSE(Items().GetChangedEquippedList(Hero, false));
    SavePreset(-1, {});
    EXPECT_EQ(Items().GetChangedEquippedList(Hero, false), Ids{});
    Own("sword", Sword, 1);
    SavePreset(-1, {"sword"});
    Items().DeleteLocalDataAll();
    EXPECT_EQ(Items().GetChangedEquippedList(Hero, true), Ids{"sword"});
    // Once the set has been handed out, the next query must give no value at all.
    EXPECT_FALSE(Items().GetChangedEquippedList(Hero, false));
}

// A worn set that the screens never write, such as one item listed 10,000 times, would be refused by every battle
// start.
TEST_F(EquipmentTest, AWornSetThatTheScreensNeverWriteCountsAsUnreadable) {
    Own("sword", Sword, 1);
    Own("helmet", Helmet, 1);
    // Two hundred different ids contain no repeat, so a check for duplicates alone would let this
    // list through.
    Ids many;
    for (int i = 0; i < 200; ++i)
        many.push_back(ToText(i));
    for (const Ids& ids : {Ids(10000, "sword"), Ids{"sword", "helmet", "sword"}, many}) {
        // The lists are written straight to the files, bypassing SaveEquipmentState, to get
        // contents it would not produce.
        Loadouts::WriteIds(JEquipmentData::GetSaveFilePath(-1), ids);
        Loadouts::WriteIds(JEquipmentData::GetSaveFilePath(1), ids);
        // The same bad list is met in two ways: the queries answer with no value, while restoring
        // and checking presets throw.
        EXPECT_FALSE(Items().GetChangedEquippedList(Hero, false)) << ids.size();
        EXPECT_FALSE(Items().LoadPresetIdList(1)) << ids.size();
        EXPECT_ANY_THROW(Items().UpdateEquipmentStateWithSaveFile(1)) << ids.size();
        EXPECT_ANY_THROW(Items().CheckEquipmentData()) << ids.size();
    }
    // A proper list in the same file is read again, so the refusals above came from the contents
    // and left nothing blocked.
    Loadouts::WriteIds(JEquipmentData::GetSaveFilePath(-1), {"sword", "helmet"});
    EXPECT_EQ(Items().GetChangedEquippedList(Hero, false), (Ids{"sword", "helmet"}));

    // A list of locks that names an item twice costs only the repeat: both items stay locked.
    Loadouts::WriteIds(JEquipmentData::GetLockEquipmentSaveFilePath(), {"sword", "helmet", "sword"});
    Items().LoadLockEquipmentState();
    EXPECT_TRUE(Items().IsLocked("sword"));
    EXPECT_TRUE(Items().IsLocked("helmet"));
}

TEST_F(EquipmentTest, DamagedFilesCountAsMissingExceptWherePresetsAreRestored) {
    for (const char* name : {"/eqn", "/eql", "/eq", "/eq0", "/pet", "/pet0", "/co", "/con"})
        DamageFile(JData::PathOf(name));
    // These five calls must return normally on damaged files, since an escaping exception fails
    // the test. The log entry is the sign that the bad file was noticed.
    Items().LoadNewEquipmentState();
    Items().LoadLockEquipmentState();
    Items().UpdatePresetBestLevelToParts();
    Costumes().LoadNewEquipmentState();
    Costumes().UpdateEquipmentStateWithSaveFile();
    EXPECT_TRUE(Logged("/eql"));
    EXPECT_FALSE(Items().GetChangedEquippedList(Hero, false));
    EXPECT_FALSE(Pets().GetChangedEquippedList(false));
    EXPECT_FALSE(Costumes().GetChangedEquippedList(Hero, false));

    // Where presets are checked or matched, a damaged file is an error and not a missing preset.
    EXPECT_ANY_THROW(Items().CheckEquipmentData());
    EXPECT_ANY_THROW(Items().GetCurEquipmentStateWithSaveFileIdx());
    EXPECT_ANY_THROW(Pets().CheckEquipmentData());
}

TEST_F(EquipmentTest, SortsByTheChosenKeysThenByIdInDictionaryOrder) {
    for (const char* id : {"a1", "B1", "b1", "90"})
        Own(id, Sword, 1);
    Own("helmet", Helmet, 1);
    Own("strong", Sword, 1, 5);
    Own("ring", Ring, 2);
    Items().Sort(0);
    // Ids break ties in reverse dictionary order, where letter case counts only between otherwise
    // equal ids. Comparing character codes would give b1, a1, B1, 90 instead. Sort 0 puts the
    // higher grade first, so the ring leads; sort 1 goes by position first, so the ring comes
    // last.
    EXPECT_EQ(IdsOf(Items().Equipments), (Ids{"ring", "strong", "helmet", "B1", "b1", "a1", "90"}));
    Items().Sort(1);
    EXPECT_EQ(IdsOf(Items().Equipments), (Ids{"helmet", "strong", "B1", "b1", "a1", "90", "ring"}));
}

TEST_F(EquipmentTest, TheWorkshopListsWholeGroups) {
    Own("s1", Sword, 1, 0, Hero);
    for (const char* id : {"s2", "s3", "s4"})
        Own(id, Sword, 1);
    Own("b1", Bow, 6);
    Own("b2", Bow, 6);
    Own("m1", Bow, 7, 80);
    Own("m2", Bow, 7);

    // The worn s1 is listed too, and the grade 7 bows are not. Higher grades come first, then ids
    // in reverse.
    EXPECT_EQ(IdsOf(Items().GetEnableToUpgradeList(0, 3, 0, true)), (Ids{"b2", "b1", "s4", "s3", "s2", "s1"}));
    EXPECT_EQ(IdsOf(Items().GetEnableToUpgradeList(0, 2, 2, true)), (Ids{"b2", "b1"}));
    EXPECT_EQ(Items().GetEnableToCostumeUpgradeListForPosNum(1, 2, false).size(), 4u);
    // Without a chosen item only m1, at level 80, is offered; m2 has the same grade but level 0.
    // Once m1 is chosen, it is left out of its own materials.
    EXPECT_EQ(IdsOf(Items().GetMythicMaterialList(0, 0, 0, "")), Ids{"m1"});
    EXPECT_EQ(IdsOf(Items().GetMythicMaterialList(Bow, 0, 3, "m1")), (Ids{"b2", "b1"}));
    EXPECT_EQ(IdsOf(Items().GetMythicMaterialList(Bow, 0, 4, "m1")), Ids{"m2"});

    // Three swords form a group, as the worn s1 is not used up. Locking s2 leaves only s3 and s4,
    // too few for a group, so the list becomes empty instead of shorter.
    EXPECT_EQ(Items().GetEnableUpgradeList({2}, 1).size(), 3u);
    Items().AddLockEquipmentState("s2");
    EXPECT_TRUE(Items().GetEnableUpgradeList({2}, 1).empty());

    EXPECT_TRUE(Items().HasEnableToUpgradeItem());
    // Raising s3 and s4 splits the four grade 1 swords into two pairs. Neither pair is enough, and
    // nor are the two grade 6 bows, so nothing can be upgraded.
    Items().ApplyData(R"({"s3": {"grade": 2}, "s4": {"grade": 2}})"_json, true);
    EXPECT_FALSE(Items().HasEnableToUpgradeItem());
}
