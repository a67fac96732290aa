/*
 * Tests an isometric tilemap: the conversion between cells and world positions, the outlines
 * traced around filled cells, and the collider built from them. Most physics tests stand in a
 * closed diamond-shaped room made by Room, move balls with Step and ask IsInRoom whether a centre
 * has got through the wall. The ball's Log records the events and normals that the tests compare.
 */
#include "engine/tilemap/Tilemap.h"

#include "engine/physics/PhysicsFixture.h"
#include "engine/tilemap/Outline.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class TilemapTest : public PhysicsFixture {
protected:
    // The text first ties the sign # to the solid tile, then the caller's cells follow. An @x,y
    // sets the cell of the first sign, further signs go towards larger x, and each group after a
    // space lies one y lower.
    static Ref<Tilemap> Map(const std::string& layer, const std::string& cells) {
        return Spawn("<tilemap name='map' layer='" + layer + "'><TilemapCollider/>#=solid " + cells + "</tilemap>")
            ->GetComponent<Tilemap>();
    }

    // A wall around the cells (-3, -3) to (2, 2), whose free diamond has its corners at (+-3, 0) and (0, +-1.5).
    static Ref<Tilemap> Room(const std::string& layer) {
        return Map(layer, "@-4,3 ######## #......# #......# #......# #......# #......# #......# ########");
    }

    static bool IsInRoom(const Ball& ball) {
        // On the wall's inner edge the sum is exactly 1, as at (3, 0) or (1.5, 0.75). It judges
        // the centre alone, not the ball's radius.
        return std::abs(ball.Object->Position().X) / 3 + std::abs(ball.Object->Position().Y) / 1.5f < 1;
    }
};

} // namespace

TEST_F(TilemapTest, CellsAndPositionsAgreeOnBothSidesOfZero) {
    const Ref<Tilemap> map = Map("Wall", "@-2,1 #. .#");
    map->SetPosition({10, 0, -1});
    EXPECT_THAT(map->FilledCells(), ElementsAre(Vec2Int{-2, 1}, Vec2Int{-1, 0}));
    // A cell's position is ((x - y) / 2, (x + y) / 4) from the map, so (-2, 1) lies at (-1.5,
    // -0.25) from (10, 0). That is the diamond's lowest corner, and its centre is 0.25 higher.
    EXPECT_EQ(map->CellToWorld({-2, 1}), Vec3(8.5f, -0.25f, -1));
    EXPECT_EQ(map->CellCenter({-2, 1}), Vec3(8.5f, 0, -1));
    for (Vec2Int cell : {Vec2Int{0, 0}, {-1, -1}, {-40, 7}, {13, -90}}) {
        EXPECT_EQ(map->WorldToCell(map->CellToWorld(cell)), cell);
        // A cell is 1 wide at its centre, so 0.45 to the right is still inside it. The negative
        // cells would go wrong if the conversion rounded towards zero.
        EXPECT_EQ(map->WorldToCell(map->CellCenter(cell) + Vec3(0.45f, 0)), cell);
    }

    map->SetTile({50, -50}, Tile::Solid());
    map->SetTile({-1, 0}, {});
    EXPECT_THAT(map->FilledCells(), ElementsAre(Vec2Int{-2, 1}, Vec2Int{50, -50}));
    // Max is inclusive and taken per axis: 50 comes from one cell and 1 from the other.
    EXPECT_EQ(map->CellBounds().Max, (Vec2Int{50, 1}));
}

TEST_F(TilemapTest, MistakesInTheCellsAreErrors) {
    for (const char* cells : {"#?#", "g=no/such/tile", "@1,x"})
        EXPECT_ANY_THROW(Map("Wall", cells)) << cells;
}

TEST(Outline, MergesCellsAndKeepsHolesAndDiagonalNeighboursApart) {
    // Points along a straight edge are dropped, so three cells in a row give four corners. They
    // run counter-clockwise with y upwards.
    EXPECT_THAT(TraceOutlines({{0, 0}, {1, 0}, {2, 0}}),
                ElementsAre(ElementsAre(Vec2Int{3, 0}, Vec2Int{3, 1}, Vec2Int{0, 1}, Vec2Int{0, 0})));
    // Cells that touch at a corner stay two loops of four points. The ring of eight below gives
    // one loop around the outside and one around its hole.
    EXPECT_THAT(TraceOutlines({{0, 0}, {1, 1}}), ElementsAre(SizeIs(4), SizeIs(4)));
    EXPECT_THAT(TraceOutlines({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}),
                ElementsAre(SizeIs(4), SizeIs(4)));
}

