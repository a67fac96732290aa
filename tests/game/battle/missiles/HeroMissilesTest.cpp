/*
 * Fires the hero's launchers at enemies that stand still and checks damage, reach, timing and the
 * return of the launcher. The hero is placed at the origin and disabled, and the targets are
 * frozen with a huge health, so that a loss of health can be put down to what the test fired.
 * Firing loads a template, registers it and its sub-launcher in pools under the hero's names, and
 * then makes the missile from there. Some tests let the shot fly until its launcher reports
 * EndAction, while others call Collide by hand to separate the rules of a hit from its timing. The
 * last fixture carries pools through a portal into a second wave.
 */
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapCollider.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/Root_Hero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/flow/world/Portal.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/enemy/areas/Missile_Circular.h"
#include "game/battle/missiles/enemy/moves/Missile_Dash.h"
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"
#include "game/battle/missiles/hero/shots/MainSkillShots.h"
#include "game/battle/missiles/hero/shots/Missile_Hero.h"
#include "game/battle/missiles/hero/streams/Missile_HeroLeech.h"
#include "game/battle/skills/Skills.h"

namespace {

// Large beside the power of 1000 that Fire uses, so a target outlives a whole loop of attacks, and
// any value below it means a hit.
constexpr int64_t FullHp = 1'000'000'000;

class HeroMissilesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartFight();
        Hero().SetPos({});
        // It stands as it is, and fires only what the test does.
        Hero().SetEnabled(false);
    }

    // Returns an enemy that has finished appearing and no longer acts. It is live for 60 frames
    // before it is disabled, so its position is set a second time afterwards.
    Ref<JEnemy> Dummy(Vec2 position) {
        const Ref<JEnemy> enemy = SpawnEnemy(Slime, position);
        EXPECT_TRUE(RunUntil([&] { return enemy->IsTargetable() && enemy->state.GetState() != CharState::appear; }));
        RunFrames(60);
        enemy->Stop();
        enemy->SetEnabled(false);
        enemy->SetPos(position);
        enemy->SetMaxHp(FullHp);
        enemy->SetHp(FullHp);
        return enemy;
    }

    // Fire asks MakeMissile for the same Hero().GetName(key), so the two must build the name
    // alike.
    static void AddPool(const Ref<MissileOption>& launcher, const std::string& key) {
        MissilePool::AddPool(Hero().GetName(key), launcher->Object(), 1);
    }

    static Ref<MissileOption> Fire(const std::string& path, const Ref<JEnemy>& target, bool isOriginMissile = false) {
        const Ref<MissileOption> source = Templates::Load<MissileOption>(path);
        AddPool(source, path);
        // The sub-launcher is pooled under its object's name, not under a path. Launchers without
        // one skip this step.
        if (source->SubMissile) AddPool(source->SubMissile, source->SubMissile->Object().Name);
        RunFrames(2);
        // The 1000 is the power that the first hit of a piercing shot is expected to show further
        // down.
        return Hero().MakeMissile(target, 1000, Hero().GetName(path), 0, 0, 0, 0, false, true, isOriginMissile);
    }

    // As the skill book does for the launchers that have a manager.
    static void DealTargets(MissileOption& launcher, int count) {
        // Launchers without a manager are left as they are. For the others the targets are dealt
        // first, and only then is each missile initialised again, so that it starts with its
        // target known.
        const auto manager = launcher.Object().FindInChildren<Missile_ManagerTarget>();
        if (!manager) return;
        manager->InitTarget(count);
        for (const Ref<Missile>& missile : launcher.AllMissiles())
            missile->InitWithStart();
    }

    // One enemy serves a whole loop of paths, so its place and health are reset on each call. The
    // default place overrides the one given to Dummy: an enemy made at x 2 is struck at x 1.3.
    void ExpectHurtsAndReturns(const std::string& path, const Ref<JEnemy>& enemy, Vec2 place = {1.3f, 0}) {
        SCOPED_TRACE(path);
        enemy->SetPos(place);
        enemy->SetHp(FullHp);
        const Ref<MissileOption> launcher = Fire(path, enemy);
        // Pet launchers skip the dealing of targets and go after the target passed to Fire.
        if (!Contains(path, "Pet/")) DealTargets(*launcher, 1);
        EXPECT_TRUE(RunUntil([&] { return launcher->EndAction; }, 12));
        EXPECT_LT(enemy->Hp(), FullHp);
    }
};

