/*
 * Checks the parts of the battle's world without playing a fight: the barriers and free places of
 * a map, the choice of map paths, the cameras, the missile pool and the making of enemies. The
 * tests spawn just the pieces they need, most of them around a tiny map written as text. That map
 * has to exist before Cell is used or a camera is started, since both go by the current GameMap.
 * The choice of maps depends on the chapter data instead, which PlayWaveOf fills in before MapMgr
 * is asked.
 */
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/cameras/CameraSub.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/battle/flow/factories/HeroFactory.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/MapMgr.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/ModesTest.h"

class WorldTest : public ModesTest {
protected:
    // Three cells by three, with a block on (1, 1) and dug ground on (-1, -1).
    static GameMap& SmallMap() {
        // The number pair is the cell where the drawing begins and the rows run downwards, so the
        // ground from (0, 2) covers y = 2, 1 and 0. The single tile at (3, 0) lies just outside it
        // and marks the border.
        return *Spawn(R"(<object base="Map/base"><GameMap FillingTile_1="proving/path"/>
            <edit target="ground_base">g=solid @0,2 ggg ggg ggg</edit>
            <edit target="level1_ground">b=solid @1,1 b</edit>
            <edit target="ground_digged_1">d=solid @-1,-1 d</edit>
            <edit target="no_visitable">n=solid @3,0 n</edit></object>)")
                    ->GetComponent<GameMap>();
    }
    static Vec3 Cell(int x, int y) { return GameMap::Instance->GroundBaseTilemap->CellCenter({x, y}); }

    // Gives the stage a single wave of exactly this level. Chapter and difficulty are set as well,
    // because the path depends on all three.
    static void PlayWaveOf(int chapter, int diff, int level) {
        Chapter().CurMapIdx = chapter;
        Chapter().CurDiff = diff;
        Chapter().CurStageWaveInfo = MakeShared<Common::StageWaveInfo>(Common::StageWaveInfo{{{.diff = level}}});
    }
};

TEST_F(WorldTest, RaisedAndDugGroundBecomeBarriers) {
    const GameMap& map = SmallMap();
    EXPECT_TRUE(map.IsNoVisitablePos(Cell(1, 1)));
    // The wall of a block stands one cell further in x and y, here on (2, 2). That cell is not
    // marked as closed, but it counts as unreachable, so the two questions have different answers
    // there.
    EXPECT_EQ(map.GetWallTimemap()->FilledCells(), (std::vector<Vec2Int>{{2, 2}}));
    EXPECT_FALSE(map.IsNoVisitablePos(Cell(2, 2)));
    EXPECT_TRUE(map.IsUnreachableMapsMap(Cell(2, 2).X, Cell(2, 2).Y));

    // Dug ground gets the filling tile on its own cell (-1, -1), while the cell it closes is again
    // one further in x and y: (0, 0). That one still belongs to the map, unlike (3, 0) on the
    // border.
    EXPECT_EQ(map.GroundBaseTilemap->GetTile({-1, -1}), map.FillingTile_1);
    EXPECT_TRUE(map.IsNoVisitablePos(Cell(0, 0)));
    EXPECT_FALSE(map.IsOutOfMap(Cell(0, 0).X, Cell(0, 0).Y));
    EXPECT_TRUE(map.IsOutOfMap(Cell(3, 0).X, Cell(3, 0).Y));
}

TEST_F(WorldTest, RandomPlacesAreFreeForAsLongAsThereAreAny) {
    const GameMap& map = SmallMap();
    // Twenty places are asked for, but a radius of 1 around the middle holds 3 x 3 cells, so nine
    // come back.
    const std::vector<Vec3> places = map.GetRandomPosToReachable(Cell(1, 1), 20, 1);
    ASSERT_EQ(Count(places), 9);
    // The free places come first. Of the nine cells the block closes (1, 1) and the dug ground (0,
    // 0), which leaves seven free at 0 to 6 and the two closed ones at 7 and 8.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(map.IsNoVisitablePos(places[i] + Vec3(0, 0.25f)), i >= 7) << i;

    // Drawn repeatedly because the result is random: a drop must land on free ground and not on
    // the very spot it came from.
    for (int i = 0; i < 20; ++i) {
        const Vec3 drop = map.GetRandomDropPosition(Cell(0, 1), 1);
        EXPECT_FALSE(map.IsNoVisitablePos(drop) || drop == Cell(0, 1));
    }
    // Far from the map there is no free place to draw from, so the starting point itself is
    // returned.
    EXPECT_EQ(map.GetRandomDropPosition(Cell(9, 9), 1), Cell(9, 9));
}

