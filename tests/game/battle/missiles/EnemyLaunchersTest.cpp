/*
 * Runs enemy launchers and scripted enemies through a live battle and checks what they leave
 * behind: the hero's health, the list of enemies, an enemy's own stats and place, or the popups on
 * screen. The fixture starts a fight with the hero's main and special skills stopped. For a single
 * launcher, a slime is given that launcher alone and forced to fire it, and the test then waits
 * for the launcher to return to its pool. The scripted enemies are spawned by id and act by
 * themselves. A table of launchers drives the last test, one case per row.
 */
#include "game/battle/BattleTest.h"

#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/Button.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/hud/results/JPopup_MerchantShop.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/enemy/moves/Missile_Transform.h"
#include "game/battle/missiles/enemy/support/Missile_Buff.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

class EnemyAttackTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartFight();
        Game().StopMainSkill = Game().StopSpecialSkill = true;
    }

    // The offset runs along x only, so a distance of 3 puts the enemy level with the hero, three
    // units to its side.
    Ref<JEnemy> SpawnBeside(const std::string& eid, float distance) {
        return SpawnEnemy(eid, Hero().GetPos().XY() + Vec2(distance, 0));
    }

    // A slime that attacks once with that launcher, and then rests.
    Ref<JEnemy> Attack(const std::string& name, float distance) {
        const Ref<JEnemy> enemy = SpawnBeside(Slime, distance);
        const Ref<MissileOption> res = Templates::Load<MissileOption>("Missile/Enemy/" + name);
        // The list is replaced before InitPool runs, so that the pool is built for this launcher
        // alone.
        enemy->MissileRes = {res};
        enemy->InitPool(1);
        // 100 far outlasts the 9 that ReturnsToPool waits, so a second attack does not blur the
        // result.
        enemy->IdleTime = enemy->AttackIdleTime = 100;
        enemy->IsStaticTimer = true;
        RunFrames(2);
        // Forcing the state means the slime need not decide to attack by itself. The launcher's
        // own flag picks between the two firing states.
        enemy->state.ChangeStateForced(res->IsMeleeAttack ? CharState::fire_melee : CharState::fire);
        // Callers read CurMissile straight from the returned enemy, so the helper waits here until
        // it is set. This is an EXPECT because an ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(RunUntil([&] { return bool(enemy->CurMissile); }, 2));
        return enemy;
    }

    // Sooner than EndDuration would take it back.
    static bool ReturnsToPool(Ref<MissileOption> launcher) {
        return RunUntil([&] { return launcher->MyPoolObject->inPool; }, 9);
    }
};

TEST_F(EnemyAttackTest, SummonsBringTwoCreaturesEach) {
    for (const char* name : {"summon_slimes", "summon_bones", "summon_shades", "spawn_eggs"}) {
        // Counted before Attack spawns the slime, so the 3 below is the slime and its two
        // creatures. Nothing is cleared between rounds: a first round that goes from 0 to 3 makes
        // the next go from 3 to 6.
        const size_t before = Game().Enemies.size();
        EXPECT_TRUE(ReturnsToPool(Attack(name, 3)->CurMissile)) << name;
        RunFrames(5);
        EXPECT_EQ(Game().Enemies.size(), before + 3) << name;
    }
}

TEST_F(EnemyAttackTest, ATransformationHandsOverTheWounds) {
    const Ref<JEnemy> snowman = SpawnBeside("11403", 3);
    snowman->SetHp(17);
    // A list of one shows that the new form has replaced the old one and does not stand beside it.
    // The size is tested first, which keeps the index valid.
    ASSERT_TRUE(RunUntil([] { return Game().Enemies.size() == 1 && Game().Enemies[0]->Eid == "11404"; }, 15));
    EXPECT_EQ(Game().Enemies[0]->Hp(), 17);
    // Its other form's figure is loaded with the sleeper, as a summoner's summons are, and not as it wakes.
    EXPECT_FALSE(Logged("no preloaded res = Char/Enemy/woken_glacier"));
}

// Struck down after its last phase has begun and before that phase has run, in the gap between a hit and the start of
// its dying: the wave once waited for ever on a heir that came in with no hit points and could not be hit.
TEST_F(EnemyAttackTest, ASleeperKilledAsItWakesDiesAsItIs) {
    const Ref<JEnemy> snowman = SpawnBeside("11403", 3);
    // Kept outside the polling lambda, so that the part once found can still be asked for its
    // state if CurMissile is empty at a later poll.
    Ref<Missile_Transform> waking;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (snowman->CurMissile) waking = snowman->CurMissile->Object().FindInChildren<Missile_Transform>();
            return waking && waking->state.GetState() == MissileState::move4 && waking->state.IsFirstFrame();
        },
        15));
    int64_t dealt = 0;
    // The blow is worth the full MaxHp, enough to kill in one strike whatever health is left.
    snowman->SetDamage(&Hero(), nullptr, snowman->MaxHp(), dealt, {}, true);
    // The list empties only if no next form has taken the sleeper's place.
    ASSERT_TRUE(RunUntil([] { return Game().Enemies.empty(); }, 5));
    EXPECT_FALSE(snowman->IsAlive());
    EXPECT_EQ(snowman->state.GetState(), CharState::died);
}

