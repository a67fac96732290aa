/*
 * Follows enemies through their lives: attacks, deaths, restarts, leaving the map, and what a
 * boss's controller does. Most tests make enemies with the fixture, cause one event, and let
 * enough time pass for its delay before they look at the result. The times waited are chosen
 * around those delays, so a changed delay in the game can call for a changed wait here.
 */
#include "base/math/Numeric.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/templates/Templates.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/entities/CharacterTest.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/body/JAction.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BattleGold.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/stats/JStat.h"

#include <climits>

namespace {

using EnemyLife = CharacterTest;

// Gives the enemy one attack, whose missile leaves 0.66 seconds after the attack begins. It fits
// MakeEnemy's `adjust`, so the launcher is there before Prepare.
void GiveShot(JEnemy& enemy) {
    const Ref<SceneObject> launcher = Templates::Parse(R"(
        <object name="shot">
          <MissileOption DestroyOnDying="false" AttackAniDelayTime="0.66"/>
          <object><RigidBody/><Missile/></object>
        </object>)");
    enemy.MissileRes = {launcher->GetComponent<MissileOption>()};
}

TEST_F(EnemyLife, AKillPaysGoldAndLeavesTheField) {
    Common::JStat::AddAddedValue(Common::StatType::add_gold, 50);
    Battle->IsGoldBonusStage = true;
    JDungeonData::Instance->CurChapterBonusType = EChapterBonusType::gold_drop_amount;
    const Ref<JEnemy> victim = MakeEnemy([](JEnemy& enemy) { enemy.AdderGold = 20; });
    // A second enemy stays on the field, so the count of 1 below shows that the victim alone was
    // removed.
    MakeEnemy();
    Strike(*victim, 1000);
    RunSeconds(0.6f);
    EXPECT_EQ(victim->state.GetState(), CharState::died);
    EXPECT_FALSE(victim->Object().IsActive());
    EXPECT_EQ(Battle->Enemies.size(), 1u);
    EXPECT_EQ(Battle->QuestDiedMonsterCount, 1);
    // (20 + 50%) x 3 on the bonus stage x 2 by the chapter's bonus
    EXPECT_EQ(Battle->Gold, RoundToInt(180 * BattleGold::GetGoldMulti(1, 1)));
}

TEST_F(EnemyLife, ASuicidePaysNothingButALaterLifeDoes) {
    const Ref<JEnemy> bomb = MakeEnemy();
    MakeEnemy();
    bomb->Suicide();
    RunSeconds(0.6f);
    EXPECT_EQ(Battle->QuestDiedMonsterCount, 0);

    // The restarted enemy cannot be targeted in its first frames and has to be waited for. The
    // kill after that counts, so the mark of the suicide does not outlast the restart.
    bomb->RestartChar({1, 1});
    RunFrames(2);
    EXPECT_FALSE(bomb->IsTargetable());
    RunSeconds(0.4f);
    EXPECT_TRUE(bomb->IsTargetable());
    Strike(*bomb, 1000);
    RunSeconds(0.6f);
    EXPECT_EQ(Battle->QuestDiedMonsterCount, 1);
}

TEST_F(EnemyLife, TheDyingTakeNoOtherState) {
    const Ref<JEnemy> victim = MakeEnemy();
    Strike(*victim, 1000);
    for (int frame = 0; frame < 5; ++frame) {
        // Asks again in each frame, since a single refusal would not show that the whole of dying
        // is protected.
        victim->ChangeCharState(CharState::stun);
        RunFrames();
        EXPECT_EQ(victim->state.GetState(), CharState::dying);
    }
}

TEST_F(EnemyLife, AnAttackFiresOnceAndRests) {
    const Ref<JEnemy> shooter = MakeEnemy(GiveShot);
    shooter->AddOthers(Common::StatType::add_area_debuff_pow, 30, 1);
    shooter->ChangeCharState(CharState::fire);
    // 0.6 seconds is just short of the shot's delay of 0.66, and the next 0.3 take it past.
    RunSeconds(0.6f);
    EXPECT_TRUE(shooter->CurMissiles.empty());
    RunSeconds(0.3f);
    ASSERT_EQ(shooter->CurMissiles.size(), 1u);
    const Ref<Missile> shot = shooter->CurMissile->Object().FindInChildren<Missile>(Search::All);
    // The aura takes 30% off the power of 10, which leaves 7.
    EXPECT_EQ(shot->Power, 7);
    EXPECT_EQ(shot->Object().Tag, "missile_enemy");
    EXPECT_LT(shot->Dir.X, -0.9f);
    RunSeconds(1);
    EXPECT_EQ(shooter->state.GetState(), CharState::attack_idle);
}

TEST_F(EnemyLife, AnAllyFadesOverItsLifetimeAndItsPowerSaturates) {
    const Ref<JEnemy> ally = MakeEnemy([](JEnemy& enemy) {
        GiveShot(enemy);
        enemy.IsSummoner = true;
        enemy.AliveTimer = 10;
    });
    RunSeconds(2.1f);
    // Of a lifetime of 10 seconds 2 whole ones have passed, so 2 / 10 of the 100 HP are gone.
    EXPECT_EQ(ally->Hp(), 80);

    // The product of these two powers does not fit in 32 bits, and the shot has to stop at the
    // ceiling and not wrap round. An ally's shot also carries the hero's tag, unlike the enemy's
    // shot in the test before.
    Hero->Power = INT_MAX;
    ally->MissilePower[0] = 300;
    ally->FireMissile();
    const Ref<Missile> shot = ally->CurMissile->Object().FindInChildren<Missile>(Search::All);
    EXPECT_EQ(shot->Power, INT_MAX);
    EXPECT_EQ(shot->Object().Tag, "missile_hero");
}

TEST_F(EnemyLife, AnEnemyOffTheMapDiesUnlessItComesBack) {
    const Ref<JEnemy> lost = MakeEnemy(nullptr, {3, 0}), returning = MakeEnemy(nullptr, {-3, 0});
    Tilemap& edge = *GameMap::Instance->NoVisitableTilemap;
    for (const Ref<JEnemy>& enemy : {lost, returning}) {
        // With its map body on, the enemy could be pushed off the blocked tile that is laid under
        // it.
        enemy->BodyForMap->SetEnabled(false);
        edge.SetTile(edge.WorldToCell(enemy->Position().XY()), GameMap::Instance->BaseColliderTile);
    }
    // Both have been off the map for 6 seconds and are still within the time allowed. One is put
    // back on open ground, and 1.1 seconds later the time is up for the other.
    RunSeconds(6);
    returning->Holder().SetPosition({0, 3});
    RunSeconds(1.1f);
    EXPECT_FALSE(lost->IsAlive());
    EXPECT_TRUE(returning->IsAlive());
}

TEST_F(EnemyLife, TheNearestEnemyIsOneThatCanBeShot) {
    // These three stand 1 away, nearer than the other two, but a supporter, a cloaked enemy and a
    // jumping one are passed over. So the answer is the one at 2, then the one at 3 when the first
    // is excluded by its Idx, and nobody within 1.2.
    MakeEnemy([](JEnemy& enemy) { enemy.IsSupporter = true; }, {1, 0});
    MakeEnemy(nullptr, {0, 1})->Cloaking(true);
    MakeEnemy(nullptr, {-1, 0})->Jump(1, 1);
    const Ref<JEnemy> far = MakeEnemy(nullptr, {3, 0}), near = MakeEnemy(nullptr, {0, -2});
    EXPECT_EQ(Hero->GetNearestEnemy(5), near);
    EXPECT_EQ(Hero->GetNearestEnemy(5, {near->Idx}), far);
    EXPECT_FALSE(Hero->GetNearestEnemy(1.2f));
}

TEST_F(EnemyLife, KnockBackHasACoolDownAndVibrationLeavesNoTrace) {
    const Ref<JEnemy> victim = MakeDummy();
    Strike(*victim, 1);
    victim->action->Knockback({1, 0}, 0.4f, 5, 2);
    // This push comes during the cool-down of the first and is ignored: X goes from 3 to 4 and Y
    // stays 0.
    victim->action->Knockback({0, 1}, 0.4f, 5, 2);
    RunSeconds(1);
    EXPECT_NEAR(victim->Position().X, 4, 0.15f);
    EXPECT_NEAR(victim->Position().Y, 0, 1e-4);
    // The vibration moves the figure within its holder, so it has to end exactly where it began.
    EXPECT_NEAR(victim->Figure()->LocalPosition().Length(), 0, 1e-4);
    EXPECT_FALSE(victim->LockBasePos);
}

TEST_F(EnemyLife, ABossLevelsItsPatternsSpeedFromTheFirstSpeedItHad) {
    const auto controller = SceneObject::Create("patterns")->AddComponent<BossPatternController>();
    // The test and the controller share this one pattern, so changes made by the controller can be
    // read here.
    const Shared<AttackPattern> pattern = MakeShared<AttackPattern>(AttackPattern{.Delay = 0.5f, .MovingSpeed = 2});
    controller->PatternSet = {{{pattern}}};
    const struct {
        int Step;
        bool First;
        float Speed;
    } steps[] = {{-1, true, 4}, {0, false, 4}, {4, false, 5.6f}, {1, false, 4.4f}, {-1, false, 4}};
    for (const auto& [step, first, speed] : steps) {
        controller->UpgradeSpeedForLevel(step, first);
        EXPECT_FLOAT_EQ(pattern->MovingSpeed, speed) << step;
        EXPECT_FLOAT_EQ(pattern->OrgMovingSpeed, 2);
    }
    // The delay is not held at zero: 0.5 - 0.75 = -0.25.
    controller->DecDelay(0.75f);
    EXPECT_FLOAT_EQ(pattern->Delay, -0.25f);
}

TEST_F(EnemyLife, ADestroyedBossGivesItsPathFinderBack) {
    const Ref<JEnemy> boss = MakeEnemy([](JEnemy& enemy) {
        enemy.IsBoss = true;
        enemy.Holder().FindInChildren<CharInfo>()->Controller = Templates::Parse(R"(
                <object>
                  <BossPatternController>
                    <PatternSet><Patterns Pattern="-1" MoveToFixedPos="false" TracingTarget="true"/></PatternSet>
                  </BossPatternController>
                </object>)")
                                                                    ->GetComponent<BossPatternController>();
    });
    // Counted before the boss starts to act, as it takes its path finder only then. The check for
    // one fewer proves that it was taken, without which the last comparison would mean nothing.
    const int free = Entity::JPathPool::Instance->GetCount();
    boss->StartAction();
    RunSeconds(1);
    ASSERT_EQ(Entity::JPathPool::Instance->GetCount(), free - 1);
    DestroyNow(boss->Holder());
    EXPECT_EQ(Entity::JPathPool::Instance->GetCount(), free);
}

} // namespace