TEST_F(WorldTest, MapPathsFollowChapterDifficultyAndLevel) {
    // A number is built from a leading digit, chapter, level and a running number: 2050301 is 2,
    // 05, 03, 01. At difficulty 2 chapter 1 moves to the _h folder with a leading 3, but chapter 3
    // keeps its normal maps. Level 21 leads to the bonus maps, whose number has 00 in place of the
    // chapter.
    const struct {
        int Chapter, Diff, Level;
        const char* First;
    } cases[] = {{5, 1, 3, "Map/Chapter5/2050301"},
                 {1, 2, 3, "Map/Chapter1_h/3010301"},
                 {3, 2, 3, "Map/Chapter3/2030301"},
                 {3, 1, 21, "Map/Bonus/2002101"}};
    for (const auto& [chapter, diff, level, first] : cases) {
        PlayWaveOf(chapter, diff, level);
        EXPECT_EQ(MapMgr::GetMapCandidatesForDungeon(chapter, 1, {}).front(), first);
    }
    // The flags alone do not settle the folder: with the same pair, chapter 5 stays in its plain
    // folder and chapter 2 goes to the _h one.
    EXPECT_EQ(MapMgr::GetAbyssMapPath(5, 3050101, true, false), "Map/Chapter5/3050101");
    EXPECT_EQ(MapMgr::GetAbyssMapPath(5, 2059901, false, true), "Map/Chapter5_h/2059901");
    EXPECT_EQ(MapMgr::GetAbyssMapPath(2, 3020101, true, false), "Map/Chapter2_h/3020101");
}

TEST_F(WorldTest, AMapComesAgainOnlyWhenItsGroupIsUsedUp) {
    PlayWaveOf(1, 1, 2);
    const Ids group = MapMgr::GetMapCandidatesForDungeon(1, 1, {});
    Ids played;
    // Nothing here marks a map as played, so the picker must remember its own choices. As many
    // draws as there are maps then give each map once.
    while (played.size() < group.size()) {
        const std::string map = MapMgr::GetMapForDungeon(1, false);
        ASSERT_FALSE(Contains(played, map));
        played.push_back(map);
    }
    EXPECT_TRUE(Contains(group, MapMgr::GetMapForDungeon(1, false)));
}

// A wave of levels 2 to 3 whose level-2 maps are used up: the level is drawn once, and when it comes out 2 the run
// plays a level-2 map again rather than drawing another level.
TEST_F(WorldTest, AUsedUpGroupIsDrawnFromAgainWithoutANewLevel) {
    PlayWaveOf(1, 1, 2);
    // An offset of 1 on level 2 allows levels 2 and 3. Random::Range leaves out its upper bound,
    // hence the 4 in the search below.
    Chapter().CurStageWaveInfo =
        MakeShared<Common::StageWaveInfo>(Common::StageWaveInfo{{{.diff = 2, .diff_offset = 1}}});
    const Ids levelTwo = {"Map/Chapter1/2010201", "Map/Chapter1/2010202", "Map/Chapter1/2010203"};
    Chapter().OpenedMaps = levelTwo;
    // A seed whose first two level draws are 2 and then 3.
    int64_t seed = 1;
    // With such a seed a second draw of the level would give 3 and a map outside levelTwo, so
    // drawing twice cannot pass by luck.
    for (;; ++seed) {
        Random::InitState(seed);
        const int first = Random::Range(2, 4);
        if (first == 2 && Random::Range(2, 4) == 3) break;
    }
    // The search has used up the draws of this seed, so it is set again and the picker starts with
    // the 2.
    Random::InitState(seed);
    EXPECT_TRUE(Contains(levelTwo, MapMgr::GetMapForDungeon(1, false)));
}