TEST_F(HeroMissilesTest, EveryMainShotHurtsAndReturns) {
    const Ref<JEnemy> enemy = Dummy({2, 0});
    // Eleven shots in three grades make 33 launchers, such as lumen_arrow, lumen_arrow_legend and
    // lumen_arrow_mythic.
    for (const std::string shot :
         {"lumen_arrow", "double_blade", "thunder_storm", "death_claw", "wind_slash", "ice_spear", "shooting_star",
          "gale_arrow", "fire_ball", "lightning_bolt", "phoenix_ring"})
        for (const char* grade : {"", "_legend", "_mythic"})
            ExpectHurtsAndReturns("Missile/Main/" + shot + grade, enemy);
}

TEST_F(HeroMissilesTest, EverySpecialSkillHurtsAndReturnsWithAnyTraits) {
    const Ref<JEnemy> enemy = Dummy({2, 0});
    // The suffixes stand for no trait, each of four alone and each of their six pairs: 11 for each
    // of 14 skills, or 154 launchers.
    for (const std::string skill :
         {"fire_breath", "magma_rush", "flame_orbit", "blizzard", "glacier_fall", "frost_guard", "spark_chain",
          "sun_ray", "storm_orb", "wind_cutter", "tornado", "spirit_wolf", "shadow_spikes", "soul_leech"})
        for (const char* traits : {"", "_a", "_b", "_c", "_d", "_ab", "_ac", "_ad", "_bc", "_bd", "_cd"})
            ExpectHurtsAndReturns("Missile/Skill/" + skill + traits, enemy);
}

TEST_F(HeroMissilesTest, TheOtherAttacksHurtAndReturn) {
    const Ref<JEnemy> enemy = Dummy({2, 0});
    for (const std::string skill : {"meteor", "frost_nova", "howl", "star_burst", "splash", "bombing", "death_bomb",
                                    "holy_sword", "lightning_force_ab", "magic_barrier_cd"})
        ExpectHurtsAndReturns("Missile/Skill/" + skill, enemy, {1, 0});
    for (const std::string attack : {"bite_", "shot_", "lob_", "seek_", "bolt_", "split_"})
        for (const char* element : {"fire", "ice", "light", "wind", "dark"})
            ExpectHurtsAndReturns("Missile/Pet/" + attack + element, enemy);
    for (const std::string skill : {"flame", "icepillar", "thunderbolt", "fierce_wind", "dark_thorn"})
        ExpectHurtsAndReturns("Char/summon/Skill/s_" + skill, enemy);
}

TEST_F(HeroMissilesTest, AShotLosesPowerWithEachPassAndEndsAfterItsLast) {
    const std::vector<Ref<JEnemy>> row{Dummy({2, 0}), Dummy({3, 0}), Dummy({4, 0})};
    const auto shot = Fire("Missile/Main/death_claw_mythic", row[0])->Object().FindInChildren<PiercingShot>();
    // Each pass keeps about seven tenths of the power before it: 1000, then 700, then 489 as a
    // whole number.
    const int64_t powers[] = {1000, 700, 489};
    for (int i = 0; i < 3; ++i) {
        // The order within a pass matters: the power is read before Collide counts the hit, and
        // the victim must be refused straight after it. Only the third hit, at i == 2, marks the
        // shot as spent.
        ASSERT_TRUE(shot->IsCollidable(*row[i]));
        EXPECT_EQ(shot->PrepareCollidePower(row[i]->Idx), powers[i]);
        shot->Collide(*row[i], 1);
        EXPECT_FALSE(shot->IsCollidable(*row[i]));
        EXPECT_EQ(shot->IsCollided, i == 2);
    }
}