TEST_F(TilemapTest, AWalkerSlidesAlongAWallUntilItIsClearedAndAFlyerIgnoresIt) {
    const Ref<Tilemap> map = Room("NoVisitableGrounded");
    const Ball walker = Solid("walker", "Body", {2, 0}, 0.21f), flyer = Solid("flyer", "Body", {2, 0}, 0.21f);
    flyer.Circle->Ignore(*map->GetComponent<Collider>());
    const auto walkUp = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // Set anew before every step, since a contact may change the velocity.
            walker.Body->Velocity = flyer.Body->Velocity = {0, 3};
            Step();
        }
    };
    walkUp(100);
    // The walker slides up the slope into the top corner. A circle of 0.21 stops 0.21 * 1.118 =
    // 0.235 below the corner at 1.5, which is about 1.26.
    EXPECT_THAT(walker.Object->Position(), IsNear(0, 1.26f));
    EXPECT_FALSE(IsInRoom(flyer));
    map->ClearAllTiles();
    walkUp(20);
    EXPECT_FALSE(IsInRoom(walker));
    EXPECT_EQ(walker.Log->Events.back(), "part map");
}

TEST_F(TilemapTest, AHeavyEnemyCannotSqueezeTheHeroThroughAWall) {
    Room("NoVisitable");
    const Ball hero = Solid("hero", "Body", {0, 1}, 0.21f), enemy = Solid("enemy", "EnemyBody", {}, 0.2f);
    Spawn(R"(<object layer="HeroBody"><CircleCollider Radius="0"/></object>)", hero.Object);
    Spawn(R"(<object layer="Body"><CircleCollider Radius="0.21"/></object>)", enemy.Object);
    hero.Body->Mass = 0;
    enemy.Body->Mass = 100;
    for (int i = 0; i < 200; ++i) {
        enemy.Body->Velocity = (hero.Object->Position() - enemy.Object->Position()).XY().Normalized() * 8;
        Step();
        // Checked in every step, because a hero pushed out and back in again would pass a check at
        // the end.
        ASSERT_TRUE(IsInRoom(hero)) << i;
    }
}

TEST_F(TilemapTest, FastShotsMovedByPositionKeepBouncingInsideARoom) {
    Room("Wall");
    for (float degrees = 0; degrees < 360; degrees += 15) {
        const Ball shot = Solid("shot", "HeroMissile", {}, 0.1f);
        Vec2 direction = Vec2::FromDegrees(degrees);
        shot.Log->WhenHit = [&](const Collision& collision) {
            // A normal along the direction of flight would make the reflection send the shot into
            // the wall.
            EXPECT_LT(Dot(direction, collision.Normal), 0) << degrees;
            direction = Reflected(direction, collision.Normal);
        };
        for (int i = 0; i < 200; ++i) {
            // Half a unit is more than the thickness of a wall cell, 0.5 * 0.894 = 0.447, so a
            // look at the end position alone could miss the wall.
            shot.Object->Move(direction * 0.5f);
            Step();
            ASSERT_TRUE(IsInRoom(shot)) << degrees;
        }
        EXPECT_GT(shot.Log->Normals.size(), 20u) << degrees;
        // WhenHit refers to this pass's direction, so the shot goes before that variable does.
        DestroyNow(shot.Object);
    }
}

TEST_F(TilemapTest, TriggersAndCastsSeeOneCollider) {
    const LayerMask walls = MaskOf(Room("Wall")->Object().Layer);
    const Ball shot = Trigger("shot", "EnemyMissile", {}, 0.2f);
    shot.Body->Velocity = {0, 4};
    Step(40);
    // One enter and one exit, though the wall is made of many tiles.
    EXPECT_THAT(shot.Log->Events, ElementsAre("enter map", "exit map"));

    CastHit hits[4];
    // The ray crosses the lower and the upper wall but gets a single hit, the nearest. At x = 1
    // the outer lower edge lies at -2 + 0.5 = -1.5.
    ASSERT_EQ(Physics::RayCast({1, -9}, {0, 1}, 30, walls, hits), 1);
    EXPECT_THAT(hits[0].Point, IsNear(1, -1.5f));
    // At x = 1 the wall's inner edge is at y = 1, so the circle starts clear of it, then
    // overlapping it, then with its centre inside. The normal has to face the room in all three.
    for (float startY : {0.f, 0.9f, 1.1f}) {
        ASSERT_EQ(Physics::CircleCast({1, startY}, 0.23f, {0, 1}, 1, walls, hits), 1);
        EXPECT_THAT(hits[0].Normal, IsNear(-0.447f, -0.894f)) << startY;
    }
    EXPECT_FALSE(Physics::CircleCast({1, 0.9f}, 0.23f, {0, -1}, 1, walls)) << "leaving a wall that it grazes";
}