TEST_F(WorldTest, TheCameraFollowsWithinTheMapAndComesToRestAfterAShake) {
    SmallMap();
    const Ref<CameraMain> camera = Spawn("<camera><CameraMain/></camera>")->GetComponent<CameraMain>();
    const Ref<SceneObject> target = SceneObject::Create("target");
    // Far beyond the right edge of the map, so the camera has to stop at its limit in x while it
    // can still follow in y.
    target->SetPosition({30, 0.1f});
    camera->Init(target);
    camera->ShakePortal();
    RunSeconds(3);
    // The map ends at 7 and half the view is 6.4 wide, so the camera rests at 0.6, and the shake
    // has left no offset.
    EXPECT_NEAR(camera->Position().X, 7 - 6.4f, 0.001f);
    EXPECT_NEAR(camera->Position().Y, 0.1f, 0.001f);
    // The view ends at 0.6 + 6.4 = 7. An object with a size of 1 is allowed 1 more, so the limit
    // is 8: 7.9 is still inside and 8.1 is out.
    EXPECT_FALSE(camera->IsOutOfCamera({7.9f, 0}, 1, 1));
    EXPECT_TRUE(camera->IsOutOfCamera({8.1f, 0}, 1, 1));

    Screen::SetSize(800, 600);
    camera->Init(target);
    EXPECT_FLOAT_EQ(camera->Camera->OrthographicSize, 4.1777778f);
    Screen::SetSize(2560, 720);
    camera->Init(target);
    // A view wider than the map leaves no room to follow, so both limits fall on one point.
    EXPECT_EQ(camera->MinX, camera->MaxX);
}

// A window that changes its shape during a wave gives both followers the view and the region of its new shape at the
// next frame, so that the camera still reaches the map's corners: a 16:9 view narrowed to 4:3 would otherwise stop 1.6
// units short of each side, and widened again it takes the scene's size back.
TEST_F(WorldTest, AWindowThatChangesItsShapeDuringAWaveGivesTheCameraItsNewView) {
    const GameMap& map = SmallMap();
    const Ref<CameraMain> camera = Spawn("<camera><CameraMain/></camera>")->GetComponent<CameraMain>();
    const Ref<CameraSub> sub = Spawn("<camera><CameraSub/></camera>")->GetComponent<CameraSub>();
    const Ref<SceneObject> target = SceneObject::Create("target");
    target->SetPosition({30, 0});
    camera->Init(target);
    sub->Init(target);
    const float sceneSize = camera->Camera->OrthographicSize;
    // The last window has the shape of the first again, so the size compared after the loop must
    // have come back by itself.
    for (const Vec2Int window : {Vec2Int{960, 720}, Vec2Int{1680, 720}, Vec2Int{1280, 720}}) {
        SCOPED_TRACE(window.X);
        Screen::SetSize(window.X, window.Y);
        // A single frame, and no new Init: the followers have to notice the change themselves.
        RunFrames(1);
        for (const Ref<FollowingCamera>& follower : {Ref<FollowingCamera>(camera), Ref<FollowingCamera>(sub)}) {
            const Vec2 view = Vec2(follower->Camera->Aspect(), 1) * follower->Camera->OrthographicSize;
            // CamWidth is the full width in hundredths of a unit, so dividing by 200 gives half
            // the width in units.
            EXPECT_FLOAT_EQ(follower->CamWidth / 200, view.X);
            // The limit is the map's edge less half the view, but not below MinX, where the view
            // is wider than the map.
            EXPECT_FLOAT_EQ(follower->MaxX, Max(map.maxX->Position().X - view.X, follower->MinX));
        }
        RunSeconds(3);
        // At rest the right side of the view touches the map's edge. If the view is wider than the
        // map, the camera stands in the middle and its side lies half a view from there.
        EXPECT_NEAR(
            camera->Position().X + camera->CamWidth / 200,
            Max(map.maxX->Position().X, (map.minX->Position().X + map.maxX->Position().X) / 2 + camera->CamWidth / 200),
            0.01f);
    }
    EXPECT_FLOAT_EQ(camera->Camera->OrthographicSize, sceneSize);
}

