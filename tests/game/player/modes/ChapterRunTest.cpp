/*
 * Exercises the held chapter run from start to end: its JSON forms for the request and the login,
 * the run file and the bank file, and the rules for waves, bosses, skills, pet pieces, floors,
 * bonuses and stage ids. Chapter(), User() and Modes() are shared state, so a test sets what it
 * needs first. A usual path is BeginRun for the nodes, SaveWithStart to enter one, ClearWave for
 * each wave, then ToCloudData. ForgetRun followed by ApplyData stands for a restart with a login,
 * and ApplyData also reads the bank back from its file.
 */
#include "base/data/Lists.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/framework/data/JData.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/ModesTest.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"
#include "game/player/skills/JSkillData.h"

#include <set>

using Common::JData;

namespace {

// The banked loot as the game wrote it before it kept the equipment.
struct OlderDropData {
    // The name and default match the current record's member, so that a file in the older form
    // differs just by the members it lacks.
    int selectedNodeIdx = -1;
    int gold = 0;
};
RECORD(OlderDropData, selectedNodeIdx, gold)

class ChapterRunTest : public ModesTest {
protected:
    // Fresh drops of these kinds as a finish lists them, each number in the text form that the bank parses.
    static std::string DroppedItems(const std::vector<std::string>& eids) {
        // Doubled braces in the pattern are Format's escape for one literal brace, and {0} takes
        // the kind. The quoted numbers matter: a bank that read numbers alone would fail on these
        // items.
        std::vector<std::string> items;
        for (const std::string& eid : eids)
            items.push_back(Format(R"({{"eid": "{0}", "grade": "1", "lv": "0", "mv": "100", "owner": "0",
                                        "ops": {{"50001": "3"}}, "ops_m": {{}}}})",
                                   eid));
        return "[" + Join(",", items) + "]";
    }

    using enum DungeonType;

    // Above the 32-bit limit of 2,147,483,647, so hit points that pass through an int anywhere on
    // their way come back changed.
    static constexpr int64_t HugeHp = 5'000'000'000;

    // Fixes the arguments that most tests don't care about: level 2, experience 30, one
    // resurrection, 777 for RS and 3 for PR. Tests that compare those values must use these
    // numbers or call Chapter().ClearWave themselves.
    static void ClearWave(int64_t hp, bool isLast, const DropItemData& loot = {}) {
        Chapter().ClearWave(hp, 2, 30, 1, 530, 0, loot, 777, 3, isLast);
    }
};

} // namespace

TEST_F(ChapterRunTest, SurvivesTheTripThroughItsRequestAndLoginForms) {
    Chapter().CurDiff = 2;
    Chapter().SetCurChapter(5);
    // The chapter and difficulty are set before the run begins. Node 1 is then overwritten with a
    // value in each member, 0.1f among them, which has no exact binary form and so tests the text
    // form of positions.
    BeginRun({normal, elite, boss});
    *Chapter().Nodes[1] = {1, {12.25f, 0.1f}, 1, 2, {2}, elite, true, {6}};
    Chapter().SaveWithStart(0, 1000, false);
    Chapter().AddSkill("7604");
    Chapter().AddSelectedSkill(1);
    Chapter().UseExtraSkill(1);
    ClearWave(HugeHp, true);
    // A copy and not a pointer, since the login below refills the nodes and the comparison needs
    // the values from before.
    const DungeonNode fancy = *Chapter().Nodes[1];
    const Value sent = Value::Object(), sentAgain = Value::Object();
    // With true the form carries the nodes as well. The form for false, spelled out in
    // ARunSaveWorkedByHand, has none, and a run could not be restored from it.
    Chapter().ToCloudData(sent, true);

    ForgetRun();
    // Parsing the text again, instead of handing over the same object, makes the values pass
    // through real JSON, as they would between two sessions.
    Chapter().ApplyData(Value::Parse(sent.ToJson()));
    Chapter().ToCloudData(sentAgain, true);

    // Comparing whole texts covers each key that the form writes. A key that is written but not
    // read back shows up here as a default value in the second text.
    EXPECT_EQ(sentAgain.ToJson(), sent.ToJson());
    EXPECT_EQ(*Chapter().Nodes.at(1), fancy);
    EXPECT_EQ(Chapter().Hp, HugeHp);
    EXPECT_EQ(Chapter().RS, 777);
    EXPECT_EQ(Chapter().Cleared, Numbers{0});
    // "chapter" comes before "diff" in the request.
    EXPECT_EQ(Chapter().CurChapterHard, 5);
    // Difficulty 2 selects the hard chapter. Had the 5 been stored as soon as "chapter" was read,
    // under the difficulty of a fresh run, it would stand here instead of 1.
    EXPECT_EQ(Chapter().CurChapterNormal, 1);
    EXPECT_EQ(Modes().GetCurrentData(), JDungeonData::Instance);
}

