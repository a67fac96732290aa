/*
 * Lays out chapter maps with DungeonMaker, both from the chapters' own templates and from small
 * hand-written settings, and checks the finished graph: its floors, paths, node types and
 * positions. A test passes settings to Generate and then reads NodesByFloor, where each floor's
 * nodes run from left to right. Since the maker draws at random, tests of what must hold for
 * whatever draw repeat the run many times on the same settings. The last test leaves the maker
 * aside and checks that the stored wave lists cover the floors and find enough maps.
 */
#include "base/data/Lists.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/battle/flow/chapter/DungeonMaker.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/waves/WaveCandidatesRule.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/ModesTest.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"
#include "rules/modes/ChapterBounds.h"

#include <set>

namespace {

class ChapterMapTest : public ModesTest {
protected:
    // Runs the steps at once, on a copy that never starts by itself.
    static Ref<DungeonMaker> Generate(const Ref<DungeonMaker>& settings) {
        // Working on a copy leaves the settings as they were, so a test can call this 20 or 50
        // times with them.
        const Ref<DungeonMaker> maker = Instantiate(settings);
        maker->SetEnabled(false);
        maker->MakeFirstFloor();
        maker->MakeMiddleFloor();
        maker->MakeFinalFloor();
        maker->MakeAllPathes();
        maker->SetDungeonType();
        maker->SetNodesPos();
        return maker;
    }

    // Takes XML attributes as text; whatever they leave out keeps the component's default, such as
    // the number of floors.
    static Ref<DungeonMaker> Settings(const std::string& attributes) {
        return Templates::Parse("<object><DungeonMaker " + attributes + "/></object>")->GetComponent<DungeonMaker>();
    }

    // Every node leads on, every node above is led to, and paths keep their order.
    static void ExpectJoined(const DungeonNodes& floor, const DungeonNodes& above) {
        Numbers targets;
        for (const Shared<DungeonNode>& node : floor) {
            EXPECT_FALSE(node->neighbor.empty());
            Append(targets, node->neighbor);
        }
        // Sorted over the whole floor, not per node: a node may share its last target with the
        // next node's first, but never reach past it, so no two paths cross.
        EXPECT_TRUE(std::is_sorted(targets.begin(), targets.end()));
        EXPECT_EQ(std::set(targets.begin(), targets.end()).size(), above.size());
        EXPECT_EQ(targets.front(), above.front()->idx);
        EXPECT_EQ(targets.back(), above.back()->idx);
    }

    // The worst draw of levels must still find a map for each wave that has not been shown in the stage.
    static void ExpectEnoughMaps(const Common::StageWaveInfo& list, const WaveCandidatesRule& rule) {
        EXPECT_FALSE(list.Waves.empty());
        // Counts for each level how many of the list's waves could draw it. A wave with diff 3 and
        // diff_offset 2 counts once at 3, 4 and 5; a boss wave fails the loop's condition at once
        // and counts nowhere.
        OrderedMap<int, int> asked;
        for (const Common::WaveInfo& wave : list.Waves)
            for (int level = wave.diff; level <= wave.diff + wave.diff_offset && !wave.is_boss; ++level)
                ++asked[level];
        const std::vector<WaveCandidatesByGroup>& groups = rule.Chapters.front().Groups;
        for (const auto& [level, times] : asked) {
            // A level with no group of its own gives a negative index and may be asked for once at
            // most.
            const int group = FindIndex(groups, [&](const auto& entry) { return entry.Group == level; });
            EXPECT_LE(times, group < 0 ? 1 : groups[group].Count) << "level " << level;
        }
    }
};

} // namespace

TEST_F(ChapterMapTest, EveryChapterHasAConnectedMapThatEndsOnItsBoss) {
    for (const TableRow& chapter : Tables::Get("chapter")) {
        // Every difficulty above 1 shares the hard maker: chapter 3 on diff 2 loads maker_3_hard.
        const std::string path =
            Format("UI/Stage/maker_{0}{1}", chapter["chapter"], chapter.Int("diff") > 1 ? "_hard" : "");
        SCOPED_TRACE(path);
        const Ref<DungeonMaker> maker = Generate(Templates::Load<DungeonMaker>(path));
        const std::vector<DungeonNodes>& floors = maker->NodesByFloor;
        ASSERT_EQ(Count(floors), chapter.Int("floors"));
        // Stops the test on failure, since the next line indexes the last floor's only node.
        ASSERT_EQ(floors.back().size(), 1u);
        EXPECT_EQ(floors.back()[0]->type, DungeonType::boss);

        for (int depth = 0; depth + 1 < Count(floors); ++depth) {
            ExpectJoined(floors[depth], floors[depth + 1]);
            // The least X that the next node may have. It moves up with each node, so the check
            // proves both the spacing and the order from left to right.
            float leftmost = maker->PaddingStartPos;
            for (const Shared<DungeonNode>& node : floors[depth]) {
                EXPECT_NE(node->type, DungeonType::random);
                EXPECT_GE(node->pos.X, leftmost);
                EXPECT_LE(node->pos.X, maker->MapHeight - maker->PaddingStartPos);
                leftmost = node->pos.X + maker->MinSpacingSameFloor;
            }
        }
    }
}

