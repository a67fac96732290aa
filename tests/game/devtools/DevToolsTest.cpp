/*
 * Exercises the developers' tools: gacha statistics, costume upgrade cases, table export and the
 * small rules of the test scenes. The DevToolsPage fixture enters the lobby and puts the tools'
 * page there, after which tests press its buttons or call its components and read the shared
 * result text. Export tests either run the whole tool and look at the files, or swap in small
 * tables with SetTable, call Collect and compare the lines in memory. Pure functions are tested
 * without the page.
 */
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "game/AccountTest.h"
#include "game/devtools/EffectTests.h"
#include "game/devtools/TableToJson.h"
#include "game/devtools/TestCodeAutoCostumeMaterialUpgrade.h"
#include "game/devtools/UI_GachaText.h"
#include "game/devtools/UI_GameTest.h"
#include "game/framework/data/Tables.h"
#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"

#include <gtest/gtest.h>

namespace {

// The developers' page in the lobby of a fresh account.
class DevToolsPage : public AccountTest {
protected:
    DevToolsPage() {
        // The lobby comes first because the page is hung under UI_Root::Root. The frames after it
        // let the page's components start before a test uses them.
        EnterLobby();
        RunSeconds(1);
        page = Instantiate(Templates::Load("UI/Dev/gacha_text"), UI_Root::Root);
        RunFrames(2);
    }

    static std::string Result() { return UI_GachaText::Instance->TextResult->GetText(); }

    Ref<SceneObject> page;
};

// Gives no lines both for a file that is empty and for one that was not produced, so a test that
// needs the difference has to count the files.
std::vector<std::string> LinesOf(const TableJsonLists& lists, std::string_view file) {
    for (const TableJsonFile& written : TableToJson::Files(lists))
        if (written.Name == file) return written.Lines;
    return {};
}

} // namespace

TEST(GachaStatistics, TheReportPrintsOnlyWhatOccurredWithTheBlankLinesAlwaysThere) {
    // The title ends with one line break and two more stand between the rarities and the grades,
    // so an empty report still has three.
    EXPECT_EQ(UI_GachaText::Report("보스 10000마리 사냥 후 드랍", {}, {}), "보스 10000마리 사냥 후 드랍\n\n\n");
    // Rarities above 5 and grades above 7 are counted but not printed; the rest go in ascending order.
    EXPECT_EQ(UI_GachaText::Report("t", {{3, 40}, {1, 60}, {6, 1}}, {{7, 2}, {2, 98}, {8, 1}}),
              "t\nrare 1 = 60\nrare 3 = 40\n\n\ngrade 2 = 98\ngrade 7 = 2\n");
}

TEST_F(DevToolsPage, EachRollButtonCountsTenThousandRollsAndTheSpecialOnesRaiseTheDrawCount) {
    const int before = JUser::Instance->SingleSpecialGachaCount;
    UI_GachaText::Instance->GachaSpecial();
    EXPECT_EQ(JUser::Instance->SingleSpecialGachaCount, before + UI_GachaText::Rolls);
    int rares = 0, grades = 0;
    for (const auto& [rare, count] : UI_GachaText::Instance->dicRare)
        rares += count;
    for (const auto& [grade, count] : UI_GachaText::Instance->dicGrade)
        grades += count;
    // Each roll adds one to a rarity and one to a grade, so both sums have to equal the number of
    // rolls.
    EXPECT_EQ(rares, UI_GachaText::Rolls);
    EXPECT_EQ(grades, UI_GachaText::Rolls);
    EXPECT_TRUE(Result().starts_with("스페셜 가챠 10000회\nrare "));

    // A monster drops now and then: fewer results than kills, and a fresh count for each run.
    UI_GachaText::Instance->KillNormalEnemy();
    int drops = 0;
    for (const auto& [rare, count] : UI_GachaText::Instance->dicRare)
        drops += count;
    EXPECT_GT(drops, 0);
    // This also shows that the counts were cleared: the 10000 left by the special rolls would
    // already break the limit.
    EXPECT_LT(drops, UI_GachaText::Rolls);

    UI_GachaText::Instance->GachaSpecial11();
    // One title, eleven results and the empty piece that Split yields after the final line break.
    EXPECT_EQ(Count(Split(Result(), '\n')), 1 + 11 + 1);
    EXPECT_EQ(UI_GachaText::Instance->dicRare.size() > 0, true) << "the histograms stay as they were";
}