// After linking an account the game logs in again with the run still held: the second login's lists and sets replace
// what the first left, or the next finish would send each of them doubled.
TEST_F(ChapterRunTest, ASecondLoginMidRunHoldsWhatOneLoginGives) {
    BeginRun({normal, elite, boss});
    Chapter().SaveWithStart(0, 1000, false);
    Chapter().AddSkill("7604");
    Chapter().AddSelectedSkill(1);
    ClearWave(HugeHp, true);
    // These four lists are filled by hand, because a single cleared stage would leave some of them
    // empty and an empty list looks the same when doubled.
    Chapter().LatestBosses = {8};
    Chapter().LatestEliteBosses = {5};
    Chapter().ExceptsNormalWaveInfoIdx = {11};
    Chapter().ExceptsEliteWaveInfoIdx = {21};
    const Value stored = Value::Object();
    Chapter().ToCloudData(stored, true);
    // The record is rebuilt from text, so nothing that ForgetRun or the logins do to the live run
    // can change it.
    const Value record = Value::Parse(stored.ToJson());

    ForgetRun();
    Chapter().ApplyData(record);
    const Value once = Value::Object();
    Chapter().ToCloudData(once, true);
    // Guards for the comparison below: if the first login left these empty, the second could
    // double nothing and the test would pass without proving anything.
    ASSERT_FALSE(Chapter().Cleared.empty());
    ASSERT_FALSE(Chapter().Skills.empty());
    ASSERT_FALSE(Chapter().LatestSelectedSkill.empty());

    // No ForgetRun comes before this login, and that is the point: it lands on a run that is
    // already filled.
    Chapter().ApplyData(record);
    const Value twice = Value::Object();
    Chapter().ToCloudData(twice, true);
    EXPECT_EQ(twice.ToJson(), once.ToJson());
    EXPECT_EQ(Count(Chapter().Nodes), 3);
}

// Every key of the login's "dungeon", with "chapter" before "diff" and lists that replace what the record holds.
TEST_F(ChapterRunTest, TheLoginRecordFillsEveryField) {
    // The normal chapter is expected to end as this 4, while the record's 6 goes to the inferno
    // chapter that "diff" 3 selects.
    User().LatestChapter = 4;
    // A leftover that the record's [0, 2] must replace. A login that appended would give {1, 0,
    // 2}.
    Chapter().Cleared = {1};
    // Numbers and texts are mixed on purpose: "rs" is the text "99" and must become 99, while the
    // skill 7605 is a number and must become the text "7605". The hit points of 3,000,000,000
    // don't fit in 32 bits.
    Chapter().ApplyData(R"({"chapter": 6, "tgold": 900, "drs": 31337, "skill": ["7604", 7605], "diff": 3, "exp": 44,
        "eewavei": [21], "dmc": 57, "lskill": ["3", 1], "cleared": [0, 2], "score": 12, "enwavei": [11, 30],
        "leboss": [5], "rc": 2, "pr": 4, "lv": 7, "rs": "99", "hp": 3000000000, "uex2": 1, "selected": 2, "uex": 3,
        "lboss": [8, 9], "ss": 77, "nodes": [{"idx": 2, "pos": ["1.5", 2], "depth": 1, "ypos": 3, "random": "1",
        "type": "elite", "neighbor": [4], "path_idxes": [6]}]})"_json);

    const JDungeonData& run = Chapter();
    EXPECT_EQ((Numbers{run.CurChapterNormal, run.CurChapterHard, run.CurChapterInferno, run.CurDiff, run.OrgDiff}),
              (Numbers{4, 1, 6, 3, 3}));
    EXPECT_EQ((Numbers{run.TotalGold, run.DungeonRandomSeed, run.Exp, run.DeadMonsterCount, run.CurScore,
                       run.ResurrectionCnt, run.PR, run.Lv, run.RS, run.UsedExtra2, run.Selected, run.UsedExtra}),
              (Numbers{900, 31337, 44, 57, 12, 2, 4, 7, 99, 1, 2, 3}));
    EXPECT_EQ(run.Hp, 3'000'000'000);
    EXPECT_EQ(run.SkillStone, 0) << "the request's \"ss\" is not read back";
    EXPECT_EQ(run.Skills, (Ids{"7604", "7605"}));
    EXPECT_EQ(run.Cleared, (Numbers{0, 2}));
    EXPECT_EQ(run.LatestSelectedSkill, (Numbers{3, 1}));
    EXPECT_EQ(run.LatestBosses, (Numbers{8, 9}));
    EXPECT_EQ(run.LatestEliteBosses, Numbers{5});
    EXPECT_EQ(run.ExceptsNormalWaveInfoIdx, (Numbers{11, 30}));
    EXPECT_EQ(run.ExceptsEliteWaveInfoIdx, Numbers{21});
    // The record's single node lands at place 0 although its idx is 2, so a place in the list and
    // an idx are not interchangeable.
    ASSERT_EQ(Count(run.Nodes), 1);
    EXPECT_EQ(*run.Nodes[0], (DungeonNode{2, {1.5f, 2}, 1, 3, {4}, elite, true, {6}}));
}

