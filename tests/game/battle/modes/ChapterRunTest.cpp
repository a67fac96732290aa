/*
 * Plays chapter runs on the run's record alone, without a battle. A test lays out nodes with
 * BeginRun, enters one with SaveWithStart, ends its waves with ClearWave and reads the record
 * back. ForgetRun followed by ApplyData plays a restart, and DamageFile spoils what was saved on
 * disk. The later tests cover the tables, sets and seeds that decide the waves, bosses, bonuses
 * and stage ids.
 */
#include "base/Lists.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/battle/flow/waves/DungeonWaveInfo.h"
#include "game/battle/loot/DropItemData.h"
#include "game/battle/modes/ModesTest.h"
#include "game/framework/data/JData.h"
#include "game/player/skills/JSkillData.h"

#include <set>

using Common::JData;

namespace {

class ChapterRunTest : public ModesTest {
protected:
    using enum DungeonType;

    // More than 32 bits can hold (4,294,967,295 at most), so hit points that passed through a
    // 32-bit number on their way would come back changed.
    static constexpr int64_t HugeHp = 5'000'000'000;

    // Only the hit points, the last-wave flag and the loot differ between tests. Of the fixed
    // numbers, 777 is the one that the trip through the server reads back as RS.
    static void ClearWave(int64_t hp, bool isLast, const DropItemData& loot = {}) {
        Chapter().ClearWave(hp, 2, 30, 1, 530, 0, loot, 777, 3, isLast);
    }
};

} // namespace

// The record is written, forgotten, read and written again. Equal texts show that reading loses
// nothing that writing puts out; the checks after them catch what both might leave out.
TEST_F(ChapterRunTest, SurvivesTheTripThroughTheServer) {
    Chapter().CurDiff = 2;
    Chapter().SetCurChapter(5);
    BeginRun({normal, elite, boss});
    *Chapter().Nodes[1] = {1, {12.25f, 0.1f}, 1, 2, {2}, elite, true, {6}};
    Chapter().SaveWithStart(0, 1000);
    Chapter().AddSkill("7604");
    Chapter().AddSelectedSkill(1);
    Chapter().UseExtraSkill(1);
    ClearWave(HugeHp, true);
    // A copy, because ForgetRun comes before the comparison.
    const DungeonNode fancy = *Chapter().Nodes[1];
    const Value sent = Value::Object(), sentAgain = Value::Object();
    Chapter().ToCloudData(sent, true);

    ForgetRun();
    Chapter().ApplyData(Value::Parse(sent.ToJson()));
    Chapter().ToCloudData(sentAgain, true);

    EXPECT_EQ(sentAgain.ToJson(), sent.ToJson());
    EXPECT_EQ(*Chapter().Nodes.at(1), fancy);
    EXPECT_EQ(Chapter().Hp, HugeHp);
    EXPECT_EQ(Chapter().RS, 777);
    // Clearing a last wave is what enters node 0 here.
    EXPECT_EQ(Chapter().Cleared, Numbers{0});
    // "chapter" comes before "diff" in the request.
    EXPECT_EQ(Chapter().CurChapterHard, 5);
    // The chapter was set under difficulty 2, so it has to return there and leave the normal one
    // at 1.
    EXPECT_EQ(Chapter().CurChapterNormal, 1);
    EXPECT_EQ(Modes().GetCurrentData(), JDungeonData::Instance);
}

TEST_F(ChapterRunTest, AMalformedLoginRecordStopsAtItsKey) {
    // Each flaw sits between two good keys. The one before it is kept, as exp is 4, and the one
    // after it is never reached, as ResurrectionCnt stays 0: a failed read is not rolled back. The
    // last flaw is only a capital letter, since the type is called boss.
    for (const char* flaw :
         {R"("lv": "high")", R"("cleared": 3)", R"("nodes": [7])", R"("nodes": [{"type": "Boss"}])"}) {
        ForgetRun();
        EXPECT_ANY_THROW(Chapter().ApplyData(Value::Parse(Format(R"({{"exp": 4, {0}, "rc": 1}})", flaw)))) << flaw;
        EXPECT_EQ(Chapter().Exp, 4);
        EXPECT_EQ(Chapter().ResurrectionCnt, 0);
    }
}