TEST_F(HeroMissilesTest, JumpsAndChainsReachOnlyEnemiesInRange) {
    // The near enemy is about 1.6 from the first and the far one 5.5. The far one's health is not
    // reset between paths, so it must stay untouched through both.
    const Ref<JEnemy> first = Dummy({-1.5f, 0}), near = Dummy({-2, 1.5f}), far = Dummy({4, 0});
    for (const char* path : {"Missile/Main/shooting_star_legend", "Missile/Skill/wind_cutter"}) {
        // Reset for each path, or the damage of the first launcher would let the second pass
        // without a jump.
        near->SetHp(FullHp);
        const Ref<MissileOption> launcher = Fire(path, first);
        DealTargets(*launcher, 1);
        ASSERT_TRUE(RunUntil([&] { return launcher->EndAction; }));
        EXPECT_LT(near->Hp(), FullHp) << path;
        EXPECT_EQ(far->Hp(), FullHp) << path;
    }
}

// The hero's cancelling of its launchers, on its death and on a stun, takes their buffs back.
TEST_F(HeroMissilesTest, ABuffIsTakenBackWhenItsLauncherIsCancelled) {
    // Taken before the launcher is fired, so that both the raised and the restored speed are
    // measured against the hero's own.
    const float speed = Hero().Speed;
    Fire("Missile/Skill/fever", Dummy({2, 0}));
    RunFrames(3);
    EXPECT_FLOAT_EQ(Hero().Speed, speed * 1.5f);
    EXPECT_FLOAT_EQ(LimitedStat::Instance->GetStaticMulti(Common::StatType::power), 1.5f);
    Hero().RemoveCurMissileWithDying(true);
    EXPECT_FLOAT_EQ(Hero().Speed, speed);
    EXPECT_FLOAT_EQ(LimitedStat::Instance->GetStaticMulti(Common::StatType::power), 1);
}

TEST_F(HeroMissilesTest, AFireBallExplodesOnlyOnEveryFourthShot) {
    const Ref<JEnemy> victim = Dummy({2, 0}), bystander = Dummy({2.2f, 0.9f});
    // 3 has to come before 4, because the bystander is not healed in between. It stands about 0.9
    // from the victim, off the line of the shot, so it is the explosion that reaches it.
    for (const int count : {3, 4}) {
        Hero().FireCount = count;
        Fire("Missile/Main/fire_ball_legend", victim);
        RunFrames(60);
        EXPECT_EQ(bystander->Hp() < FullHp, count == 4);
    }
}

// The shots of one launcher are made from a pool, so a shot reused from an earlier firing must not arm itself by what
// it was then: whether it is the first of its firing is known only once it has been made.
TEST_F(HeroMissilesTest, OnlyTheFirstShotOfEveryThirdFiringLetsItsHitFireTheMythicLauncher) {
    // SubMissile is set on the launcher too, because that is the field Fire looks at when it pools
    // a second launcher.
    AddAsset("templates/mythic_arrow.xml", R"(<object base="Missile/Main/lumen_arrow">
        <MissileOption SubMissile="Missile/Main/fire_blast"/>
        <edit target="Shot"><Missile_HeroWithOption MythicAppendedMissile="Missile/Main/fire_blast"/></edit>
        </object>)");
    const Ref<JEnemy> victim = Dummy({2, 0}), bystander = Dummy({2.2f, 0.9f});
    const struct {
        int fireCount;
        bool isOrigin, blasts;
    } firings[] = {{3, true, true},  {3, false, false}, {6, true, true},
                   {4, true, false}, {9, false, false}, {9, true, true}};
    for (const auto& firing : firings) {
        SCOPED_TRACE(testing::Message() << firing.fireCount << (firing.isOrigin ? " first" : " copy"));
        bystander->SetHp(FullHp);
        Hero().FireCount = firing.fireCount;
        const Ref<MissileOption> launcher = Fire("mythic_arrow", victim, firing.isOrigin);
        ASSERT_TRUE(RunUntil([&] { return launcher->EndAction; }));
        // The blast comes from another launcher, so it gets 30 more frames to strike after the
        // arrow's launcher has ended.
        RunFrames(30);
        EXPECT_EQ(bystander->Hp() < FullHp, firing.blasts);
    }
}

