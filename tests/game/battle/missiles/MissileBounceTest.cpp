/*
 * Hands a missile of the hero's hand-made contacts instead of letting it fly into them, and checks
 * what is left of its power and its bounces.
 */
#include "engine/physics/Collider.h"
#include "game/battle/entities/CharacterTest.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/world/Block.h"
#include "game/battle/missiles/Missile.h"

namespace {

class MissileBounce : public CharacterTest {
protected:
    // A shot of the hero's, far from everybody, and a wall to its right.
    Ref<Missile> Shoot(const std::string& settings) {
        // The settings are pasted into the Missile tag as they are, so they have to be written as
        // XML attributes.
        const Ref<SceneObject> launcher =
            Spawn("<object><MissileOption/><object layer='HeroMissile' tag='missile_hero'>"
                  "<RigidBody/><CircleCollider IsTrigger='true'/><Missile " +
                  settings + "/></object></object>");
        launcher->SetPosition({-20, 20});
        const Ref<Missile> missile = launcher->FindInChildren<Missile>();
        // Nothing launches this missile, so its owner is set by hand.
        missile->Parent = Hero;
        return missile;
    }

    const Ref<SceneObject> Wall = Spawn("<object layer='Wall'><BoxCollider/></object>");
};

TEST_F(MissileBounce, EachBounceKeepsItsShareOfThePowerAndTheWallAfterTheLastEndsTheShot) {
    const Ref<Missile> missile = Shoot("ReflectCount='2' PowerByReflect='50'");
    missile->Power = 1001;
    missile->SetDir({1, 0});
    const ::Collision contact{
        *missile->Object().GetComponent<Collider>(), *Wall->GetComponent<Collider>(), {}, {-1, 0}};
    // Shares are cut to whole numbers: 1001 leaves 500, not 500.5, and then 250. The third contact
    // finds both bounces used, so it takes no share and ends the shot.
    for (const int64_t power : {500, 250, 250}) {
        missile->OnSolidContact(contact);
        EXPECT_EQ(missile->Power, power);
    }
    EXPECT_EQ(missile->ReflectedCount, 2);
    EXPECT_TRUE(missile->IsCollided);
}

TEST_F(MissileBounce, AWallAreaWithoutAWallBehindItStillTakesItsShare) {
    const Ref<Missile> missile = Shoot("ReflectCount='1' PowerByReflect='80'");
    missile->Power = 1001;
    missile->SetDir({0, 1});
    Block& block = *Spawn("<object><Block/></object>")->GetComponent<Block>();
    missile->CollideBlock(block);
    // 80% of 1001 is 800.8, cut to 800. The area takes this share without using up the one bounce
    // or turning the shot.
    EXPECT_EQ(missile->Power, 800);
    EXPECT_EQ(missile->ReflectedCount, 0);
    EXPECT_FLOAT_EQ(missile->Dir.Y, 1);
    EXPECT_FALSE(missile->IsCollided);
}

} // namespace