// A stage of two waves on chapter 5 of the hard difficulty, and what the run file and the request form then hold.
TEST_F(ChapterRunTest, ARunSaveWorkedByHand) {
    const auto waves = MakeShared<Common::StageWaveInfo>();
    waves->Waves.resize(2);
    // One set that spans 20 depths and has one candidate leaves no choice of waves. The run
    // remembers the pick as 10, for set 1 and candidate 0, which is the "enwavei" of the request
    // below.
    DungeonWaveInfo::Load()->NormalWaveSet = {{20, {waves}}};
    Chapter().CurDiff = 2;
    Chapter().SetCurChapter(5);
    BeginRun({normal, normal});

    // The first stage starts with the hero's full hit points.
    Chapter().SaveWithStart(0, 1800, false);
    // GetCurHp is -1 where there is no usable run file, so 1800 also shows that entering the stage
    // has written one.
    EXPECT_EQ(Chapter().GetCurHp(), 1800);
    Chapter().ClearWave(1240, 3, 17, 1, 260, 9, {.Gold = 150, .Dia = 7, .Stone_2 = 3, .SkillStone = 4}, 4242, 2, false);
    // The first wave's gold shows in Gold alone. TotalGold stays 0 until a call with isLast true.
    EXPECT_EQ((Numbers{Chapter().Wave, Chapter().Gold, Chapter().TotalGold}), (Numbers{2, 150, 0}));
    EXPECT_EQ(Chapter().GetCurHp(), 1240);
    // The loot is the stage's total so far, and the last wave banks its gold.
    Chapter().ClearWave(980, 4, 5, 1, 410, 14, {.Gold = 320, .Dia = 9, .Stone_2 = 3, .SkillStone = 6}, 5151, 2, true);
    // The second call's 320 replaces the first call's 150. Adding them would give 470 in both
    // fields. Wave stays at 2, since no third wave follows.
    EXPECT_EQ((Numbers{Chapter().Wave, Chapter().Gold, Chapter().TotalGold}), (Numbers{2, 320, 320}));

    // The file holds far less than the run does: the level is 4 in memory by now, yet the file
    // gives the default 1.
    const std::optional<DungeonData> file = Chapter().Load();
    ASSERT_TRUE(file);
    // Only the chapter and the hit points are filled.
    EXPECT_EQ((Numbers{file->chapter, int(file->hp), file->selected, file->lv, file->exp, file->pr}),
              (Numbers{5, 980, -1, 1, 0, 0}));
    EXPECT_TRUE(file->cleared.empty() && file->nodes.empty() && file->skills.empty());

    const Value request = Value::Object();
    Chapter().ToCloudData(request, false);
    // Compared as text, so the order of the keys counts too. Level 4, experience 5, "rc" 1, "rs"
    // 5151 and "pr" 2 come from the last ClearWave, and "ss" 6 is that call's SkillStone, not 4 +
    // 6.
    EXPECT_EQ(request.ToJson(), R"({"selected":0,"cleared":[0],"chapter":5,"diff":2,"hp":980,"lv":4,"exp":5,"ss":6,)"
                                R"("rc":1,"pr":2,"rs":5151,"uex":0,"uex2":0,"dmc":0,"skill":[],"lskill":[],"lboss":[],)"
                                R"("leboss":[],"enwavei":[10],"eewavei":[]})");
}

// Keys take effect one by one in the record's order and nothing is rolled back. "exp" stands
// before the flaw and stays applied, while "rc" stands after it and is never reached.
TEST_F(ChapterRunTest, AMalformedLoginRecordStopsAtItsKey) {
    for (const char* flaw : {R"("lv": "high")", R"("cleared": 3)", R"("cleared": null)", R"("skill": null)",
                             R"("nodes": [7])", R"("nodes": [{"type": "Boss"}])", R"("nodes": [{"neighbor": null}])"}) {
        // Each flaw needs a fresh run, or the Exp of 4 could be left over from the round before.
        ForgetRun();
        EXPECT_ANY_THROW(Chapter().ApplyData(Value::Parse(Format(R"({{"exp": 4, {0}, "rc": 1}})", flaw)))) << flaw;
        EXPECT_EQ(Chapter().Exp, 4);
        EXPECT_EQ(Chapter().ResurrectionCnt, 0);
    }
}

TEST_F(ChapterRunTest, ClosingTheGameDoesNotHeal) {
    BeginRun({normal, normal});
    // The extra 5 is lost if the value passes through a float, whose neighbours at this size lie
    // hundreds apart.
    Chapter().SaveWithStart(0, HugeHp + 5, false);
    EXPECT_EQ(Chapter().GetCurHp(), HugeHp + 5);
    EXPECT_FALSE(Chapter().StartWithHavingSaveData);

    Chapter().Save(350);
    // Entering the same node again, with 1000 offered as full hit points, must take the saved 350.
    // Otherwise closing and reopening the game would be a free heal.
    Chapter().SaveWithStart(0, 1000, false);
    EXPECT_EQ(Chapter().Hp, 350);
    EXPECT_TRUE(Chapter().StartWithHavingSaveData);

    // Later nodes carry the hit points over, and a damaged file counts as none.
    ClearWave(200, true);
    // With the file unreadable, the 200 can come only from the run held in memory, and entering
    // node 1 writes it to a new file.
    DamageFile(JDungeonData::GetSaveFilePath());
    Chapter().SaveWithStart(1, 1000, false);
    EXPECT_EQ(Chapter().GetCurHp(), 200);
}

// On these node types neither the start nor Save(10) leaves a file, so GetCurHp answers -1. The
// starting hit points are still kept in OrgHp, which is checked for the types other than
// supporter.
TEST_F(ChapterRunTest, SafeNodesWriteNoFile) {
    for (DungeonType type : {supporter, bonus_gold, bonus_pet, christmas, magic_jewellery}) {
        BeginRun({type});
        Chapter().SaveWithStart(0, 640, false);
        Chapter().Save(10);
        EXPECT_EQ(Chapter().GetCurHp(), -1) << EnumName(type);
        if (type != supporter) EXPECT_EQ(Chapter().OrgHp, 640);
    }
}