// A main shot of the first kind may strike its victims again after every bounce; one of the second kind only once its
// victim's lock time has run out, which runs on through the bounce for both.
TEST_F(HeroMissilesTest, AfterABounceOnlyTheFirstMainShotKindForgetsItsVictims) {
    const Ref<JEnemy> victim = Dummy({5, 0});
    // With a period set, neither kind may strike right after the bounce, and both may once the
    // lock has run out. Without one, the first kind is free at once and the second stays barred
    // for as long as the test looks.
    const struct {
        const char* base;
        const char* kind;
        bool hasPeriod, strikesAtOnce, strikesLater;
    } cases[] = {
        {"lumen_arrow", "Missile_HeroWithOption", false, true, true},
        {"gale_arrow", "Missile_HeroWithOption2", false, false, false},
        {"lumen_arrow", "Missile_HeroWithOption", true, false, true},
        {"gale_arrow", "Missile_HeroWithOption2", true, false, true},
    };
    for (const auto& shotCase : cases) {
        // The four rows give four names, such as lumen_arrow_once and gale_arrow_period, so each
        // row loads a template of its own.
        const std::string name = Format("{0}_{1}", shotCase.base, shotCase.hasPeriod ? "period" : "once");
        SCOPED_TRACE(name);
        // Speed 0 holds the shot at the hero, away from the victim at x 5, so only the Collide
        // call below strikes. One penetration lets it survive that hit, and an AliveTime of 5
        // outlasts the frames run here.
        AddAsset("templates/" + name + ".xml",
                 Format(R"(<object base="Missile/Main/{0}"><edit target="Shot"><{1} Speed="0" AliveTime="5"
                     PenetrationCountBundle="1" AllowDamagePeriod="{2}" LimitMultiHit="2"/></edit></object>)",
                        shotCase.base, shotCase.kind, shotCase.hasPeriod ? "true" : "false"));
        const Ref<MissileOption> launcher = Fire(name, victim);
        Missile& shot = *launcher->AllMissiles().front();
        ASSERT_TRUE(shot.IsCollidable(*victim));
        shot.Collide(*victim, 1);
        ASSERT_FALSE(shot.IsCollided);
        EXPECT_FALSE(shot.IsCollidable(*victim));
        shot.ReflectMissile({-1, 0});
        EXPECT_EQ(shot.IsCollidable(*victim), shotCase.strikesAtOnce);
        // Long enough for the lock to run out in the rows that have a period.
        RunFrames(36);
        EXPECT_EQ(shot.IsCollidable(*victim), shotCase.strikesLater);
        launcher->DestroyForced(true);
    }
}

TEST_F(HeroMissilesTest, ShardsSplitsAndThePenetrationCardReachTheEnemyBehind) {
    const Ref<JEnemy> front = Dummy({1.5f, 0}), behind = Dummy({2.8f, -0.1f});
    // Tells whether a shot fired at the front enemy also hurts the one behind it. The rear enemy
    // is healed first, so each answer concerns this shot alone.
    const auto reachesBehind = [&](const char* path) {
        behind->SetHp(FullHp);
        Fire(path, front);
        RunFrames(90);
        return behind->Hp() < FullHp;
    };
    EXPECT_FALSE(reachesBehind("Missile/Main/ice_spear"));
    EXPECT_TRUE(reachesBehind("Missile/Main/ice_spear_legend"));
    EXPECT_TRUE(reachesBehind("Missile/Pet/split_ice"));
    // Set last, because it stays in force: the same plain spear that stopped at the front enemy
    // above must now go through.
    Skills::Instance->skillDicByAction["penetration"] = 1;
    EXPECT_TRUE(reachesBehind("Missile/Main/ice_spear"));
}