TEST_F(ChapterRunTest, ClosingTheGameDoesNotHeal) {
    BeginRun({normal, normal});
    Chapter().SaveWithStart(0, HugeHp + 5);
    EXPECT_EQ(Chapter().GetCurHp(), HugeHp + 5);
    EXPECT_FALSE(Chapter().StartWithHavingSaveData);

    Chapter().Save(350);
    // Entering the same node again takes up the saved 350 and ignores the 1000 offered, which
    // counts only when there is nothing to go on from.
    Chapter().SaveWithStart(0, 1000);
    EXPECT_EQ(Chapter().Hp, 350);
    EXPECT_TRUE(Chapter().StartWithHavingSaveData);

    // Later nodes carry the hit points over, and a damaged file counts as none.
    ClearWave(200, true);
    DamageFile(JDungeonData::GetSaveFilePath());
    Chapter().SaveWithStart(1, 1000);
    // 200 comes from the wave cleared last, neither from the damaged file nor from the 1000 passed
    // in.
    EXPECT_EQ(Chapter().GetCurHp(), 200);
}

TEST_F(ChapterRunTest, SafeNodesWriteNoFile) {
    for (DungeonType type : {supporter, bonus_gold, bonus_pet, christmas, magic_jewellery}) {
        BeginRun({type});
        Chapter().SaveWithStart(0, 640);
        Chapter().Save(10);
        // -1 means that no hit points are saved, although Save was called with 10.
        EXPECT_EQ(Chapter().GetCurHp(), -1) << EnumName(type);
        if (type != supporter) EXPECT_EQ(Chapter().OrgHp, 640);
    }
}

TEST_F(ChapterRunTest, BankedLootOutlastsTwoRestartsButNotADamagedFile) {
    Chapter().AddDropData("gold", 120);
    // An amount may come as a number or as text; both are added, which makes 240.
    Chapter().AddDropData("gold", "120");
    Chapter().AddDropData("dia", 5);
    Chapter().AddDropData("equipments", R"([{"eid": "7", "ops": {"50001": "3"}}])"_json);
    Chapter().SaveDropData();

    // The second round shows that loading neither uses up the banked loot nor adds it twice.
    // Diamonds are not banked, so their 5 are gone, and the ids that came as text are numbers
    // afterwards.
    for (int restart = 0; restart < 2; ++restart) {
        ForgetRun();
        Chapter().ApplyData(Value::Object());
        EXPECT_EQ(Chapter().DropData.gold, 240);
        EXPECT_EQ(Chapter().DropData.dia, 0);
        EXPECT_EQ(Value(Chapter().DropData.items).ToJson(), R"([{"eid":7,"ops":{"50001":3}}])");
    }

    DamageFile(JDungeonData::GetDropDataSaveFilePath());
    Chapter().LoadDropData();
    // The damaged file is deleted, while the loot already in memory stays as it was.
    EXPECT_EQ(Chapter().DropData.gold, 240);
    EXPECT_FALSE(JData::IsExistsFile(JDungeonData::GetDropDataSaveFilePath()));
}