TEST_F(DevToolsPage, TheTenCostumeCasesPassAgainstThePanelsPlan) {
    const Ref<TestCodeAutoCostumeMaterialUpgrade> cases = page->GetComponent<TestCodeAutoCostumeMaterialUpgrade>();
    cases->ButtonTestStart->OnClick();
    RunFrames(1);
    std::string expected;
    for (int n = 1; n <= 10; ++n)
        expected += "Test Case " + std::to_string(n) + " : True\n";
    EXPECT_EQ(Result(), expected);
    // The panel stays open over the page until it is cancelled; a later run makes it again.
    Destroy(cases->Panel()->Object());
    RunFrames(1);
    EXPECT_TRUE(cases->Test8());
}

TEST_F(DevToolsPage, TheExportWritesTwelveDatedFilesThatASecondRunReplaces) {
    TableToJson& tool = *page->GetComponent<TableToJson>();
    tool.RunTableToJson();
    ASSERT_EQ(tool.LastError, "");
    // Stops here if the number is off, because positions 0 and 11 are read next.
    ASSERT_EQ(Count(tool.LastWritten), 12);
    EXPECT_EQ(Files::Name(tool.LastWritten[0]), "20240612_1200_quest.csv");
    EXPECT_EQ(Files::Name(tool.LastWritten[11]), "20240612_1200_event.csv");
    const std::string events = Files::Read(tool.LastWritten[11]);
    // Months count from 0 in a JavaScript Date, so January is written as 0.
    EXPECT_TRUE(
        events.starts_with("\"attendance\": [ new Date(2024, 0, 1, 0, 0, 0).getTime(), 14, \"day\", 4, \"week\"],\n"))
        << events.substr(0, 120);
    // The lucky chest stays loaded under its second name.
    EXPECT_GT(Tables::Get("lucky").Count(), 0);

    // The names carry the date down to the minute, and the second run falls in the same minute.
    // Its files take the names of the first, so the folder still holds twelve.
    tool.RunTableToJson();
    EXPECT_EQ(Count(Files::List(tool.OutputFolder())), 12);
}