TEST_F(HeroMissilesTest, AReusedSlicedBeamStartsFromItsAuthoredSize) {
    AddAsset("templates/beam.xml", R"(<object base="Missile/Hero/launcher"><object base="Missile/Hero/sun_ray">
        <Missile_HeroLaser SlicedSprite="#Picture"/><edit target="Picture" size="1 0.5"/></object></object>)");
    const Ref<JEnemy> enemy = Dummy({2, 0});
    // The second firing is the telling one: a scale left over from the first beam would show here.
    // The 0.5 is the second number of the size in the template.
    for (int firing = 0; firing < 2; ++firing) {
        const Ref<MissileOption> launcher = Fire("beam", enemy);
        EXPECT_FLOAT_EQ(launcher->AllMissiles().front()->Object().LocalScale().Y, 0.5f);
        ASSERT_TRUE(RunUntil([&] { return launcher->EndAction; }));
    }
}

// The enemy's orbiting shot and the hero's blade circle their owner, spare a victim for a period and wear out.
TEST_F(HeroMissilesTest, OrbitersCircleTheirOwnerAndWearOut) {
    const Ref<JEnemy> victim = Dummy({6, 0});
    for (const char* path : {"Missile/Enemy/orbit", "Missile/Skill/flame_orbit"}) {
        SCOPED_TRACE(path);
        const Ref<MissileOption> launcher = Fire(path, victim);
        const std::vector<Ref<Missile>>& missiles = launcher->AllMissiles();
        auto& orbiter = *missiles.back().As<Missile_Circular>();
        // The shots are spread evenly, and the last of n starts at (n - 1) * 360 / n: 180 for two
        // and 240 for three.
        EXPECT_FLOAT_EQ(orbiter.InitAngle, missiles.size() == 2 ? 180 : 240);
        RunFrames(10);
        // Both launchers were made by the hero, the enemy's orbit included, so the hero is the
        // centre in either case.
        EXPECT_NEAR(Distance(orbiter.Position(), Hero().GetPos(true)), orbiter.OffsetFromParent.Length(), 0.01f);

        // Lowered to three so that the strikes below use it up. Each strike bars the victim until
        // DamagePeriod has passed, and the extra 0.05 steps clear of that limit.
        orbiter.LimitMaxHit = 3;
        for (int strike = 1; strike <= 3; ++strike) {
            ASSERT_TRUE(orbiter.IsCollidable(*victim));
            orbiter.Collide(*victim, 1);
            EXPECT_FALSE(orbiter.IsCollidable(*victim));
            RunSeconds(orbiter.DamagePeriod + 0.05f);
        }
        EXPECT_FALSE(orbiter.Object().IsActive());
        // The period has run out again by now, so this refusal comes from the orbiter being worn
        // out and not from the lock.
        EXPECT_FALSE(orbiter.IsCollidable(*victim));
        launcher->DestroyForced(true);
    }
}

// At its first strike a leech swells, or shrinks, to its size over a while, and no further.
TEST_F(HeroMissilesTest, ALeechReachesItsSizeGradually) {
    const Ref<JEnemy> enemy = Dummy({1.3f, 0});
    for (const float size : {1.5f, 0.5f}) {
        SCOPED_TRACE(size);
        enemy->SetHp(FullHp);
        const Ref<MissileOption> launcher = Fire("Missile/Skill/soul_leech", enemy);
        auto& leech = *launcher->Object().FindInChildren<Missile_HeroLeech>();
        // Read before the size is changed, as the point from which the growth is measured.
        const float start = leech.Object().LocalScale().X;
        leech.ScaleIncSize = size;
        leech.ScaleIncDuration = 0.3f;
        leech.SpeedDecTime = 2;
        ASSERT_TRUE(RunUntil([&] { return enemy->Hp() < FullHp; }, 3));
        // Half of the 0.3 that the change takes. A leech that started at 1 and grows to 1.5 would
        // be near 1.25, more than 0.1 from either end, so a jump in one step fails.
        RunSeconds(0.15f);
        const float halfway = leech.Object().LocalScale().X;
        EXPECT_GT(std::abs(halfway - start), 0.1f);
        EXPECT_GT(std::abs(halfway - size), 0.1f);
        // This brings the total to 0.45, past the end of the change, so a leech that went on
        // growing would miss the exact size.
        RunSeconds(0.3f);
        EXPECT_FLOAT_EQ(leech.Object().LocalScale().X, size);
        launcher->DestroyForced(true);
    }
}

