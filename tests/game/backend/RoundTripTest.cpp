// The game's own requests against the embedded server, with every reply applied by the game's own records.
#include "base/data/Lists.h"
#include "base/time/Clock.h"
#include "game/backend/BackendTest.h"
#include "game/backend/requests/battle/AbyssRequests.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/data/Tables.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/pets/PetData.h"
#include "game/player/skills/JSkillData.h"
#include "game/store/JPurchase.h"
#include "rules/tables/TableSet.h"

using namespace Common::JNet;

namespace {

// Each step of a test is a pair: a request that takes Keep() as its callback, then Apply(), which
// lets the reply arrive and hands its parts to the records. Reply holds one reply at a time, so
// whatever a test wants from it must be read before the next Keep().
class RoundTrip : public BackendTest {
protected:
    // The records are added first, because Apply() goes through their Instance. The login's reply
    // is still in Reply when a test's body starts, which is where the chapter tests get their
    // "dungeon" part.
    RoundTrip() {
        AddEach<JEquipmentData, PetData, CostumeData, JSkillData, JPurchase, JEventData, LimitedEventData,
                LumenPassData, JGamePlay, BattleDataMgr, JDungeonData, InfiniteData, AbyssData, DodgeData,
                BossBattleData>();
        SignIn();
        JUser::Instance->InitTempData();
        // This must come before the login so that its reply carries the progress. With c1 at 7,
        // the runs below are of chapter 8, and clearing it raises MaxStage_Normal to 8.
        Local->Backend.CallAsOperator("set_chapter", Value::Object({{"c1", 7}, {"c2", 3}}));
        Send("login", Value::Object(), Keep(), {});
        Apply();
        // Apply() passes on just the events' values, so the event data itself is taken from the
        // login's reply here.
        LimitedEventData::Instance->ApplyData(Reply["limited_event_data"], true);
    }

    template <class... Managers>
    void AddEach() {
        (Add<Managers>(), ...);
    }

    // Reply is emptied before the request goes out. A request that gets no reply therefore leaves
    // null for Apply() to report, rather than the reply of the request before it.
    ReplyCallback Keep() {
        Reply = Value();
        return {nullptr, [this](const Value& reply) { Reply = reply; }};
    }

    // Pass the mode's record when the reply has clear data for it; without one, that part is left
    // alone. The fatal assertion ends this helper and not the test that called it.
    void Apply(BattleData* record = nullptr) {
        Settle();
        ASSERT_FALSE(Reply.IsNull()) << "the request was refused";
        JUser::Instance->ApplyData(Reply["user"]);
        JEquipmentData::Instance->ApplyData(Reply["equipments"], true);
        PetData::Instance->ApplyData(Reply["pets"]);
        CostumeData::Instance->ApplyData(Reply["costumes"], true);
        JEventData::Instance->ApplyData(Reply["events"]);
        LumenPassData::Instance->ApplyData(Reply["lumen_data"]);
        LimitedEventData::Instance->ApplyValues(Reply["limited_event_value"]);
        InfiniteData::Instance->ApplyData(Reply["infinite"]);
        DodgeData::Instance->ApplyData(Reply["dimension"]);
        BossBattleData::Instance->ApplyData(Reply["bosses"]);
        if (record) record->ApplyClearData(Reply["clear_data"]);
    }

    // The chapter's map goes on from these nodes, whose last leads on, with a node a floor up to the chapter's last.
    static DungeonNodes UpToTheLastFloor(DungeonNodes nodes) {
        const int floors = Tables::All().FindChapter(JDungeonData::Instance->CurChapter(), 1).Int("floors");
        // The last node is linked before the new one is added, so Count(nodes) is already the new
        // node's index. In the second test the last given node has index 3 and depth 2: it gets
        // neighbor 4 and path 3, and node 4 is added at depth 3. If the given nodes already reach
        // the last floor, none are added.
        for (int depth = nodes.back()->depth + 1; depth < floors; ++depth) {
            nodes.back()->neighbor.push_back(Count(nodes));
            nodes.back()->path_idxes.push_back(depth % 7);
            nodes.push_back(MakeShared<DungeonNode>(DungeonNode{.idx = Count(nodes), .depth = depth}));
        }
        // Whatever type the last node was given, the map ends with a boss.
        nodes.back()->type = DungeonType::boss;
        return nodes;
    }