TEST_F(DevToolsPage, TheExportedLinesFollowTheBackendsFormats) {
    // The rows are out of order on purpose: the export sorts them by cid.
    SetTable("costume", "cid,material_eid,pos_num,material_list\n"
                        "80102,40102,1,51011;50006\n"
                        "80101,40101,0,51011\n"
                        "80103,x,2,51011;50006;50007;50008;50009\n");
    SetTable("chapter", "cid,chapter,diff,1stclear_reward_1,1stclear_reward_value_1,1stclear_reward_2,"
                        "1stclear_reward_value_2,1stclear_reward_3,1stclear_reward_value_3,1stclear_reward_4,"
                        "1stclear_reward_value_4\n"
                        "1,3,2,cash,100,gold,15000,ss,20,x,0\n");
    SetTable("event", "event_name,date,time,term,term_type,period,period_type\n"
                      "new_year,2021-01-15,10:30,7,day,1,year\n");
    std::string abyssHeader = "stage";
    std::string abyssRow = "7";
    // Builds 10 + 4 + 4 reward pairs, each valued at ten times its number. Only the fifth plain
    // reward is "x": its cell says 50, but the export writes 0 for it.
    for (const std::string group : {"reward_", "1stclear_reward_", "challenge_reward_"})
        for (int n = 1; n <= (group == "reward_" ? 10 : 4); ++n) {
            abyssHeader += Format(",{0}{1},{0}value_{1}", group, n);
            abyssRow += Format(",{0},{1}", n == 5 && group == "reward_" ? "x" : Format("r{0}", n), n * 10);
        }
    SetTable("abyss", abyssHeader + "\n" + abyssRow + "\n");
    SetTable("pet", "suid,rare,attr\n");
    // Collect is called directly here, so the lucky table is first loaded under the name it is
    // looked up by.
    Tables::InitTable("lucky", "Table/lucky_chest");

    const TableJsonLists lists = TableToJson::Collect();
    // One material exports none, two leave the last two at 0; a row without a material item is left out.
    EXPECT_EQ(LinesOf(lists, "costume.csv"),
              (std::vector<std::string>{"80101: [40101, 0, 0, 0, 0, 0],", "80102: [40102, 1, 51011, 50006, 0, 0],"}));
    // The key is the difficulty * 100 + the chapter, 2 * 100 + 3 = 203. The cid plays no part in
    // it.
    EXPECT_EQ(LinesOf(lists, "chapter_reward.csv"),
              std::vector<std::string>{"203: [\"cash\",100,\"gold\",15000,\"ss\",20,\"x\",0],"});
    EXPECT_EQ(LinesOf(lists, "event.csv"),
              std::vector<std::string>{"\"new_year\": [ new Date(2021, 0, 15, 10, 30, 0).getTime(), 7, \"day\", "
                                       "1, \"year\"],"});
    const std::vector<std::string> abyss = LinesOf(lists, "abyss_reward.csv");
    ASSERT_EQ(Count(abyss), 1);
    EXPECT_TRUE(abyss[0].starts_with("7: [\"r1\",10,\"r2\",20,\"r3\",30,\"r4\",40,\"x\",0,\"r6\",60,")) << abyss[0];
    EXPECT_TRUE(abyss[0].ends_with(",\"r4\",40],")) << abyss[0];
    // An empty table gives no file, and the others are still there; the lucky lines carry no key, in "idx" order.
    EXPECT_TRUE(LinesOf(lists, "pet.csv").empty());
    // Twelve less the pet file.
    EXPECT_EQ(Count(TableToJson::Files(lists)), 11);
    EXPECT_EQ(LinesOf(lists, "lucky_reward.csv").front(), "[\"ms_1\",60,90],");
}

TEST_F(DevToolsPage, AnExportThatMeetsABadCellStopsBeforeWritingAnything) {
    // The date is well formed, but February has no 30th. The second table has a real date and an
    // empty term instead, so each table holds a single bad cell.
    SetTable("event", "event_name,date,time,term,term_type,period,period_type\nodd,2021-02-30,10:30,7,day,1,year\n");
    EXPECT_THROW(TableToJson::Collect(), std::exception);
    SetTable("event", "event_name,date,time,term,term_type,period,period_type\nodd,2021-02-03,10:30,,day,1,year\n");
    EXPECT_THROW(TableToJson::Collect(), std::exception);
}

TEST(DevTestScenes, TheEffectGridAndThePauseKey) {
    // Places fill rows of ten, one unit apart, from the lower left corner at -4.5. Number 13 is
    // column 3 of row 1, which gives x = -4.5 + 3 and y = -4.5 + 1.
    EXPECT_EQ(EffectTestScene::PlaceOf(0), (Vec3{-4.5f, -4.5f, 0}));
    EXPECT_EQ(EffectTestScene::PlaceOf(99), (Vec3{4.5f, 4.5f, 0}));
    EXPECT_EQ(EffectTestScene::PlaceOf(13), (Vec3{-1.5f, -3.5f, 0}));
    EXPECT_EQ(EffectTestScene::ToggledScale(1), 0);
    EXPECT_EQ(EffectTestScene::ToggledScale(0), 1);
    // Only a scale of exactly 1 pauses. Anything slower goes back to full speed, not to a stop.
    EXPECT_EQ(EffectTestScene::ToggledScale(0.5f), 1);
}

TEST(DevTestScenes, ABattleSwitchTurnsOnAtOneAndNotJustBelow) {
    // The slider's value is not rounded, so a knob almost at the end still counts as off.
    EXPECT_FALSE(UI_GameTest::IsSwitchedOn(0.999f));
    EXPECT_TRUE(UI_GameTest::IsSwitchedOn(1));
    EXPECT_FALSE(UI_GameTest::IsSwitchedOn(0));
}
