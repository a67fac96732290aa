/*
 * Walks through the map paths that the game's own pickers, tables and naming rules yield and
 * checks that each map can be loaded and played. A test first sets the mode data that the picker
 * reads, such as the wave, the difficulty or the boss mode, then asks for paths and hands them to
 * ExpectPlayable. That helper builds the map, tests the ground under its start, portal and enemy
 * places, and destroys it again. Paths already tried are remembered for the length of one test.
 * The endless modes must also offer a minimum number of spawn points.
 */
#include "base/data/Lists.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/templates/Templates.h"
#include "game/battle/entities/enemy/EnemyRegenPoint.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/MapMgr.h"
#include "game/battle/flow/world/Root_Monster.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/ModesTest.h"

#include <set>

namespace {

// Asks the game itself for the paths of its maps, and tries each map once.
class ShippedMapsTest : public ModesTest {
protected:
    void ExpectPlayable(const std::string& path) {
        // The path is noted before it is checked, so a map that fails is reported once and not
        // again for every later row that names it.
        if (!tried.insert(path).second) return;
        SCOPED_TRACE(path);
        // A failed ASSERT leaves only this helper: the caller goes on with its next path, and one
        // missing map does not hide the others.
        ASSERT_TRUE(Templates::Exists(path));
        const Ref<GameMap> map = Instantiate(Templates::Load<GameMap>(path));
        const Ref<SceneObject> enemies = map->Object().Find("enemies");
        std::vector<Ref<SceneObject>> places{map->StartPos, map->PortalPos};
        Append(places, enemies->Children());
        // Start and portal already make two, so a third entry proves that there is at least one
        // child under "enemies".
        EXPECT_GT(Count(places), 2);
        for (const Ref<SceneObject>& place : places)
            EXPECT_FALSE(map->IsNoVisitablePos(place->Position())) << place->Name;
        DestroyNow(map->Object());
    }

    // The picker takes the level from the stage's wave info, so a stage with this single wave is
    // put in place before it is asked.
    void ExpectWavePlayable(int chapter, const Common::WaveInfo& wave) {
        Chapter().CurStageWaveInfo = MakeShared<Common::StageWaveInfo>();
        Chapter().CurStageWaveInfo->Waves = {wave};
        for (const std::string& path : MapMgr::GetMapCandidatesForDungeon(chapter, 1, {}))
            ExpectPlayable(path);
    }

    void ExpectLevelsPlayable(int chapter, const std::vector<int>& levels) {
        for (int level : levels)
            ExpectWavePlayable(chapter, {.diff = level});
    }

    // Twelve draws make it likely, though not certain, that every arena of a lot comes up. A
    // repeated draw costs nothing, as ExpectPlayable returns at once for a known path.
    void ExpectArenaPlayable(BossMode mode, const std::string& boss) {
        Bosses().CurBossMode = mode;
        Bosses().BossIds = {boss};
        // Some arenas are drawn by lot.
        for (int attempt = 0; attempt < 12; ++attempt)
            ExpectPlayable(Bosses().GetMap(1));
    }

    // Joins both columns before splitting, so "a;b" and "c" give a, b and c.
    static std::vector<std::string> BossesOf(const TableRow& row) {
        return Split(row["boss_ids"] + ";" + row["boss_id"], ';');
    }

private:
    std::set<std::string> tried;
};

} // namespace

TEST_F(ShippedMapsTest, EveryWaveOfEveryChapterHasItsMap) {
    for (const TableRow& row : Tables::Get("chapter")) {
        Chapter().CurDiff = row.Int("diff");
        for (int chapter : row.Ints("map_res_idx"))
            ExpectLevelsPlayable(chapter, {1, 2, 3, 4, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24});
        // The folder comes from the id itself: 2059901 / 10000 is 205, and 205 % 100 is chapter 5,
        // so above difficulty 1 the path is Map/Chapter5_h/2059901.
        for (const std::string& boss : BossesOf(row))
            ExpectPlayable(
                Format("Map/Chapter{0}{1}/{2}", ParseInt(boss) / 10000 % 100, row.Int("diff") > 1 ? "_h" : "", boss));
    }
}

TEST_F(ShippedMapsTest, EveryEventStageHasItsMaps) {
    for (DungeonType type : {DungeonType::christmas, DungeonType::magic_jewellery}) {
        BeginRun({type, DungeonType::boss});
        Chapter().SaveWithStart(0, 1, false);
        // Guards the loop below, which would otherwise try the maps of an ordinary chapter and say
        // nothing about the event.
        ASSERT_TRUE(Chapter().IsChristmasStage() || Chapter().IsMagicJewelleryStage());
        for (int diff : {1, 2}) {
            Chapter().CurDiff = diff;
            ExpectLevelsPlayable(1, {1, 2, 99});
        }
    }
}

TEST_F(ShippedMapsTest, EveryAbyssStageHasItsMaps) {
    for (const TableRow& stage : Tables::Get("abyss")) {
        std::vector<int> maps = stage.Ints("map_ids");
        maps.push_back(stage.Int("boss_ids"));
        // The arguments are cut out of the id. 3050101 gives chapter 5, true for the leading 3,
        // and false because 101 is not above 9899; 2059901 gives 5, false and true.
        for (int map : maps)
            ExpectPlayable(MapMgr::GetAbyssMapPath(map / 10000 % 100, map, map / 1000000 == 3, map % 10000 > 9899));
    }
}

TEST_F(ShippedMapsTest, EveryBossBattleHasItsArena) {
    RunEvents({});
    for (const TableRow& panel : Tables::Get("bossbattle")) {
        Bosses().CurBossTableIdx = panel.Index();
        for (const std::string& boss : BossesOf(panel))
            ExpectArenaPlayable(BossMode::elite, boss);
    }
    for (const TableRow& boss : Tables::Get("boss_double_list"))
        ExpectArenaPlayable(BossMode::double_mode, boss.Key());
    for (const char* kind : {"1", "2", "3", "4", "5", "6"})
        ExpectArenaPlayable(BossMode::miracle, kind);
    ExpectArenaPlayable(BossMode::world, "60001");
    ExpectPlayable("Map/Event_halloween/2009905");
    ExpectPlayable("Map/Event_LunarNewDay/2009906");
}

TEST_F(ShippedMapsTest, TheEndlessModesHaveEnoughSpawnPoints) {
    const auto pointsBelow = [](const SceneObject& object) {
        return Count(object.FindAllInChildren<EnemyRegenPoint>(Search::All));
    };
    for (const TableRow& row : Tables::Get("chapter"))
        for (int number = 1; number <= InfiniteData::MapCountInOneChapter; ++number) {
            const std::string path = Format("Map/Infinite/{0}_{1}", row["chapter"], number);
            ExpectPlayable(path);
            // Counted on the template, because ExpectPlayable has already destroyed the map that
            // it built.
            EXPECT_GE(pointsBelow(*Templates::Load(path)), 6) << path;
        }

    ExpectPlayable(Dimension().GetMap(1));
    // Here the points hang in separate groups on Root_Monster, so each group is counted by itself,
    // and for the boss group it is enough that it exists.
    const auto root = Templates::Load(Dimension().GetMap(1))->Find("enemies")->GetComponent<Root_Monster>();
    EXPECT_GE(pointsBelow(*root->EnemyPoints), 3);
    EXPECT_GE(pointsBelow(*root->SpecialEnemyPoints), 2);
    EXPECT_TRUE(root->BossEnemyPoints);
}
