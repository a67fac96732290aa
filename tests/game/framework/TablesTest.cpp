/*
 * Checks the game's data tables: their loading from enciphered assets, the lookups by row and
 * column, and the rules that choose drop rates, boss names and gold multipliers. Tables live in
 * static state shared by every caller. The loader fills them over many frames once
 * EnableToStartPreload is set, and IsInit tells that it has finished. SetTable swaps in a small
 * table for one test, so that expected results can be traced to a few cells.
 */
#include "game/framework/data/Tables.h"
#include "base/bytes/Cipher.h"
#include "base/files/Files.h"
#include "base/math/Random.h"
#include "engine/assets/Assets.h"
#include "game/GameTest.h"
#include "game/framework/data/JSecurity.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/BattleType.h"
#include "rules/tables/TableSet.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class TablesTest : public GameTest {
protected:
    // The order matters: IsInit is cleared before the component is added, and the flag is raised
    // after two frames, since the loader waits for it before it takes the first table.
    static void StartLoader() {
        Tables::IsInit = false;
        Add<Tables>();
        RunFrames(2);
        Tables::EnableToStartPreload = true;
    }
};

TEST_F(TablesTest, TheLoaderTakesOneTableAFrame) {
    StartLoader();
    RunFrames();
    EXPECT_TRUE(Tables::All().Find("enemy"));
    EXPECT_FALSE(Tables::All().Find("hero"));
    // IsInit must stay false until the last table is in, so callers never take a partly filled set
    // for a complete one. The loader then lowers its own start flag.
    RunFrames(38);
    EXPECT_FALSE(Tables::IsInit);
    RunFrames();
    EXPECT_TRUE(Tables::IsInit);
    EXPECT_FALSE(Tables::EnableToStartPreload);
    // The skill's action cell is the key of a row in skill_action, whose sid leads back to the
    // same skill.
    EXPECT_EQ(Tables::GetAsInt("skill_action", Tables::GetAsString("skill", 7500, "action"), "sid"), 7500);
}

TEST_F(TablesTest, ABrokenAssetIsReportedByName) {
    const std::string whole = Files::Read(*Assets::Find("Table/encrypt_hero.bytes"));
    RandomGenerator noise(3);
    std::string random;
    for (int i = 0; i < 4096; ++i)
        random += char(noise.Range(0, 256));
    // DES works in blocks of 8 bytes. Dropping 8 leaves whole blocks but loses the padding, while
    // 13 bytes and the 17 of the last case are not whole blocks. The random bytes enciphered with
    // the right key do decipher, and fail later because they are not text. The oversized case gets
    // a message of its own.
    const std::pair<std::string, const char*> cases[] = {
        {whole.substr(0, whole.size() - 8), "cannot load Table/encrypt_hero: the data is damaged"},
        {whole.substr(0, 13), "cannot load Table/encrypt_hero: the data is damaged"},
        {random, "cannot load Table/encrypt_hero: the data is damaged"},
        {whole + std::string(16 << 20, '\0'), "cannot load Table/encrypt_hero: Table/encrypt_hero is too large"},
        {DesEncrypt(random, Common::JSecurity::TableKey(), Common::JSecurity::TableKey()),
         "cannot load Table/encrypt_hero: the table does not decipher to text"},
        {"not a cipher text", "cannot load Table/encrypt_hero: the data is damaged"},
    };
    for (const auto& [bytes, reason] : cases) {
        AddAsset("Table/encrypt_hero.bytes", bytes);
        ExpectError(reason);
        StartLoader();
        RunSeconds(1);
        EXPECT_FALSE(Tables::IsInit) << reason;
        EXPECT_TRUE(Logged(reason));
    }

    // Relies on the broken asset that the last case left in place. The outcome holds just the
    // asset's name, so the failure callback ran once and the success callback did not.
    const Shared<std::string> outcome = MakeShared<std::string>();
    Tables::Init(true, {nullptr, [outcome] { *outcome += "done"; }},
                 {nullptr, [outcome](std::string asset, std::string) { *outcome += asset; }});
    EXPECT_EQ(*outcome, "Table/encrypt_hero");
}