// While they strike, a beam and a turret drift up by a hair, and a spark that has latched on all but stops.
TEST_F(HeroMissilesTest, WhatStrikesWhereItStandsBarelyMoves) {
    const Ref<JEnemy> enemy = Dummy({1.3f, 0});
    const struct {
        const char* path;
        float speed;
        bool upwards;
    } cases[] = {
        {"Missile/Skill/sun_ray", 0.001f, true},
        {"Missile/Skill/storm_orb", 0.001f, true},
        {"Missile/Skill/spark_chain", 0.0001f, false},
    };
    for (const auto& striker : cases) {
        SCOPED_TRACE(striker.path);
        enemy->SetHp(FullHp);
        const Ref<MissileOption> launcher = Fire(striker.path, enemy);
        ASSERT_TRUE(RunUntil([&] { return enemy->Hp() < FullHp; }, 3));
        RunFrames(2);
        const Vec2 velocity = launcher->AllMissiles().front()->body->Velocity;
        // The tolerance of 1e-6 is far below even 0.0001, so a missile that stands quite still
        // fails as well.
        EXPECT_NEAR(velocity.Length(), striker.speed, 1e-6f);
        // With the whole length in Y, the drift has no sideways part. The spark's direction is
        // left open.
        if (striker.upwards) EXPECT_FLOAT_EQ(velocity.Y, striker.speed);
        launcher->DestroyForced(true);
    }
}

TEST_F(HeroMissilesTest, ADashSplashesOnlyWithTheCardThatAsksForIt) {
    const Ref<JEnemy> victim = Dummy({1.3f, 0}), bystander = Dummy({1.8f, 0.6f});
    const std::string bombing = "Missile/Skill/bombing";
    // 0 comes first because the bystander is not healed between the rounds.
    for (const float splash : {0.f, 50.f}) {
        Skills::Instance->DashSplash = splash;
        // Without the card there is no pool to take a splash from.
        if (splash > 0) AddPool(Templates::Load<MissileOption>(bombing), bombing);
        const Ref<MissileOption> dash = Fire("Missile/Skill/dash", victim);
        // The hit is made by hand, so the test does not depend on the dash reaching the victim.
        dash->Object().FindInChildren<Missile_Dash>()->Collide(*victim, 1000);
        RunFrames(30);
        EXPECT_EQ(bystander->Hp() < FullHp, splash > 0);
        // The splash spares the enemy that set it off.
        EXPECT_EQ(victim->Hp(), FullHp);
        ASSERT_TRUE(RunUntil([&] { return dash->EndAction; }));
    }
}

TEST_F(HeroMissilesTest, AHomingShotPicksItsTargetsBeyondItsTemplatesTurningCircle) {
    const Ref<JEnemy> enemy = Dummy({3, 0});
    const auto shot = Fire("Missile/Pet/shot_fire", enemy)->Object().FindInChildren<Missile_Hero>();
    // The shot is stopped and disabled so that the distances below are measured from a fixed
    // point.
    shot->Stop();
    shot->SetEnabled(false);
    shot->Speed = 9;
    shot->MaxRotationDegree = 180;
    // As after a second of a growing turn rate, which would draw a smaller circle.
    shot->CurMaxRotationDegree = 216;
    // At 9 units a second and half a turn a second the circle is 18 / Pi, about 5.73 across. At
    // 216 degrees it would be about 4.77, and the nearer distance of 5.43 would then be wrongly
    // accepted.
    const float diameter = 180.f / 180 * 9 * 2 / Pi;
    for (const float distance : {diameter - 0.3f, diameter + 0.3f}) {
        const Vec3 aim = Targeting::AimPoint(*enemy);
        // Distance counts to the aim point, not to the enemy's position, so the gap between the
        // two is added back.
        const Vec2 place = shot->Position().XY() - Vec2(distance, 0) + (enemy->GetPos().XY() - aim.XY());
        enemy->SetPos(place);
        RunFrames(2);
        EXPECT_EQ(shot->IsEnableGuidedTarget(*enemy), distance > diameter) << distance;
    }
}