TEST_F(ChapterRunTest, WaveListsDoNotRepeatUntilTheirSetIsPlayedOut) {
    DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    const auto list = [] { return MakeShared<Common::StageWaveInfo>(); };
    // The first number of a set is how many depths it covers: set 1 has depths 0 to 2, set 2 has 3
    // to 5 and set 3 has 6 to 9. Depth 12 lies past them all and gets set 1.
    stored.NormalWaveSet = {{3, {list()}}, {3, {list(), list(), list()}}, {4, {list()}}};
    for (auto [depth, set] : {std::pair{0, 1}, {2, 1}, {3, 2}, {6, 3}, {12, 1}})
        EXPECT_EQ(JDungeonData::GetDiffFloorByDepth(depth, normal), set) << depth;

    const auto node = MakeShared<DungeonNode>(DungeonNode{.depth = 4});
    // A played list is noted as ten times its set, counted from 1, plus its index, counted from 0.
    // Depth 4 belongs to set 2, where 20 and 22 are taken, so only 21 can be drawn.
    Chapter().ExceptsNormalWaveInfoIdx = {10, 20, 22};
    Chapter().SetCurWaveInfo(node);
    EXPECT_EQ(Chapter().CurStageWaveInfo, stored.NormalWaveSet[1].Candidates[1]);
    EXPECT_EQ(Chapter().ExceptsNormalWaveInfoIdx, (Numbers{10, 20, 22, 21}));
    Chapter().SetCurWaveInfo(node);
    // Set 2 is now played out, so the notes start afresh with the new draw alone; even the 10 of
    // set 1 is dropped.
    EXPECT_EQ(Count(Chapter().ExceptsNormalWaveInfoIdx), 1);
}

TEST_F(ChapterRunTest, ANewPlayerStartsWithTheTutorial) {
    User().IsFirstPlay = true;
    BeginRun({elite, normal});
    Chapter().SaveWithStart(0, 1000);
    // The tutorial takes the place of the elite node that was laid out first. It has five waves,
    // of which the last is the boss.
    EXPECT_EQ(Chapter().CurWaveInfo().diff, 21);
    for (int wave = 1; wave < 5; ++wave)
        ClearWave(900, false);
    EXPECT_TRUE(Chapter().CurWaveInfo().is_boss);
    ClearWave(900, true, {.Gold = 40});
    EXPECT_EQ(Chapter().TotalGold, 40);
    EXPECT_FALSE(Chapter().IsLastStage());

    Chapter().SaveWithStart(1, 1000);
    EXPECT_EQ(Chapter().CurWaveInfo().diff, 1);
    EXPECT_TRUE(Chapter().IsLastStage());
    EXPECT_EQ(Chapter().CurStage(), 102);
}

TEST_F(ChapterRunTest, EveryLesserBossIsMetBeforeAnyReturns) {
    SetTable("chapter", "cid,chapter,diff,map_res_idx,boss_id,boss_ids\n1,1,1,1,99,11;12;13");
    BeginRun({boss_rush, boss_rush, boss_single});
    Numbers met;
    for (int node = 0; node < 3; ++node) {
        Chapter().SaveWithStart(node, 1000);
        // Counts down from the number of waves on entry, so that exactly the node's last wave is
        // cleared as the last.
        for (int left = Count(Chapter().CurStageWaveInfo->Waves); left > 0; --left) {
            Chapter().SetCurMapBossId();
            met.push_back(Chapter().CurMapBossId);
            ClearWave(900, left == 1);
        }
    }
    // The rushes ask for four bosses and the table lists three, so 11 returns only after 13,
    // across the border between the nodes. The chapter's own boss, 99, is kept for the single
    // fight.
    EXPECT_EQ(met, (Numbers{11, 12, 13, 11, 99}));
}

TEST_F(ChapterRunTest, KeepsTheRunsSkills) {
    SetTable("skill", R"(sid,type,action,overlapable,value_1_l1,value_1_l2
1,sub,hp_up,1,10,25
2,sub,pierce,0,0,0
3,extra,howl,0,0,0)");
    JSkillData::Instance->Levels["2"] = 2;
    for (const char* sid : {"1", "3", "2", "1", "3"})
        Chapter().AddSkill(sid);
    Chapter().RemoveExtraSkill("3");
    Chapter().RemoveExtraSkill("2");
    Modes().StartInfinite();
    Chapter().AddSkill("1");

    // Skill 2 does not stack, so one pick enters it at the account's level plus one: three copies
    // for level 2. Removing it as an extra does nothing, because it is a sub-skill. The pick made
    // after StartInfinite does not reach the chapter's list.
    EXPECT_EQ(Chapter().Skills, (Ids{"1", "2", "2", "2", "1"}));
    // Two picks of skill 1 make level 2, whose 25 is a quarter more.
    EXPECT_FLOAT_EQ(Chapter().GetAdderHpByInGameSkill(), 1.25f);
}