TEST_F(TablesTest, AbsentRowsAreAnsweredAndOtherGapsThrow) {
    SetTable("skill", "sid,note,min_value_1_l3\n1,,2.5\n");
    // A missing row reads as an empty string or 0, but GetAsFloat throws for it. An empty cell in
    // a present row throws when read as a number.
    EXPECT_EQ(Tables::GetAsString("skill", 2, "note"), "");
    EXPECT_EQ(Tables::GetAsInt("skill", 2, "sid"), 0);
    // The level picks the column "min_value_1_l3". There is no "sid_l3", so the next call falls
    // back to plain "sid".
    EXPECT_EQ(Tables::GetAsFloatSkill(1, "min_value_1", 3), 2.5f);
    EXPECT_EQ(Tables::GetAsIntSkill(1, "sid", 3), 1);
    // HasValue asks whether the cell exists: an empty one counts, a missing row or table does not.
    EXPECT_TRUE(Tables::HasValue("skill", 1, "note"));
    EXPECT_FALSE(Tables::HasValue("skill", 2, "note"));
    EXPECT_FALSE(Tables::HasValue("nothing", 1, "note"));
    EXPECT_THROW(Tables::GetAsFloat("skill", 2, "sid"), TableError);
    EXPECT_THROW(Tables::GetAsInt("skill", 1, "note"), TableError);
    EXPECT_THROW(Tables::GetAsIntFromChapter(99, 1, "chapter"), TableError);
    EXPECT_EQ(Tables::FindCidByShopCategory("box"), 1);
    EXPECT_EQ(Tables::FindCidByShopCategory("nothing"), -1);
}

TEST_F(TablesTest, AReplacedTableStaysValidForItsHolder) {
    // The row keeps its old table alive, so it stays readable after the replacement, while new
    // lookups see the new table.
    const TableRow hero = Tables::Get("hero", 1001);
    SetTable("hero", "hid\n1");
    EXPECT_EQ(hero.Id(), 1001);
    EXPECT_FALSE(Tables::Get("hero", 1001));
}

TEST_F(TablesTest, DropAndSpawnWeights) {
    SetTable("chapter",
             "id,chapter,diff,drop_rate_normal,drop_rate_rare,drop_rate_magic,drop_rate_hero,drop_rate_legend\n"
             "1,1,1,0,0,0,0,0\n101,1,2,5,4,3,2,1");
    EXPECT_THAT(Tables::GetEquipmentDropRate(1, 2, 99, 3), ElementsAre(5, 4, 3, 2, 1));
    // Rates from index 2 upward are multiplied by 3, so 3, 2, 1 become 9, 6, 3. An index of 99
    // lies beyond the list and changes nothing.
    EXPECT_THAT(Tables::GetEquipmentDropRate(1, 2, 2, 3), ElementsAre(5, 4, 9, 6, 3));

    SetTable("dimension_regen", "time_1,time_2\n0,10\n10,20\n20,30");
    // Time 10 fits both the first and second rows, and the first match wins. A time past the last
    // row's end gets the last row.
    EXPECT_EQ(Tables::GetDimensionRegenInfo(10).Key(), "0");
    EXPECT_EQ(Tables::GetDimensionRegenInfo(99).Key(), "20");
}

TEST_F(TablesTest, BossNamesFollowTheLanguage) {
    SetTable("enemy", "eid,gender,t_name\n1,male,왕\n2,female,여왕");
    SetTable("hell_boss_affixes", "id,type,t_name,female_fr,female_es\n1,very_fast,빠른,vive,rauda");
    // "fast" finds the row whose type is "very_fast", and "slow" finds none, which leaves the bare
    // name. English puts the affix first, the others last. A female boss takes the female_fr or
    // female_es cell as it stands; German has no such column and uses the translated t_name.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        {"en", 2, "fast", "Swift Queen"}, {"de", 2, "fast", "Queen Swift"}, {"fr", 1, "fast", "King Swift"},
        {"fr", 2, "fast", "Queen vive"},  {"es", 2, "fast", "Queen rauda"}, {"en", 1, "slow", "King"}};
    for (const auto& [language, boss, affix, name] : cases) {
        AddAsset(Format("Translates/{0}.csv", language), "왕,King\n여왕,Queen\n빠른,Swift");
        OrvikTrans::Init(language, true);
        EXPECT_EQ(Tables::GetBossNameWithAffixes(boss, affix), name);
    }
}

TEST_F(TablesTest, GoldMultipliersByMode) {
    SetTable("abyss", "id,stage,gold_multi\n1,7,3.5");
    SetTable("chapter", "id,chapter,diff,gold_multi\n1,1,1,1.25");
    // The arguments are the same in the first two calls, except for the mode: a dungeon reads the
    // chapter's cell, the abyss the cell of stage 7. The infinite mode at stage 20 gives 13.6, or
    // 8.5 with the last argument true.
    EXPECT_EQ(BattleGold::GetGoldMulti(1, 1, 7, int(BattleType::dungeon), false), 1.25f);
    EXPECT_EQ(BattleGold::GetGoldMulti(1, 1, 7, int(BattleType::abyss), false), 3.5f);
    EXPECT_FLOAT_EQ(BattleGold::GetGoldMulti(1, 1, 20, int(BattleType::infinite), false), 8 * 1.7f);
    EXPECT_FLOAT_EQ(BattleGold::GetGoldMulti(1, 1, 20, int(BattleType::infinite), true), 5 * 1.7f);
}

} // namespace