// Through the portal into the next wave, which has a map of its own.
class HeroAcrossWavesTest : public BattleTest {
protected:
    // Walks the hero through the portal and returns once it acts in the next wave. The wave number
    // is read first, as the later wait compares against it.
    static void NextWave() {
        const int wave = Game().Wave;
        ASSERT_TRUE(RunUntil([] { return Game().Portal && Hero().state.GetState() > CharState::stopped; }));
        Hero().Holder().SetPosition(Game().Portal->Position());
        // Instance is tested before Game() is asked for anything, so the wait holds while there is
        // no game manager.
        ASSERT_TRUE(RunUntil([&] { return GameMgr::Instance && Game().DonePrepare && Game().Wave == wave + 1; }));
        ASSERT_TRUE(RunUntil([] { return Hero().ActionStarted; }));
    }
};

TEST_F(HeroAcrossWavesTest, AShotThatSkipsWallsSkipsThoseOfEveryWave) {
    BeginStage("1, 1");
    LoadBattle();
    // The hero's pools outlive the wave, and so do the shots in them.
    const std::vector<std::string> shots{"Missile/Pet/shot_fire", "Missile/Pet/shot_ice"};
    for (const std::string& path : shots) {
        const Ref<MissileOption> launcher = Templates::Load<MissileOption>(path);
        // Set on the template before its pool is made, so that the shots made from it carry the
        // flag. Only the first path skips walls; the second is the control.
        launcher->Object().FindInChildren<Missile_Hero>()->SkipWall = path == shots[0];
        // Putting the pool under the hero's root is what lets it live on when the wave changes.
        MissilePool::AddPool(Hero().GetName(path), launcher->Object(), 1)->Object().SetParent(Root_Hero::Root);
    }
    RunFrames(2);
    NextWave();
    Game().StopMainSkill = Game().StopSpecialSkill = true;
    // The hero is disabled only now, because NextWave waits for its state and for ActionStarted.
    Hero().SetEnabled(false);

    // A wall across the way to the enemy.
    const Vec3 from = Hero().GetPos();
    Tilemap& walls = *GameMap::Instance->GetWallCollider()->Object().GetComponent<Tilemap>();
    // Any tile already in the wall map will do, so the first filled cell lends its own.
    const Tile wall = walls.GetTile(walls.FilledCells().front());
    // Steps of 0.1 leave no gap as long as cells are no smaller, and setting one cell twice does
    // no harm. The wall stands at 1.5, halfway to the enemy at 3.
    for (float y = -1.5f; y <= 1.5f; y += 0.1f)
        walls.SetTile(walls.WorldToCell(from + Vec3(1.5f, y, 0)), wall);
    const Ref<JEnemy> enemy = SpawnEnemy(Slime, from.XY() + Vec2(3, 0));
    ASSERT_TRUE(RunUntil([&] { return enemy->IsTargetable() && enemy->state.GetState() != CharState::appear; }));
    enemy->Stop();
    enemy->SetEnabled(false);
    enemy->SetPos(from.XY() + Vec2(3, 0));
    enemy->SetMaxHp(FullHp);
    for (const std::string& path : shots) {
        enemy->SetHp(FullHp);
        // Fire is not used here, since it would register pools anew in this wave, and the ones
        // under test are those that came through the portal.
        const Ref<MissileOption> launcher = Hero().MakeMissile(enemy, 1000, Hero().GetName(path), 0, 0, 0, 0, false);
        ASSERT_TRUE(RunUntil([&] { return launcher->EndAction; }));
        EXPECT_EQ(enemy->Hp() < FullHp, path == shots[0]) << path;
    }
}

} // namespace
