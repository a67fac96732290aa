/*
 * Checks how table text becomes rows. The Csv functions split text into lines and cells and build
 * a Table, whose rows give out text, numbers and lists; a TableSet holds such tables by name. The
 * inputs are short literals that pack several cases into one string, except in the last test,
 * which loads the shipped tables from disk.
 */
#include "rules/tables/Table.h"

#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "rules/tables/Csv.h"
#include "rules/tables/TableSet.h"

#include <gtest/gtest.h>

using Pieces = std::vector<std::string_view>;

TEST(Csv, SplitsLinesAtEveryKindOfEnding) {
    // A pair of \r and \n in either order ends one line, while \n\n ends two and leaves an empty
    // one between. The final \n leaves an empty last line.
    EXPECT_EQ(Csv::SplitLines("a\r\nb\n\rc\nd\re\n\nf\n"), (Pieces{"a", "b", "c", "d", "e", "", "f", ""}));
}

TEST(Csv, SplitsCellsAtCommasWithEvenQuotesAhead) {
    EXPECT_EQ(Csv::SplitCells(R"(a,"b,c",,d)"), (Pieces{"a", R"("b,c")", "", "d"}));
    // The first comma has one quote after it, an odd count, so it stays in the cell; the second
    // has none and splits.
    EXPECT_EQ(Csv::SplitCells(R"(a,b"c,d)"), (Pieces{R"(a,b"c)", "d"}));
}

TEST(Csv, QuotedReaderCleansCellsButNotKeys) {
    const Table table = Csv::ReadQuoted("id,text\n\"k\",\"a,\"\"b\"\"\\nc\"\n\nshort");
    EXPECT_EQ(table.Row("\"k\"")["id"], "k");
    // The outer quotes go and a written \n becomes a line break, but doubled quotes stay doubled.
    EXPECT_EQ(table.Row("\"k\"")["text"], "a,\"\"b\"\"\nc");
    // The blank line became a row with an empty key.
    EXPECT_TRUE(table.Find(""));
    EXPECT_FALSE(table.Row("short").Has("text"));
}

TEST(Csv, FasterReaderIgnoresQuotesAndBlankLines) {
    const Table table = Csv::ReadFaster("id,a,b\r\n\r\n1,\"x,y\\n\"\n");
    ASSERT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Row(1)["a"], "x");
    // This reader splits inside quotes as well, and drops quotes and backslashes without turning
    // \n into a line break.
    EXPECT_EQ(table.Row(1)["b"], "yn");
}

TEST(Csv, KeysRowsByTheNamedColumnOrElseTheFirst) {
    EXPECT_TRUE(Csv::ReadQuoted("id,action\n1,dash", "action").Find("dash"));
    // Column names are matched by case, so Action is not found and the first column gives the key.
    EXPECT_TRUE(Csv::ReadQuoted("id,action\n1,dash", "Action").Find(1));
}

TEST(Csv, RefusesMalformedTables) {
    // In turn: a repeated key, more cells than headings, a row without its key cell, and no
    // heading line at all.
    EXPECT_THROW(Csv::ReadQuoted("id\n1\n1"), TableError);
    EXPECT_THROW(Csv::ReadQuoted("id\n1,2"), TableError);
    EXPECT_THROW(Csv::ReadQuoted("id,action\n1", "action"), TableError);
    EXPECT_THROW(Csv::ReadFaster(""), TableError);
}

TEST(Csv, ReadsPairsAndCollectsWords) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The first value of a key wins, cells after the second are ignored, and a line with one cell
    // is skipped.
    EXPECT_EQ(Csv::ReadShallow("a,1,extra\nlone\na,2\n\"b,\",3"), (Pairs{{"a", "1"}, {"b,", "3"}}));
    EXPECT_EQ(Csv::GetWords("id,t_a,t_b\n1,x,\"y\\n\"\n2,x"), (std::vector<std::string>{"x", "yn"}));
}

TEST(Table, ReadsNumbersAndSaysWhereOneIsWrong) {
    const TableRow row = Csv::ReadQuoted("id,n,f,list,none\n7, +12 ,0.5,3;-4,x", "", "sample").Row(7);
    EXPECT_EQ(row.Int("n"), 12);
    EXPECT_EQ(row.Float("f"), 0.5f);
    EXPECT_EQ(row.Ints("list"), (std::vector{3, -4}));
    EXPECT_TRUE(row.Ints("none").empty());
    EXPECT_THROW(row.Text("absent"), TableError);
    EXPECT_THROW(TableRow().Text("n"), TableError);
    try {
        row.Int("f");
        FAIL() << "0.5 was read as an integer";
    } catch (const TableError& error) {
        EXPECT_TRUE(std::string_view(error.what()).starts_with("table sample, row 7, column f"));
    }
}

TEST(TableSet, RowsOutliveTheTableThatIsReplaced) {
    TableSet tables;
    tables.Add(TableSet::Parse("pet", "id,name\n1,old"));
    // This row is used after its table has been replaced, so it must keep the old cells alive
    // itself.
    const TableRow held = tables["pet"].Row(1);
    tables.Add(TableSet::Parse("pet", "id,name\n1,new"));
    EXPECT_EQ(held["name"], "old");
    EXPECT_EQ(tables["pet"].Row(1)["name"], "new");
}

TEST(TableSet, ShippedTablesHoldTheRowsThatCodeNames) {
    const TableSet tables = TableSet::LoadFolder(Files::Join(BuildInfo::ContentFolder, "tables"));
    const std::pair<const char*, std::vector<int>> named[] = {
        {"enemy", {34005, 34006, 38001, 38006, 41021, 41033, 60001, 60005, 60100, 60107, 60201, 60205}},
        {"skill", {7106, 7500, 7603, 7604, 7605, 7606, 7713, 7714, 7728, 7732, 7739, 7801, 7811, 7817}},
        {"option", {50001, 50031, 52031, 52041, 52051, 52061, 52361, 52581}},
        {"equipment", {40701, 49001, 49005}},
        {"pet", {62001}},
        {"quest", {91201, 92801, 99901, 99927}},
        {"shop", {1001, 1201, 1202, 1203, 1301, 1501, 1601, 1602, 1603, 1701, 1708, 1710, 1722, 1901}},
        {"package", {2001, 2005, 2051, 2071, 2072, 2101, 2102, 2201, 2202, 2311, 2313, 2901, 2999}}};
    for (const auto& [table, keys] : named) {
        for (int key : keys)
            EXPECT_TRUE(tables[table].Find(key)) << table << " " << key;
    }
    EXPECT_EQ(tables["skill_action"].Row("howl")["sid"], "7604");
    // The second difficulty of chapter 3 is row 103, so a chapter number alone is not a row key.
    EXPECT_EQ(tables.FindChapter(3, 2).Id(), 103);
    EXPECT_FALSE(tables.FindChapter(20, 1));
}