// Once, whether its time runs out or its launcher is cancelled.
TEST_F(EnemyAttackTest, ABuffIsTakenBackHoweverItEnds) {
    for (const bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ran out");
        const Ref<JEnemy> enemy = Attack("war_cry", 3);
        RunFrames(3);
        // Read while the buff is on. Only the differences of 150 and 30 are checked later, so the
        // slime's own base values do not matter here.
        const int64_t raisedPower = enemy->MissilePower[0];
        const float raisedDef = enemy->Def();
        const Ref<MissileOption> launcher = enemy->CurMissile;
        if (cancelled)
            launcher->DestroyForced(true);
        else
            ASSERT_TRUE(ReturnsToPool(launcher));
        const auto expectTakenBack = [&] {
            EXPECT_EQ(enemy->MissilePower[0], raisedPower - 150);
            EXPECT_FLOAT_EQ(enemy->Def(), raisedDef - 30);
        };
        expectTakenBack();
        // The buff has already ended by now. Ending it a second time must not subtract the 150 and
        // the 30 again.
        launcher->Object().FindInChildren<Missile_Buff>(Search::All)->EndBuff();
        expectTakenBack();
    }
}

TEST_F(EnemyAttackTest, ALungeEndsWhereItBegan) {
    const Ref<JEnemy> enemy = Attack("lunge", 3);
    const Vec3 start = enemy->GetPos();
    // The slime must first be seen well away from its start; otherwise one that never moved would
    // pass the last check.
    ASSERT_TRUE(RunUntil([&] { return Distance(enemy->GetPos(), start) > 1.5f; }, 2));
    ASSERT_TRUE(ReturnsToPool(enemy->CurMissile));
    EXPECT_LT(Distance(enemy->GetPos(), start), 0.1f);
}

TEST_F(EnemyAttackTest, TheSupporterHealsAndLeaves) {
    // With 1 hit point left, passing the check below takes a heal of about a third of the maximum.
    Hero().SetHp(1);
    const Ref<JEnemy> supporter = SpawnBeside("20501", 0.5f);
    ASSERT_TRUE(RunUntil([] { return bool(JPopupMgr::Instance->Popups.GetOr("supporter")); }));
    RunFrames(30);
    JPopupMgr::Instance->GetPopup("supporter")->ButtonYes->OnClick();
    EXPECT_GT(Hero().Hp(), Hero().MaxHp() / 3);
    EXPECT_TRUE(RunUntil([&] { return !supporter->IsAlive(); }, 2));
}

TEST_F(EnemyAttackTest, TheMerchantLeavesAfterAVisit) {
    const Ref<JEnemy> merchant = SpawnBeside("20502", 0.5f);
    ASSERT_TRUE(RunUntil([] { return !Scenes::FindComponents<JPopup_MerchantShop>().empty(); }));
    RunFrames(30);
    // Closing the shop asks for confirmation in a second popup, "close", which is fetched at once
    // and so has to be open as soon as this click returns.
    Scenes::FindComponents<JPopup_MerchantShop>().front()->ButtonClose->OnClick();
    JPopupMgr::Instance->GetPopup("close")->ButtonYes->OnClick();
    EXPECT_TRUE(RunUntil([&] { return merchant->state.GetState() == CharState::died; }, 5));
    EXPECT_TRUE(Scenes::FindComponents<JPopup_MerchantShop>().empty());
}

struct LauncherCase {
    const char* Name;
    // Whether a hero who stands still at this distance is hit.
    float Distance;
    // False also makes a demand: the row then fails if the hero loses any health. Three rows use
    // it, all at distance 3.
    bool Hurts;
};

class EnemyLaunchersTest : public EnemyAttackTest, public testing::WithParamInterface<LauncherCase> {};

TEST_P(EnemyLaunchersTest, DoesItsWorkAndReturnsToItsPool) {
    // Taken before the attack and compared after the launcher is back in its pool, so damage from
    // its whole run is counted.
    const int64_t health = Hero().Hp();
    EXPECT_TRUE(ReturnsToPool(Attack(GetParam().Name, GetParam().Distance)->CurMissile));
    EXPECT_EQ(Hero().Hp() < health, GetParam().Hurts);
}

// Distances are chosen per launcher, from 0.3 for spikes to 3.9 for whirl, because the hero does
// not step into an attack.
constexpr LauncherCase Cases[] = {
    {"bite", 0.8f, true},      {"slash", 0.8f, true},      {"stomp", 0.8f, true},   {"spikes", 0.3f, true},
    {"lunge", 1.5f, true},     {"orbit", 1.4f, true},      {"ward", 0.7f, true},    {"quake", 2.1f, true},
    {"bounce", 1, true},       {"spike_line", 2, true},    {"strike", 2, true},     {"strike_rain", 2, true},
    {"breath", 2, true},       {"charge", 2, true},        {"dive", 2, true},       {"rampage", 2, true},
    {"hop", 2, true},          {"slam", 2, true},          {"shot", 2, true},       {"shot_frost", 2, true},
    {"burst_3", 2, true},      {"fan_3", 2, true},         {"fan_5", 2, true},      {"ring_6", 2, true},
    {"ring_12", 2, true},      {"ring_double", 2, true},   {"spiral", 2, true},     {"snipe", 2, true},
    {"tide", 2, true},         {"feathers", 2, true},      {"laser", 2, true},      {"laser_cross", 2, true},
    {"lob", 2, true},          {"lob_3", 2, true},         {"lob_poison", 2, true}, {"cluster", 2, true},
    {"boomerang", 2, true},    {"boomerang_3", 2, true},   {"shatter", 2, true},    {"homing", 2, true},
    {"homing_curse", 2, true}, {"homing_burst", 2, true},  {"chain", 2, true},      {"vortex", 2, true},
    {"whirl", 3.9f, true},     {"whirl_ring", 0.8f, true}, {"cross", 3, false},     {"mend", 3, false},
    {"war_cry", 3, false},
};

// The name of a row becomes the name of its test, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, EnemyLaunchersTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