TEST_F(WorldTest, TheDimensionModeGetsARingOfSpawnPointsOutsideTheView) {
    SmallMap();
    // The mode has to be set before Init, which builds the ring for this mode.
    Add<GameMgr>()->IsDodgeMode = true;
    const Ref<CameraSub> camera =
        Spawn(R"(<camera orthographicsize="5"><CameraSub/></camera>)")->GetComponent<CameraSub>();
    camera->EnemyPointRes = Templates::Parse("<object/>");
    camera->TransEnemyPoints = SceneObject::Create("ring");
    camera->Init(camera->Object());
    // Nine points each above and below the view and five on each side make 28.
    EXPECT_EQ(camera->TransEnemyPoints->ChildCount(), 2 * 9 + 2 * 5);
    // The view reaches 5 down from its middle, so y = -6 is one unit outside it.
    EXPECT_EQ(camera->TransEnemyPoints->Child(1).LocalPosition(), Vec3(2, -6));
}

TEST_F(WorldTest, AMissilePoolLendsReturnsAndLeavesTheRegistryWithItsObject) {
    const Ref<SceneObject> launcher = Templates::Parse("<object><MissileOption/></object>");
    const Ref<MissilePool> pool = MissilePool::AddPool("bite", launcher, 2);
    // A name that is taken gives back its pool and ignores the rest, so neither the empty launcher
    // nor the 9 has an effect.
    EXPECT_EQ(MissilePool::AddPool("bite", nullptr, 9), pool);
    RunFrames();
    const Ref<MissileOption> first = MissilePool::GetMissile("bite"), second = MissilePool::GetMissile("bite");
    // The pool still holds two, and both are lent out.
    EXPECT_FALSE(MissilePool::IsAvailableObjectRemain("bite"));
    second->MyPoolObject->ReturnToPool();
    // The returned missile is lent again rather than a new one being made.
    EXPECT_EQ(MissilePool::GetMissile("bite"), second);

    DestroyNow(pool->Object());
    // The registry must drop the name together with the object. After that a lookup of the pool
    // gives nothing, while asking for a missile throws.
    EXPECT_FALSE(MissilePool::GetObjectPool("bite"));
    EXPECT_ANY_THROW(MissilePool::GetMissile("bite"));
}

TEST_F(WorldTest, TheFactoryCopiesAnEnemysRow) {
    const Ref<SceneObject> root = SceneObject::Create("root"), holder = SceneObject::Create("holder", root);
    const Ref<JEnemy> slime = EnemyFactory::MakeEnemy("10101", root, holder);
    EXPECT_TRUE(holder->Find("spine"));
    // At the hero's order, among whom it is drawn by height.
    EXPECT_EQ(holder->Find("spine")->GetComponent<Skeleton>()->Order, HeroFactory::BattleOrder);
    // Checked first, because the comparison with OrgHp would also hold if the row had left both at
    // 0.
    EXPECT_GT(slime->Hp(), 0);
    EXPECT_EQ(slime->Hp(), slime->OrgHp);
    EXPECT_EQ(Count(slime->MissilePower), 4);
    // Two enemies of the same kind still get different indexes, by which a battle tells them
    // apart.
    EXPECT_NE(EnemyFactory::MakeEnemy("10101", root, SceneObject::Create("other"))->Idx, slime->Idx);
    EXPECT_ANY_THROW(EnemyFactory::MakeEnemy("nobody", root, holder));
}

// A screen builds an enemy from its skeleton record, found by the last part of the row's "res".
TEST_F(WorldTest, EveryEnemyHasAPreviewFromItsSkeletonRecord) {
    const Ref<SceneObject> slot = SceneObject::Create("slot");
    for (const TableRow& row : Tables::Get("enemy")) {
        const std::string eid = row.Text("eid");
        const Ref<Skeleton> preview = EnemyFactory::MakeEnemySpine(eid, slot);
        EXPECT_EQ(preview->Data().Name(), row.Text("res")) << eid;
        EXPECT_EQ(preview->Object().Name, eid);
        // Each preview is removed again, so they do not gather in the slot that all rows share.
        Destroy(preview->Object());
    }
}

TEST_F(WorldTest, APreviewTakesTheSkeletonThatTheRecordNames) {
    // The row of 10101 leads to the record dew_slime, which here names the skeleton of another
    // enemy. The preview must follow the record's asset and not the name in the row.
    AddAsset(
        "templates/Char/Enemy/SkeletonData/records.xml",
        R"(<templates><object path="dew_slime"><HeroLoadInfo asset="Char/Enemy/button_cap"/></object></templates>)");
    EXPECT_EQ(EnemyFactory::MakeEnemySpine("10101", SceneObject::Create("slot"))->Data().Name(),
              "Char/Enemy/button_cap");
}