    // Null from Keep() until the reply arrives.
    Value Reply;
};

// Battles drop items of grades 1 to 5 (the merchant's best), rolled at random or at their best.
TEST_F(RoundTrip, AChapterWithItemsOfEveryDroppedGrade) {
    JDungeonData& run = *JDungeonData::Instance;
    run.ApplyData(Reply["dungeon"]);
    run.Clear();
    run.Create(UpToTheLastFloor({MakeShared<DungeonNode>(DungeonNode{.idx = 0, .depth = 0})}));
    MakeDungeon(false, Keep(), {});
    Apply();
    Local->Backend.CallAsOperator("set_dungeon_node", Value::Object());
    const int last = Count(run.Nodes) - 1;
    StartGame(2, last, Keep(), {});
    Apply();

    // FinishGame() has no argument for the node or the drops, so both must be in the record before
    // the call.
    run.Selected = last;
    run.CurNode = run.Nodes[last];
    // Grades 2 and 4 pass true and grades 1, 3 and 5 false, so one upload holds items rolled both
    // ways.
    for (int grade = 1; grade <= 5; ++grade)
        run.Dropped.push_back(EquipData::Create(40103, grade, grade % 2 == 0));
    FinishGame(2, 0, 1, 1, 100, 30, Keep(), {});
    Apply(&run);
    EXPECT_TRUE(run.HasChapterClearReward);
    EXPECT_EQ(JUser::Instance->MaxStage_Normal, 8);
    // The ids are matched to the drops by position. If the reply names fewer items than were
    // dropped, at() throws and the test fails.
    const std::vector<std::string> ids = JEquipmentData::ToIdList(Reply["drop_results"]);
    for (int i = 0; i < Count(run.Dropped); ++i)
        EXPECT_EQ(Value(JEquipmentData::Instance->Find(ids.at(i))->ops), Value(run.Dropped[i]->ops));

    // Nothing further is expected of this reply: Apply() fails the test if the request was
    // refused.
    GameFinishBonus({.gold = 100}, Keep(), {});
    Apply();
}

// What a chapter's requests leave with the server is what the next login hands back, down to hit points beyond 32 bits.
TEST_F(RoundTrip, AChapterRunComesBackWithTheNextLogin) {
    JDungeonData& run = *JDungeonData::Instance;
    run.ApplyData(Reply["dungeon"]);
    run.Clear();
    run.CurDiff = 1;
    // The map forks from node 0 to nodes 1 and 2 and joins again in node 3. Positions, types,
    // paths and flags differ between the nodes, so a field that is lost or swapped on the way
    // shows up in the comparison.
    run.Create(UpToTheLastFloor({
        MakeShared<DungeonNode>(DungeonNode{0, {-3.5f, 0.25f}, 0, 1, {1, 2}, DungeonType::normal, false, {4, 5}}),
        MakeShared<DungeonNode>(DungeonNode{1, {-1.f, 2.75f}, 1, 0, {3}, DungeonType::elite, true, {6}}),
        MakeShared<DungeonNode>(DungeonNode{2, {1.f, 2.5f}, 1, 2, {3}, DungeonType::bonus_gold, false, {0}}),
        MakeShared<DungeonNode>(DungeonNode{3, {0.f, 5.f}, 2, 1, {}, DungeonType::shop, false, {}}),
    }));
    Clock::Advance(123.456); // for a seed other than 0
    MakeDungeon(false, Keep(), {});
    Apply();
    const int mapSeed = run.DungeonRandomSeed;
    // A seed of 0 would prove nothing at the end, since a seed that got lost could read as 0 too.
    EXPECT_NE(mapSeed, 0);
    StartGame(2, 0, Keep(), {});
    Apply();

    run.Selected = 0;
    run.CurNode = run.Nodes[0];
    run.Cleared = {0};
    run.CurScore = 12;
    // This is above 2,147,483,647, the largest signed 32-bit number, so a step that narrows it to
    // an int changes the value.
    run.Hp = 3'000'000'000;
    run.Lv = 4;
    run.Exp = 55;
    run.ResurrectionCnt = 1;
    run.PR = 2;
    run.RS = 777;
    run.UsedExtra = 1;
    run.UsedExtra2 = 2;
    run.DeadMonsterCount = 31;
    run.Skills = {"7604", "7605"};
    // As a run of chapter 8 writes them: the run's first skill card and another, bosses of the chapter's pool, and
    // lists of the second normal set, which the first floors play, and of the second elite set.
    run.LatestSelectedSkill = {1, 0};
    const std::vector<int> pool = Tables::GetChapterInfo(8, 1).Ints("boss_ids");
    // Three entries are read below, pool[0] to pool[2].
    ASSERT_GE(pool.size(), 3u);
    run.LatestBosses = {pool[0]};
    run.LatestEliteBosses = {pool[1], pool[2]};
    run.ExceptsNormalWaveInfoIdx = {20, 23};
    run.ExceptsEliteWaveInfoIdx = {21};
    FinishGame(1, 0, 1, 1, 100, 30, Keep(), {});
    Apply(&run);
    // Taken after the reply to FinishGame() has been applied, so that it shows the run as it
    // stands when the next login asks for it.
    const Value sent = Value::Object();
    run.ToCloudData(sent, true);

    Send("login", Value::Object(), Keep(), {});
    Apply();
    // The reference `run` is dead from here on, so the rest goes through Instance. A new record
    // makes sure that the values compared below are not left over from the old one.
    DestroyNow(run.Object());
    Add<JDungeonData>();
    RunFrames();
    // Apply() does not touch the "dungeon" part, so it is handed over here.
    JDungeonData::Instance->ApplyData(Reply["dungeon"]);
    const Value loaded = Value::Object();
    JDungeonData::Instance->ToCloudData(loaded, true);

    EXPECT_EQ(loaded.ToJson(), sent.ToJson());
    // The keys that only the login has: the score and the gold so far, and the map's seed.
    EXPECT_EQ(JDungeonData::Instance->CurScore, 12);
    // The 100 is the gold that was passed to FinishGame(); the test never sets TotalGold itself.
    EXPECT_EQ(JDungeonData::Instance->TotalGold, 100);
    EXPECT_EQ(JDungeonData::Instance->DungeonRandomSeed, mapSeed);

    // And the device's own save of the run, across another start.
    JDungeonData::Instance->Save(0);
    // No reply is applied to the record that follows, so its hit points do not come from a login.
    DestroyNow(JDungeonData::Instance->Object());
    Add<JDungeonData>();
    RunFrames();
    EXPECT_EQ(JDungeonData::Instance->GetCurHp(), 3'000'000'000);
}

// The modes share one account and run one after another, each started before it is finished.
TEST_F(RoundTrip, EveryOtherMode) {
    AbyssData::Instance->CurStage = 1;
    StartAbyss(0, Keep(), {});
    Apply();
    FinishAbyss(60'000, 1, 1, 1, 100, 0, 0, Keep(), {});
    Apply(&*AbyssData::Instance);
    EXPECT_EQ(JEquipmentData::ToVirtualBoxList(Reply["added_equipments"]).size(), 1u);
    AbyssAutoClear(1, 5, Keep(), {});
    Apply(&*AbyssData::Instance);

    StartInfiniteGame(1, 0, 0, Keep(), {});
    Apply();
    FinishInfiniteGame({.isClear = 1, .wave = 150, .pt = 90'000}, Keep(), {});
    Apply(&*InfiniteData::Instance);
    EXPECT_EQ(JUser::Instance->InfiniteMaxFloor, 150);
    EXPECT_EQ(InfiniteData::Instance->BestRank, 1);

    StartDimension(Keep(), {});
    Apply();
    FinishDimension({.score = 50'000, .play_time = 95'000}, Keep(), {});
    Apply(&*DodgeData::Instance);
    // The score has to arrive in two places, the mode's record and the user's.
    EXPECT_EQ(DodgeData::Instance->ClearScore, 50'000);
    EXPECT_EQ(JUser::Instance->DimensionMaxScore, 50'000);

    // The id set here is the key under which the best score is expected at the end.
    BossBattleData::Instance->RealBossIds = {"2019901"};
    StartBossBattle(10, 0, Keep(), {});
    Apply();
    FinishBossBattle({.damage = 42'000}, {.killCount = 1}, Keep(), {});
    Apply();
    StartWorldBoss(Keep(), {});
    Apply();
    FinishWorldBoss({.damage = 7'000}, 2, 55, Keep(), {});
    Apply();
    // Boss scores count thousands of damage: 7'000 gives 7 and 42'000 gives 42. Both are checked
    // after the last reply, so the boss battle's score must also outlast the world boss's replies.
    EXPECT_EQ(BossBattleData::Instance->WorldBossScore, 7);
    EXPECT_EQ(Value(BossBattleData::DicBestScore), Value::Object({{"2019901", 42}}));
}

} // namespace