// The server keeps a map only as the maker could have made it, by the rule that both sides share: every map of every
// chapter's maker passes it, whatever the draws.
TEST_F(ChapterMapTest, EveryMapOfTheMakersIsOneThatTheServerKeeps) {
    for (const TableRow& chapter : Tables::Get("chapter")) {
        const std::string path =
            Format("UI/Stage/maker_{0}{1}", chapter["chapter"], chapter.Int("diff") > 1 ? "_hard" : "");
        SCOPED_TRACE(path);
        const Ref<DungeonMaker> settings = Templates::Load<DungeonMaker>(path);
        // The limits themselves are compared too, as twenty draws may miss the widest floor that
        // the settings allow.
        EXPECT_LE(settings->MaxNodeInFloor, ChapterBounds::MostNodesOnAFloor);
        EXPECT_LE(settings->MaxPathOut, ChapterBounds::MostPathsOut);
        for (const NumberRate& start : settings->StartNodeCountRate)
            EXPECT_LE(start.num, ChapterBounds::MostNodesOnAFloor);
        for (int attempt = 0; attempt < 20; ++attempt) {
            const Ref<DungeonMaker> maker = Generate(settings);
            // Generate doesn't draw the path indexes. The floors are joined into Nodes and the
            // indexes drawn here, before the shape copies them.
            for (const DungeonNodes& floor : maker->NodesByFloor)
                Append(maker->Nodes, floor);
            maker->SetPathRandomIdx();
            std::vector<ChapterBounds::MapNode> shape;
            for (const Shared<DungeonNode>& node : maker->Nodes)
                shape.push_back({node->idx, node->depth, node->neighbor, node->path_idxes});
            // Null means that the map passes; the text is streamed only on failure, when there is
            // one.
            const char* fault = ChapterBounds::MapFault(shape, chapter.Int("floors"));
            EXPECT_EQ(fault, nullptr) << fault;
        }
    }
}

TEST_F(ChapterMapTest, FloorSizesVaryWithinTheirBounds) {
    const Ref<DungeonMaker> settings = Settings(R"(StartNodeCountRate="1 1")");
    for (int attempt = 0; attempt < 50; ++attempt) {
        const std::vector<DungeonNodes> floors = Generate(settings)->NodesByFloor;
        // One start node allows at most 1 * 2 nodes above it, and a middle floor has at least 2,
        // so this floor's size is certain.
        EXPECT_EQ(floors[1].size(), 2u);
        EXPECT_LE(floors[17].size(), floors[16].size());
        // The run of equal sizes starts at 1 for floor 1: sizes 2, 2, 2 bring it to 3, and a
        // fourth 2 would fail.
        for (int depth = 2, alike = 1; depth < 17; ++depth) {
            const int size = Count(floors[depth]), previous = Count(floors[depth - 1]);
            alike = size == previous ? alike + 1 : 1;
            EXPECT_LE(alike, 3);
            EXPECT_TRUE(size >= 2 && size <= Min(5, previous * 2));
        }
    }
}

TEST_F(ChapterMapTest, WeightsOfNothingGiveTheFirstChoice) {
    EXPECT_EQ(DungeonMaker::SelectNumberRate({{7, 0}, {8, 0}}), 7);
    EXPECT_EQ(DungeonMaker::SelectDungeonTypeRate({}), DungeonType::normal);
    EXPECT_EQ(DungeonMaker::SelectDungeonTypeRate({.RateShopStage = 1}), DungeonType::shop);
}

TEST_F(ChapterMapTest, SurplusPathsGoToTheFirstNodeAndSurprisesToTheRunningEvent) {
    // The event must run before Generate, which settles the node types.
    RunEvents({LimitedEvent::magic_dungeon});
    const Ref<DungeonMaker> maker = Generate(Settings(R"(MaxFloor="3" MaxNodeInFloor="2" StartNodeCountRate="5 1"
        UseFixedNodePos="true" IsVertical="false" StageRateByFloor="2 0 0 0 0 0 0 0 0 0 0 0 1")"));
    Numbers targets;
    for (const Shared<DungeonNode>& node : maker->NodesByFloor[0])
        Append(targets, node->neighbor);
    // Five start nodes, numbered 0 to 4, lead to two nodes, 5 and 6: two paths each, and the fifth
    // goes to the first. The start floor may thus be wider than MaxNodeInFloor.
    EXPECT_EQ(targets, (Numbers{5, 5, 5, 6, 6}));
    EXPECT_EQ(maker->NodesByFloor[1][1]->type, DungeonType::magic_jewellery);
    EXPECT_EQ(maker->NodesByFloor[1][1]->pos, Vec2(180, 580));
}

TEST_F(ChapterMapTest, NoWaveListRunsOutOfMaps) {
    const DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    // The event waves appear twice because the same lists are fought on either event's maps, and
    // each must suffice alone.
    for (auto [sets, maps] : {std::pair{&stored.NormalWaveSet, "chapter"},
                              {&stored.EliteWaveSet, "chapter"},
                              {&stored.EventWaveSet, "christmas"},
                              {&stored.EventWaveSet, "gemevent"}}) {
        const auto rule = Templates::Load<WaveCandidatesRule>(Format("UI/Stage/wave_candidates_by_{0}", maps));
        int floors = 0;
        for (const DungeonWaveSet& set : *sets) {
            // Each set serves Range floors, so their sum must reach the floors of the longest
            // chapter.
            floors += set.Range;
            EXPECT_LE(Count(set.Candidates), DungeonWaveSet::MaxCandidates);
            for (const auto& list : set.Candidates)
                ExpectEnoughMaps(*list, *rule);
        }
        for (const TableRow& chapter : Tables::Get("chapter"))
            EXPECT_GE(floors, chapter.Int("floors"));
    }
    EXPECT_EQ(Count(stored.WaveInfoInfinite->Waves), InfiniteData::MaxWave);
}