TEST_F(ChapterRunTest, BankedLootOutlastsTwoRestartsButNotADamagedFile) {
    BeginRun({normal, normal, normal, normal});
    // Taken before the loot is added, so what the restarts bring back below must come from the
    // bank file and not from this record.
    const Value run = Value::Object();
    Chapter().ToCloudData(run, true);
    // Amounts for one key add up, and a text counts like a number: 120 + "120" gives the 240
    // expected below.
    Chapter().AddDropData("gold", 120);
    Chapter().AddDropData("gold", "120");
    Chapter().AddDropData("dia", 5);
    Chapter().AddDropData("equipments", Value::Parse(DroppedItems({"40101", "40102", "40103"})));
    // Each of the finish's other keys, with an amount of its own.
    int amount = 0;
    // Amounts run from 1 for "sstone" to 19 for "bingo", all different, so two keys that were
    // swapped or sent to the same field would show in the counters.
    for (const char* key :
         {"sstone", "mps", "stone_1", "stone_2", "stone_3", "stone_4", "stone_5", "mts", "el", "uexp", "ohMyPet",
          "dropGball", "xmasDrop_1", "xmasDrop_2", "xmasDrop_3", "jewel_1", "jewel_2", "jewel_3", "bingo"})
        Chapter().AddDropData(key, ++amount);
    // Both equipment keys feed the one list droppedEquipmentsEids, which ends as 40101, 40102,
    // 40103 and so matches the three items added above, one kind for each.
    Chapter().AddDropData("dropped_equipments", R"([40101, "40102"])"_json);
    Chapter().AddDropData("dropped_equipments_all", R"([40103])"_json);
    Chapter().AddDropData("dropped_pets", R"([62001])"_json);
    Chapter().DropData.selectedNodeIdx = 3;
    Chapter().SaveDropData();
    // The order here must stay in step with the expected list below, because the two are compared
    // by position. A new counter needs a place in both.
    const auto counters = [](const DropData& d) {
        return Numbers{d.selectedNodeIdx,
                       d.gold,
                       d.dia,
                       d.skillStone,
                       d.magicPowerStone,
                       d.magicStone_1,
                       d.magicStone_2,
                       d.magicStone_3,
                       d.magicStone_4,
                       d.magicStone_5,
                       d.mythicStone,
                       d.elixir,
                       d.exp,
                       d.Event_petpaper,
                       d.Event_ball,
                       d.AnotherPiece,
                       d.Event_ornament_ball,
                       d.Event_ornament_sock,
                       d.Event_ornament_star,
                       d.Event_ornament_sapphire,
                       d.Event_ornament_emerald,
                       d.Event_ornament_ruby,
                       d.EventMiracleBlood,
                       d.EventMiracleTeeth,
                       d.EventMiracleChain,
                       d.Event_bingo};
    };
    // Node 3, gold 240, then 0 for dia although 5 was added, so that key is not banked. The run
    // from 1 to 19 follows the keys, broken by zeros for AnotherPiece and the three EventMiracle
    // fields, which none of these keys fills.
    const Numbers banked = {3, 240, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 13, 14, 15, 16, 17, 18, 0, 0, 0, 19};
    EXPECT_EQ(counters(Chapter().DropData), banked);

    // The second round shows that reading the bank does not use up its file.
    for (int restart = 0; restart < 2; ++restart) {
        ForgetRun();
        Chapter().ApplyData(run);
        ASSERT_EQ(Chapter().DropData.items.size(), 3u);
        // The drop gave the text "3" for this option. The bank holds the number 3 after the
        // reload.
        EXPECT_EQ(Chapter().DropData.items.at(0)["ops"].ToJson(), R"({"50001":3})");
        EXPECT_EQ(counters(Chapter().DropData), banked);
        EXPECT_EQ(Chapter().DropData.droppedEquipmentsEids, (Numbers{40101, 40102, 40103}));
        EXPECT_EQ(Chapter().DropData.Pets, Numbers{62001});
    }

    // A file written before it kept the equipment has none.
    JData::_SaveJsonFile(JDungeonData::GetDropDataSaveFilePath(), OlderDropData{.gold = 240}, true);
    Chapter().LoadDropData();
    EXPECT_EQ(Chapter().DropData.gold, 240);
    EXPECT_TRUE(Chapter().DropData.items.empty());

    // A damaged bank file is deleted, and loading it leaves the loot already in memory alone,
    // hence the 240 that stays.
    DamageFile(JDungeonData::GetDropDataSaveFilePath());
    Chapter().LoadDropData();
    EXPECT_EQ(Chapter().DropData.gold, 240);
    EXPECT_FALSE(JData::IsExistsFile(JDungeonData::GetDropDataSaveFilePath()));
}