TEST_F(ChapterRunTest, LimitsPetPiecesByKindAndByNumber) {
    Chapter().Dropped = {Loot(), Loot(), Loot()};
    for (int i = 0; i < 9; ++i)
        Chapter().DropPetPiece(Piece(1));
    RunEvents({LimitedEvent::pet2x});
    // Nine pieces fill kind 1, so it gives nothing more. The event doubles the piece of kind 2,
    // which brings the total to 11, and then kind 3 gets none either.
    EXPECT_EQ(Chapter().DropPetPiece(Piece(1)), 0);
    EXPECT_EQ(Chapter().DropPetPiece(Piece(2)), 2);
    EXPECT_EQ(Chapter().DropPetPiece(Piece(3)), 0);
    EXPECT_EQ(Count(Chapter().DroppedPet), 11);
}

TEST_F(ChapterRunTest, TheDailyBonusesFollowFromTheSeed) {
    User().ChapterBonusExcept = 105;
    for (int seed = 1; seed <= 30; ++seed) {
        User().ChapterBonusRandomSeed = seed;
        Chapter().InitChapterBonusList();
        const auto drawn = Chapter().DicChapterBonus;
        Chapter().InitChapterBonusList();
        EXPECT_TRUE(Chapter().DicChapterBonus == drawn);

        // These three chapters are counted from the start, so nine in the end means that six
        // others were drawn.
        std::set<int> chapters = {5, 7, 14};
        for (const auto& [key, type] : drawn) {
            chapters.insert(key % 1000 / 10);
            EXPECT_TRUE(JDungeonData::GetChapterBonusText(type).find("100%") != std::string::npos);
        }
        EXPECT_EQ(chapters.size(), 9u);
    }
}

TEST_F(ChapterRunTest, ABonusIsUsedUpWhenTheRunEnds) {
    // A key holds the difficulty in its thousands and the chapter in the two digits before the
    // last: 3042 is difficulty 3, chapter 4.
    Chapter().DicChapterBonus = {{3042, EChapterBonusType::pet_drop_percent}};
    Chapter().CurDiff = 3;
    Chapter().SetCurChapter(4);
    Chapter().CurChapterBonusType = Chapter().GetChapterBonus();
    User().ChapterBonusState = 0b10;
    EXPECT_EQ(Chapter().GetStateTenNumber(1), 0b10);
    EXPECT_EQ(Chapter().GetStateTenNumber(0), 0b100010);

    User().ChapterBonusState = Chapter().GetStateTenNumber(2);
    EXPECT_EQ(Chapter().GetChapterBonus(), EChapterBonusType::none);
}

TEST_F(ChapterRunTest, StageIdsStepAcrossChapters) {
    using namespace Common::StageRule;
    SetTable("stage", "sid,type\n101101,a\n101102,a\n101103,a\n102101,a\n102102,a");
    // The id after 101103 is not 101104 but the next row of the table. Both ends of the table
    // return themselves, and an id that is not in it steps back to the first row.
    EXPECT_EQ(GetNextStage(101103), 102101);
    EXPECT_EQ(GetNextStage(102102), 102102);
    EXPECT_EQ(GetPrevStage(102101), 101103);
    EXPECT_EQ(GetPrevStage(101101), 101101);
    EXPECT_EQ(GetPrevStage(109901), 101101);
    // Counted over the whole table: three rows of the first chapter and two of the second.
    EXPECT_EQ(GetStageNumber(102102), 5);
    EXPECT_EQ(GetMaxStageInChapter(1, 2), 0);
}
