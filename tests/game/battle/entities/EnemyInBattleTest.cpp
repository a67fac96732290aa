/*
 * Lets a slime and the hero meet in a running fight and waits for the outcome. Each test starts
 * the fight before it spawns the slime, and all but the shooting test stop the hero's main skill.
 */
#include "engine/physics/RigidBody.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/buffs/Buffs.h"

namespace {

using EnemyInBattle = BattleTest;

TEST_F(EnemyInBattle, ASlimeWalksUpAndBites) {
    StartFight();
    Game().StopMainSkill = true;
    const int64_t hp = Hero().Hp();
    const Ref<JEnemy> slime = SpawnEnemy(Slime, Hero().Position().XY() + Vec2(2, 0));
    EXPECT_TRUE(RunUntil([&] { return Hero().Hp() < hp; }, 20));
}

TEST_F(EnemyInBattle, TheHeroShootsASlimeForGoldAndExperience) {
    StartFight();
    const Ref<JEnemy> slime = SpawnEnemy(Slime, Hero().Position().XY() + Vec2(2, 0));
    // An enemy that can be restarted has finished dying, so its rewards are paid and it has left
    // the list.
    ASSERT_TRUE(RunUntil([&] { return slime->IsEnableToRestart(); }));
    EXPECT_EQ(Hero().Exp, slime->AdderExp());
    EXPECT_GT(Game().Gold, 0);
    EXPECT_TRUE(Game().Enemies.empty());
}

TEST_F(EnemyInBattle, BodiesDragWhileTheyTouch) {
    StartFight();
    Game().StopMainSkill = true;
    const Ref<JEnemy> slime = SpawnEnemy(Slime, Hero().Position().XY() + Vec2(1, 0));
    slime->Pause(true);
    slime->Move({-1, 0}, 1);
    ASSERT_TRUE(RunUntil([&] { return Hero().body->Drag == 20; }, 2));
    EXPECT_EQ(slime->body->Drag, 10);

    // Cloaking ends the contact without moving the bodies apart, and both drags go back to 0.
    slime->Cloaking(true);
    RunFrames(3);
    EXPECT_EQ(Hero().body->Drag, 0);
    EXPECT_EQ(slime->body->Drag, 0);
}

TEST_F(EnemyInBattle, ABossesAuraBurnsTheHeroNearby) {
    StartFight();
    // The loss below is compared exactly, so no other attack may add to it.
    Game().StopMainSkill = Game().StopEnemySkill = true;
    const Ref<JEnemy> boss = SpawnEnemy(Slime, Hero().Position().XY() + Vec2(2, 0));
    boss->IsBoss = true;
    boss->BossSpecificity = BossSpecificityType::burn;
    boss->StartBossAure(5);
    const int64_t hp = Hero().Hp();
    RunSeconds(5.5f);
    EXPECT_EQ(hp - Hero().Hp(), 500);
}

} // namespace