// A bank that the game never writes would be refused at the run's end, again at every try: what it holds beyond the
// game's writing is dropped at login, and the rest of the loot stays. An item that the game never writes costs only
// itself and its kind, a pet piece of no pet only itself. A run file whose hit points leave the hero with an empty
// gauge counts as damaged, and another member beyond the run's start starts afresh.
TEST_F(ChapterRunTest, ABankOrRunFileThatTheGameNeverWritesCountsAsDamaged) {
    BeginRun({normal, normal, normal});
    const Value run = Value::Object();
    Chapter().ToCloudData(run, true);
    const Value item =
        R"({"eid": 40101, "grade": 1, "lv": 0, "mv": 100, "owner": 0, "ops": {"50001": 3}, "ops_m": {}})"_json;
    // Goes through text to get a separate value, so that Set changes the copy and every row still
    // starts from the same sound item.
    const auto with = [&item](std::string_view key, const Value& value) {
        const Value copy = Value::Parse(item.ToJson());
        copy.Set(key, value);
        return copy;
    };
    // Kind and item go into two parallel lists that have to agree entry by entry. Several rows
    // below break exactly this agreement.
    const auto add = [](DropData& bank, int kind, const Value& dropped) {
        bank.droppedEquipmentsEids.push_back(kind);
        bank.items.push_back(dropped);
    };
    struct Case {
        // Damage is applied to a sound bank. The two flags tell what else is lost with the damage,
        // and with both false the gold and both items must survive.
        std::function<void(DropData&)> Damage;
        bool CostsGold = false, CostsItems = false;
    };
    // Rows go from amounts out of range, through a node index beyond the three nodes and an
    // unknown pet, to lists that disagree and items with a bad member. Clearing the items costs
    // the kinds too, since two kinds without items can't be paired. An extra kind or item without
    // its partner goes alone.
    const Case cases[] = {
        {[](DropData& bank) { bank.gold = -1; }, true},
        {[](DropData& bank) { bank.mythicStone = -1; }},
        {[](DropData& bank) { bank.gold = INT32_MAX; }, true},
        {[](DropData& bank) { bank.skillStone = INT32_MAX; }},
        {[](DropData& bank) { bank.dia = 5; }},
        {[](DropData& bank) { bank.selectedNodeIdx = 7; }},
        {[](DropData& bank) { bank.Pets.push_back(999999); }},
        {[](DropData& bank) { bank.items.clear(); }, false, true},
        {[&](DropData& bank) { bank.droppedEquipmentsEids.push_back(40101); }},
        {[&](DropData& bank) { bank.items.push_back(item); }},
        {[&](DropData& bank) { add(bank, 999999, with("eid", 999999)); }},
        {[&](DropData& bank) { add(bank, 40101, with("grade", 9)); }},
        {[&](DropData& bank) { add(bank, 40101, with("mv", -4)); }},
        {[&](DropData& bank) { add(bank, 40101, with("ops", R"({"1": 3})"_json)); }},
        {[&](DropData& bank) { add(bank, 40102, item); }},
        {[&](DropData& bank) { add(bank, 40101, with("eid", "x")); }},
        {[&](DropData& bank) { add(bank, 40101, Value(3)); }},
    };
    for (int row = 0; row < int(std::size(cases)); ++row) {
        DropData bank{.selectedNodeIdx = 1, .gold = 240, .Pets = {62001}};
        add(bank, 40101, item);
        // The 101 marks the second item, so the check on items[1] can tell that the right two are
        // kept, in their order.
        add(bank, 40101, with("mv", 101));
        cases[row].Damage(bank);
        Chapter().DropData = bank;
        // Saving writes the bank as it is, flaw included. The sorting out happens when ApplyData
        // loads it.
        Chapter().SaveDropData();
        ForgetRun();
        Chapter().ApplyData(run);
        const bool costsItems = cases[row].CostsItems;
        EXPECT_EQ(Chapter().DropData.gold, cases[row].CostsGold ? 0 : 240) << row;
        const std::vector<int> kinds = costsItems ? std::vector<int>{} : std::vector{40101, 40101};
        EXPECT_EQ(Chapter().DropData.droppedEquipmentsEids, kinds) << row;
        ASSERT_EQ(Count(Chapter().DropData.items), costsItems ? 0 : 2) << row;
        if (!costsItems) EXPECT_EQ(Chapter().DropData.items[1]["mv"], 101) << row;
        EXPECT_EQ(Chapter().DropData.dia, 0) << row;
        EXPECT_EQ(Chapter().DropData.Pets, std::vector<int>{62001}) << row;
        // Some loot is left in each row, at the least the pet piece, so the file has to stay.
        EXPECT_TRUE(JData::IsExistsFile(JDungeonData::GetDropDataSaveFilePath())) << row;
    }
    // An undamaged bank with one item, to show that the checks don't cost a sound one its gold.
    Chapter().DropData = {.selectedNodeIdx = 1, .gold = 240, .droppedEquipmentsEids = {40101}, .items = {item}};
    Chapter().SaveDropData();
    ForgetRun();
    Chapter().ApplyData(run);
    EXPECT_EQ(Chapter().DropData.gold, 240);

    // An answer of -1 means the file counts as none. Hit points of 0 or less are enough for that,
    // and so is chapter 20, even with 5 hit points.
    for (const char* file : {R"({"chapter": 1, "hp": 0})", R"({"chapter": 1, "hp": -2})", R"({"chapter": 20, "hp": 5})",
                             R"({"chapter": 20, "hp": 0})"}) {
        JData::_SaveJsonFile(JDungeonData::GetSaveFilePath(), Value::Parse(file), true);
        EXPECT_EQ(Chapter().GetCurHp(), -1) << file;
    }
    // A level or a cleared list in the file doesn't make it damaged: the hit points are still
    // taken.
    for (const char* file : {R"({"chapter": 1, "hp": 5, "lv": 3})", R"({"chapter": 1, "hp": 5, "cleared": [0]})"}) {
        JData::_SaveJsonFile(JDungeonData::GetSaveFilePath(), Value::Parse(file), true);
        EXPECT_EQ(Chapter().GetCurHp(), 5) << file;
    }
    JData::_SaveJsonFile(JDungeonData::GetSaveFilePath(), R"({"chapter": 1, "hp": 5})"_json, true);
    EXPECT_EQ(Chapter().GetCurHp(), 5);
}

// A bank holds no more than the floors that the run has played can drop, by the rule by which the server pays it: two
// floors cleared of chapter 1 and the third being played, at 300,000 gold or stones a floor, 1,000 drops, 9 items or 50
// pet pieces or 54 of the two, and 2,000,000 of the hero's experience. One beyond that would be refused at the run's
// end, and is dropped at login.
TEST_F(ChapterRunTest, ABankHoldsNoMoreThanTheFloorsPlayedDrop) {
    BeginRun({normal, normal, normal, normal});
    // Must be set before ToCloudData, because the limits follow from the floors in the record that
    // ApplyData restores: two cleared and one in play make three.
    Chapter().Cleared = {0, 1};
    const Value run = Value::Object();
    Chapter().ToCloudData(run, true);
    // Three floors' pieces: 30 of each of five pets.
    std::vector<int> pieces;
    // 5 pets at 30 pieces make 150, which is 3 floors at 50. That meets the total exactly while
    // each pet stays at 30, the most that one pet may have here, as the row with 31 shows.
    for (int pet = 62001; pet <= 62005; ++pet)
        pieces.insert(pieces.end(), 30, pet);
    const auto items = [](DropData& bank, int count) {
        bank.droppedEquipmentsEids.assign(count, 40101);
        bank.items.assign(count,
                          R"({"eid": 40101, "grade": 1, "lv": 0, "mv": 100, "owner": 0, "ops": {}, "ops_m": {}})"_json);
    };
    struct Case {
        const char* Name;
        std::function<void(DropData&)> Fill;
        bool IsKept;
    };
    // Rows come as the largest amount kept and one beyond it: 3 x 300,000 gold, 3 x 1,000 balls, 3
    // x 9 = 27 items. The extra piece is of a sixth pet, so it breaks the total of 150 and not the
    // limit for one pet. Together, 150 pieces and 12 items meet 3 x 54 = 162, and a 13th item is
    // one too many.
    const Case cases[] = {
        {"the gold of three floors", [](DropData& bank) { bank.gold = 900'000; }, true},
        {"a coin more", [](DropData& bank) { bank.gold = 900'001; }, false},
        {"fifty million", [](DropData& bank) { bank.gold = 50'000'000; }, false},
        {"mythic stones", [](DropData& bank) { bank.mythicStone = 900'001; }, false},
        {"the hero's experience", [](DropData& bank) { bank.exp = 6'000'000; }, true},
        {"more experience", [](DropData& bank) { bank.exp = 6'000'001; }, false},
        {"event balls", [](DropData& bank) { bank.Event_ball = 3'000; }, true},
        {"more event balls", [](DropData& bank) { bank.Event_ball = 3'001; }, false},
        {"the items of three floors", [&](DropData& bank) { items(bank, 27); }, true},
        {"an item more", [&](DropData& bank) { items(bank, 28); }, false},
        {"pet pieces", [&](DropData& bank) { bank.Pets = pieces; }, true},
        {"more pet pieces", [&](DropData& bank) { bank.Pets = pieces, bank.Pets.push_back(62006); }, false},
        {"more pieces of one pet", [&](DropData& bank) { bank.Pets.assign(31, 62001); }, false},
        {"items beside pet pieces", [&](DropData& bank) { bank.Pets = pieces, items(bank, 12); }, true},
        {"an item more beside them", [&](DropData& bank) { bank.Pets = pieces, items(bank, 13); }, false},
    };
    for (const Case& c : cases) {
        DropData bank;
        c.Fill(bank);
        Chapter().DropData = bank;
        Chapter().SaveDropData();
        ForgetRun();
        Chapter().ApplyData(run);
        // Each bank holds just the loot under test, so dropping it leaves nothing, and the file
        // goes as well. An excess costs the whole amount and is not cut down to the limit.
        EXPECT_EQ(Chapter().HasBankedLoot(), c.IsKept) << c.Name;
        EXPECT_EQ(JData::IsExistsFile(JDungeonData::GetDropDataSaveFilePath()), c.IsKept) << c.Name;
    }
}

TEST_F(ChapterRunTest, WaveListsDoNotRepeatUntilTheirSetIsPlayedOut) {
    // A reference to the loaded table itself, so that the run sees the sets put in below.
    DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    const auto list = [] { return MakeShared<Common::StageWaveInfo>(); };
    stored.NormalWaveSet = {{3, {list()}}, {3, {list(), list(), list()}}, {4, {list()}}};
    // Sets are numbered from 1 and cover 3, 3 and 4 depths: 0 to 2 are set 1, 3 to 5 set 2, and 6
    // to 9 set 3. Depth 12 lies past all ten and gives set 1.
    for (auto [depth, set] : {std::pair{0, 1}, {2, 1}, {3, 2}, {6, 3}, {12, 1}})
        EXPECT_EQ(JDungeonData::GetDiffFloorByDepth(depth, normal), set) << depth;

    const auto node = MakeShared<DungeonNode>(DungeonNode{.depth = 4});
    // An entry is ten times the set's number plus the candidate's place from 0. Depth 4 falls in
    // set 2, where 20 and 22 are taken, so 21 is the one left and the pick is certain.
    Chapter().ExceptsNormalWaveInfoIdx = {10, 20, 22};
    Chapter().SetCurWaveInfo(node);
    EXPECT_EQ(Chapter().CurStageWaveInfo, stored.NormalWaveSet[1].Candidates[1]);
    EXPECT_EQ(Chapter().ExceptsNormalWaveInfoIdx, (Numbers{10, 20, 22, 21}));
    Chapter().SetCurWaveInfo(node);
    // With 20, 21 and 22 all used, the list is emptied and the new pick is its one entry. The 10
    // of set 1 goes too.
    EXPECT_EQ(Count(Chapter().ExceptsNormalWaveInfoIdx), 1);
}

TEST_F(ChapterRunTest, ANewPlayerStartsWithTheTutorial) {
    // Has to be set before the node is entered, since SaveWithStart chooses the waves. Node 0 then
    // gets the tutorial's waves, four before a boss, in place of those for an elite node.
    User().IsFirstPlay = true;
    BeginRun({elite, normal});
    Chapter().SaveWithStart(0, 1000, false);
    EXPECT_EQ(Chapter().CurWaveInfo().diff, 21);
    for (int wave = 1; wave < 5; ++wave)
        ClearWave(900, false);
    EXPECT_TRUE(Chapter().CurWaveInfo().is_boss);
    ClearWave(900, true, {.Gold = 40});
    EXPECT_EQ(Chapter().TotalGold, 40);
    EXPECT_FALSE(Chapter().IsLastStage());

    Chapter().SaveWithStart(1, 1000, false);
    // The next node is back to ordinary waves, with a diff of 1 instead of 21.
    EXPECT_EQ(Chapter().CurWaveInfo().diff, 1);
    EXPECT_TRUE(Chapter().IsLastStage());
    EXPECT_EQ(Chapter().CurStage(), 102);
}

TEST_F(ChapterRunTest, EveryLesserBossIsMetBeforeAnyReturns) {
    SetTable("chapter", "cid,chapter,diff,map_res_idx,boss_id,boss_ids\n1,1,1,1,99,11;12;13");
    BeginRun({boss_rush, boss_rush, boss_single});
    Numbers met;
    for (int node = 0; node < 3; ++node) {
        Chapter().SaveWithStart(node, 1000, false);
        // The number of waves is read once, on entering the node, and counted down, so the last
        // ClearWave is the one with left at 1. The boss is set anew for each wave.
        for (int left = Count(Chapter().CurStageWaveInfo->Waves); left > 0; --left) {
            Chapter().SetCurMapBossId();
            met.push_back(Chapter().CurMapBossId);
            ClearWave(900, left == 1);
        }
    }
    // The table's three lesser bosses come in turn across both boss_rush nodes, so the list of
    // those met outlives a node. 11 returns only after 13, and the boss_single node brings the
    // boss_id, 99.
    EXPECT_EQ(met, (Numbers{11, 12, 13, 11, 99}));
}

TEST_F(ChapterRunTest, KeepsTheRunsSkills) {
    SetTable("skill", R"(sid,type,action,overlapable,value_1_l1,value_1_l2
1,sub,hp_up,1,10,25
2,sub,pierce,0,0,0
3,extra,howl,0,0,0)");
    // With this level the single AddSkill("2") below leaves three entries of 2 in the run.
    JSkillData::Instance->Levels["2"] = 2;
    for (const char* sid : {"1", "3", "2", "1", "3"})
        Chapter().AddSkill(sid);
    Chapter().RemoveExtraSkill("3");
    // Skill 2 is of type sub, not extra, so this call removes nothing, whereas the call for 3
    // takes out both of its entries.
    Chapter().RemoveExtraSkill("2");
    Modes().StartInfinite();
    // Skill 1 is added a third time after the infinite mode has started, and the chapter run still
    // holds two of it.
    Chapter().AddSkill("1");

    EXPECT_EQ(Chapter().Skills, (Ids{"1", "2", "2", "2", "1"}));
    // Two entries of skill 1 make it level 2, whose value_1_l2 of 25 gives 1 + 25/100.
    EXPECT_FLOAT_EQ(Chapter().GetAdderHpByInGameSkill(), 1.25f);
}

TEST_F(ChapterRunTest, LimitsPetPiecesByKindAndByNumber) {
    Chapter().Dropped = {Loot(), Loot(), Loot()};
    for (int i = 0; i < 9; ++i)
        Chapter().DropPetPiece(Piece(1));
    // Starts after the nine drops, so those count once each. From here an accepted drop counts
    // double, as the 2 for Piece(2) shows.
    RunEvents({LimitedEvent::pet2x});
    EXPECT_EQ(Chapter().DropPetPiece(Piece(1)), 0);
    EXPECT_EQ(Chapter().DropPetPiece(Piece(2)), 2);
    EXPECT_EQ(Chapter().DropPetPiece(Piece(3)), 0);
    // 9 + 2 = 11: a refused drop returns 0 and adds nothing, not even a single piece.
    EXPECT_EQ(Count(Chapter().DroppedPet), 11);
}

TEST_F(ChapterRunTest, TheFloorCountsTheClearedNodesUntilOneIsEntered) {
    Chapter().CurNode = nullptr;
    Chapter().Cleared = {0, 1, 2};
    EXPECT_EQ(Chapter().CurFloor(), 3);
    // With a node entered the floor is its depth plus one, 4 + 1 = 5. Neither the idx of 9 nor the
    // three cleared nodes count any more.
    Chapter().CurNode = MakeShared<DungeonNode>(DungeonNode{.idx = 9, .depth = 4});
    EXPECT_EQ(Chapter().CurFloor(), 5);
    EXPECT_FALSE(Chapter().IsFirstStage());
    Chapter().CurNode = nullptr;
    Chapter().Cleared.clear();
    Chapter().Lv = 2;
    EXPECT_TRUE(Chapter().IsFirstStage()) << "floor 0";
}

TEST_F(ChapterRunTest, TheBigBossChaptersAreThoseOfTheCurrentDifficulty) {
    // The two chapters differ in their answer, 9 being a big boss chapter and 4 not, so reading
    // the chapter of the wrong difficulty fails either check.
    Chapter().CurChapterNormal = 4;
    Chapter().CurChapterHard = 9;
    Chapter().CurDiff = 2;
    EXPECT_TRUE(Chapter().IsBigBossChapter());
    Chapter().CurDiff = 1;
    EXPECT_FALSE(Chapter().IsBigBossChapter());
    for (const int chapter : {3, 6, 12}) {
        Chapter().CurChapterNormal = chapter;
        EXPECT_TRUE(Chapter().IsBigBossChapter()) << chapter;
    }
}

TEST_F(ChapterRunTest, ClearingTheRunKeepsTheChaptersAndTheBankedLoot) {
    Chapter().CurDiff = 2;
    Chapter().SetCurChapter(7);
    Chapter().DropData.gold = 120;
    Chapter().Hp = 350;
    Chapter().Lv = 6;
    Chapter().Cleared = {0, 1};
    Chapter().ResurrectionCnt = 1;
    // Resets the run's progress to its starting values, with 1000 hit points and no node selected.
    // The bank has to outlive this call, because its loot is not part of that progress.
    Chapter().ClearSyncData();
    EXPECT_EQ(Chapter().Hp, 1000);
    EXPECT_EQ(Chapter().Lv, 1);
    EXPECT_EQ(Chapter().Selected, -1);
    EXPECT_TRUE(Chapter().Cleared.empty());
    EXPECT_EQ(Chapter().ResurrectionCnt, 0);
    EXPECT_EQ(Chapter().CurDiff, 2);
    EXPECT_EQ(Chapter().CurChapterHard, 7);
    EXPECT_EQ(Chapter().DropData.gold, 120);
}

TEST_F(ChapterRunTest, TheDailyBonusesFollowFromTheSeed) {
    User().ChapterBonusExcept = 105;
    for (int seed = 1; seed <= 30; ++seed) {
        User().ChapterBonusRandomSeed = seed;
        Chapter().InitChapterBonusList();
        // A copy, since the next call builds the member anew. The same seed must give the same
        // bonuses, or they would change at each restart.
        const auto drawn = Chapter().DicChapterBonus;
        Chapter().InitChapterBonusList();
        EXPECT_TRUE(Chapter().DicChapterBonus == drawn);

        // Seeding the set with chapters that must not be drawn makes one size check do for both
        // rules: a draw of 5, 7 or 14, or a chapter drawn twice, adds nothing. Nine means six
        // further chapters.
        std::set<int> chapters = {5, 7, 14};
        for (const auto& [key, type] : drawn) {
            // Takes the chapter out of the key: 3042 % 1000 is 42, and 42 / 10 is 4.
            chapters.insert(key % 1000 / 10);
            EXPECT_TRUE(JDungeonData::GetChapterBonusText(type).find("100%") != std::string::npos);
        }
        EXPECT_EQ(chapters.size(), 9u);
    }
}

TEST_F(ChapterRunTest, ABonusIsUsedUpWhenTheRunEnds) {
    // The key 3042 belongs to difficulty 3 and chapter 4, which is why the run is set to just
    // those before GetChapterBonus looks it up.
    Chapter().DicChapterBonus = {{3042, EChapterBonusType::pet_drop_percent}};
    Chapter().CurDiff = 3;
    Chapter().SetCurChapter(4);
    Chapter().CurChapterBonusType = Chapter().GetChapterBonus();
    User().ChapterBonusState = 0b10;
    // The state is a set of bits. An argument of 1 asks for a bit that is already there and
    // changes nothing, while 0 adds bit 5 to it: 2 + 32 = 34.
    EXPECT_EQ(Chapter().GetStateTenNumber(1), 0b10);
    EXPECT_EQ(Chapter().GetStateTenNumber(0), 0b100010);

    // Once the state for argument 2 is stored, the bonus still stands in the list, but
    // GetChapterBonus answers none.
    User().ChapterBonusState = Chapter().GetStateTenNumber(2);
    EXPECT_EQ(Chapter().GetChapterBonus(), EChapterBonusType::none);
}

TEST_F(ChapterRunTest, StageIdsStepAcrossChapters) {
    using namespace Common::StageRule;
    SetTable("stage", "sid,type\n101101,a\n101102,a\n101103,a\n102101,a\n102102,a");
    // The arguments are chapter, stage and difficulty, but the id puts the difficulty before the
    // stage: 100000 + 3 x 1000 + 2 x 100 + 5.
    EXPECT_EQ(GetStageId(3, 5, 2), 103205);
    EXPECT_EQ(GetChapterFromStageId(103205), 3);
    EXPECT_EQ(GetDiffFromStageId(103205), 2);
    EXPECT_EQ(GetStageInChapterFromStageId(103205), 5);
    // Steps follow the table's rows and not arithmetic, so the stage after 101103 is the first of
    // chapter 2. At either end the step returns the id it was given.
    EXPECT_EQ(GetNextStage(101103), 102101);
    EXPECT_EQ(GetNextStage(102102), 102102);
    EXPECT_EQ(GetPrevStage(102101), 101103);
    EXPECT_EQ(GetPrevStage(101101), 101101);
    // An id that the table doesn't have falls back to the first stage.
    EXPECT_EQ(GetPrevStage(109901), 101101);
    EXPECT_EQ(GetStageNumber(102102), 5);
    // All five rows are of difficulty 1, so chapter 1 on difficulty 2 has no stages and the answer
    // is 0.
    EXPECT_EQ(GetMaxStageInChapter(1, 2), 0);
}
