#include "base/text/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Image.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/Root_Pet.h"
#include "game/battle/entities/hero/HeroController.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/entities/pets/JPet.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/Skills.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/pets/PetData.h"
#include "game/player/stats/JStat.h"

#include <climits>
#include <cmath>
#include <limits>

using Common::StatType;
using Entity::MovementResult;

namespace {

class HeroTest : public BattleTest {
protected:
    // It stands still and outlasts the test.
    Ref<JEnemy> SpawnDummy(Vec2 position) {
        const Ref<JEnemy> dummy = SpawnEnemy(Slime, position);
        dummy->state.ChangeStateForced(CharState::stopped);
        dummy->SetMaxHp(1'000'000);
        dummy->SetHp(dummy->MaxHp());
        return dummy;
    }

    // The fight begins with a level 1 pet beside the hero, whose launcher stands in for its own when that is missing.
    JPet& FightWithAPet() {
        constexpr const char* launcher = "Missile/Pet/shot_ice";
        if (!Templates::Exists(launcher))
            AddAsset(Format("templates/{0}.xml", launcher), R"(<object base="Missile/Main/lumen_arrow"/>)");
        PetData::Instance->Pets[61002] = MakeShared<Pet>(Pet{.puid = 61002, .grade = 1, .lv = 1});
        PetData::Instance->Equipped = {61002};
        StartFight();
        return *Root_Pet::Instance->Pets.at(0);
    }

    static int64_t Hit(const Ref<JEnemy>& attacker, int64_t damage) {
        int64_t unused = 0;
        return Hero().SetDamage(attacker, nullptr, damage, unused, {}, false);
    }

    static Vec2 WayCoveredIn(float seconds) {
        const Vec3 start = Hero().GetPos();
        RunSeconds(seconds);
        return (Hero().GetPos() - start).XY();
    }
};

TEST_F(HeroTest, WalksByKeysPadAndTouch) {
    Input::Push(InputEvent::PadCount(1));
    StartFight();
    Input::Push(InputEvent::KeyDown(Key::D));
    EXPECT_LT(WayCoveredIn(0.2f).Length(), 0.01f);
    Input::Push(InputEvent::KeyDown(Key::Right));
    EXPECT_NEAR(WayCoveredIn(0.5f).X, Hero().MoveSpeed() * 0.5f, 0.3f);
    Input::Push(InputEvent::KeyUp(Key::Right));
    Input::Push(InputEvent::KeyUp(Key::D));

    Input::Push(InputEvent::Axis(PadAxis::StickX, -1));
    EXPECT_LT(WayCoveredIn(0.3f).X, -0.5f);
    Input::Push(InputEvent::PadCount(0));

    Input::Push(InputEvent::PointerDown({400, 300}));
    RunFrames();
    Input::Push(InputEvent::PointerMove({400, 150}));
    EXPECT_LT(WayCoveredIn(0.3f).Y, -0.3f);
    Input::Push(InputEvent::PointerUp({400, 150}));
    RunFrames(5);
    EXPECT_LT(WayCoveredIn(0.2f).Length(), 0.01f);
}

// The controller looks for a pad as it starts: one connected later steers from the next battle scene on.
TEST_F(HeroTest, APadConnectedDuringTheFightSteersNothing) {
    StartFight();
    Input::Push(InputEvent::PadCount(1));
    Input::Push(InputEvent::Axis(PadAxis::StickX, -1));
    EXPECT_LT(WayCoveredIn(0.3f).Length(), 0.01f);
}

TEST_F(HeroTest, TheStickWaitsOutItsDeadZoneAndDragsThePadAlong) {
    StartFight();
    HeroController& stick = *HeroController::Instance;
    const auto onScreen = [](const Ref<Image>& image) {
        return Camera::MainView().WorldToScreen(image->Position().XY());
    };
    const float deadZone = stick.CurMinTouchDistance, radius = stick.TouchRadius;
    ASSERT_LT(deadZone, radius);
    Input::Push(InputEvent::PointerDown({400, 300}));
    RunFrames();
    Input::Push(InputEvent::PointerMove({400 + deadZone - 1, 300}));
    RunFrames();
    EXPECT_EQ(stick.H, 0);
    // 300 pixels on, the pad is pulled along with the finger on its rim.
    Input::Push(InputEvent::PointerMove({700, 300}));
    RunFrames();
    EXPECT_EQ(Vec2(stick.H, stick.V), Vec2(1, 0));
    EXPECT_LT(Distance(onScreen(stick.TouchPad), {700 - radius, 300}), 1.f);
    EXPECT_LT(Distance(onScreen(stick.TouchPadStick), {700, 300}), 1.f);
    // A touched pad is half transparent white and its stick half transparent red; both fade further once let go.
    EXPECT_EQ(stick.TouchPad->Color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(stick.TouchPadStick->Color, Color(1, 0, 0, 0.5f));
    // Once out of the dead zone, 2 pixels from the centre are full speed.
    Input::Push(InputEvent::PointerMove({702 - radius, 300}));
    RunFrames();
    EXPECT_EQ(stick.H, 1);
    Input::Push(InputEvent::PointerUp({702 - radius, 300}));
    RunFrames();
    EXPECT_EQ(Vec2(stick.H, stick.V), Vec2());
    EXPECT_EQ(stick.TouchPad->Color, Color(1, 1, 1, 0.3f));
    EXPECT_EQ(stick.TouchPadStick->Color, Color(1, 0, 0, 0.3f));
}

TEST_F(HeroTest, ShootsTheNearestEnemy) {
    StartFight();
    const Ref<JEnemy> far = SpawnDummy({0, -0.5f}), near = SpawnDummy({-3.5f, -2});
    ASSERT_TRUE(RunUntil([&] { return near->Hp() < near->MaxHp(); }));
    EXPECT_EQ(far->Hp(), far->MaxHp());
}

// As a card handles it: the pools first, then the skill.
TEST_F(HeroTest, AMainSkillTakenInTheFightFiresItsOwnShotAtOnceAndAfterTheNextWave) {
    StartFight();
    ASSERT_NE(Skills::Instance->MainSkill, "7502");
    Hero().InitPoolImmediately("7502");
    Skills::Instance->AddSkill("7502", true);
    const Ref<JEnemy> dummy = SpawnDummy({2, 0});
    const auto storms = [&] {
        int flying = 0;
        for (const Shared<MissileObject>& pooled : MissilePool::GetObjectPool(Hero().GetName("7502"))->pool)
            flying += pooled->inPool ? 0 : 1;
        return flying;
    };
    ASSERT_TRUE(RunUntil([&] { return dummy->Hp() < dummy->MaxHp(); }));
    EXPECT_GT(storms(), 0);

    Hero().InitPoolEveryTime();
    const int64_t before = dummy->Hp();
    ASSERT_TRUE(RunUntil([&] { return dummy->Hp() < before; }));
}

TEST_F(HeroTest, DefenceCutOffAndAngerShapeAHit) {
    StartFight();
    const Ref<JEnemy> attacker = SpawnDummy({3, 0});
    Hero().SetDef(100);
    Skills::Instance->CutOffDamage = 60;
    // round(100 / 200 x 1001) = round(500.5) = 500, then the cut-off of at most 40%: 500 x 60 / 100.
    EXPECT_EQ(Hit(attacker, 1001), 300);
    EXPECT_TRUE(Hero().IsPhoenix);

    attacker->IsBoss = true;
    attacker->BossSpecificity = BossSpecificityType::angry;
    attacker->SetHp(attacker->MaxHp() / 5);
    // An angry boss at a fifth of its HP: 300 + round(min(0.8, 0.5) x 300 + 1).
    EXPECT_EQ(Hit(attacker, 1001), 451);
    EXPECT_EQ(Game().DamagedInWave, 751);
}

// A hit beyond single precision keeps its last digits through the defence and the options' shares.
TEST_F(HeroTest, AHeavyHitIsReducedByExactProducts) {
    StartFight();
    const Ref<JEnemy> attacker = SpawnDummy({3, 0});
    Hero().SetDef(0);
    EXPECT_EQ(Hit(attacker, 123'456'789), 123'456'789);
    Common::JStat::AddAddedValue(StatType::sub_dmg_in_infinite, 10);
    EXPECT_EQ(Hit(attacker, 123'456'789), 111'111'110);
    Hero().SetDef(100);
    EXPECT_EQ(Hit(attacker, 123'456'789), 55'555'554);
}

TEST_F(HeroTest, GearOptionsLowerAHitInTurn) {
    StartFight();
    const Ref<JEnemy> attacker = SpawnDummy({3, 0});
    Hero().SetDef(25);
    Common::JStat::AddAddedValue(StatType::damage_from_normal, 70);
    Common::JStat::AddAddedValue(StatType::sub_dmg_in_infinite, 10);
    // round(100 / 125 x 1000) = 800; x (1 - 50%), as the option against ordinary enemies stops at 50, x (1 - 10%).
    EXPECT_EQ(Hit(attacker, 1000), 360);
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp() - 360);
}

TEST_F(HeroTest, TheDeathBombOfAHugeEnemyHitsWithTheLargest32BitPower) {
    StartFight();
    Skills::Instance->AddSkill("7723");
    Hero().InitPoolImmediately("7723");
    const Ref<JEnemy> huge = SpawnDummy({3, 0}), neighbour = SpawnDummy({3.3f, 0});
    huge->SetMaxHp(1'000'000'000'000);
    huge->SetHp(1);
    neighbour->SetMaxHp(10'000'000'000);
    neighbour->SetHp(neighbour->MaxHp());
    int64_t unused = 0;
    huge->SetDamage(&Hero(), nullptr, 1, unused, {}, true);
    // 20% of its HP at the skill's first level, 200,000,000,000, is more than 32 bits hold: the power is 2^31 - 1,
    // which the launcher's factor, in single precision, turns into 2^31.
    ASSERT_TRUE(RunUntil([&] { return neighbour->Hp() < neighbour->MaxHp(); }));
    EXPECT_EQ(neighbour->MaxHp() - neighbour->Hp(), int64_t(INT_MAX) + 1);
}

TEST_F(HeroTest, ABumpInTheDimensionModeHurtsAndMakesTheHeroFlinch) {
    StartFight();
    BattleDataMgr::Instance->CurBattleType = BattleType::dodge;
    const Ref<JEnemy> bumper = SpawnDummy(Hero().GetPos().XY() + Vec2(2, 0));
    RunSeconds(1);
    // It walks into the hero, whose protection after appearing has run out.
    bumper->Move({-1, 0}, 3);
    ASSERT_TRUE(RunUntil([] { return Hero().Hp() < Hero().MaxHp(); }, 1));
    EXPECT_TRUE(RunUntil([] { return Hero().state.GetState() == CharState::damaged; }, 0.5f));
}

TEST_F(HeroTest, TheSpiritSavesItOnce) {
    StartFight();
    const Ref<JEnemy> attacker = SpawnDummy({3, 0});
    LimitedStat::Instance->SetStatic(StatType::spirit, 1);
    Hit(attacker, 999'999);
    EXPECT_EQ(Hero().Hp(), 1);
    Hit(attacker, 999'999);
    EXPECT_TRUE(Game().IsHeroDied);
}

TEST_F(HeroTest, TheTimeOutKillsDespiteCutOffAndWhileAppearing) {
    StartFight();
    SpawnDummy({3, 0});
    Skills::Instance->CutOffDamage = 40;
    Hero().state.ChangeStateForced(CharState::appear);
    Hero().KillByTimeOut();
    RunFrames();
    EXPECT_EQ(Hero().Hp(), 0);
    EXPECT_EQ(Hero().state.GetState(), CharState::dying);
}

TEST_F(HeroTest, ALevelUpHoldsTheWaveUntilItHasBeenShown) {
    StartFight();
    SpawnDummy({3, 0});
    Hero().AddExp(600);
    EXPECT_EQ(Hero().Level, 2);
    EXPECT_EQ(Hero().Exp, 100);
    EXPECT_EQ(Game().LockClearCount, 1);
    RunSeconds(1);
    EXPECT_EQ(Hero().Sp, 1);
    EXPECT_EQ(Game().LockClearCount, 0);
}

TEST_F(HeroTest, TimedStatsOverlapUpToTheirLimitAndRunOut) {
    StartFight();
    LimitedStat& limited = *LimitedStat::Instance;
    for (int i = 0; i < 4; ++i)
        limited.Add(StatType::cri, 2.f, 0.5f, true, 3);
    limited.Add(StatType::cri, 50.f, 5, false);
    RunFrames();
    EXPECT_EQ(limited.GetAsFloat(StatType::cri), 6);
    RunSeconds(0.6f);
    EXPECT_EQ(limited.GetAsFloat(StatType::cri), 0);
}

// The account level's share in the maximum HP and the attack power is an exact product, cut or rounded half to even:
// level 5 and HP 1,700 give 1,768, and level 6 and power 30 give 31.5, which is 32.
TEST_F(HeroTest, TheAccountLevelRaisesHpAndPowerByExactProducts) {
    StartFight();
    struct Case {
        int Level;
        float Hp, HpMulti;
        int Power;
        int64_t MaxHp;
        int Raised;
    };
    for (const Case& c : {Case{5, 1700, 100, 150, 1768, 156}, Case{2, 1700, 100, 150, 1717, 152},
                          Case{51, 333, 120, 50, 599, 75}, Case{6, 1001, 100, 30, 1051, 32}}) {
        Hero().UserLevel = c.Level;
        Skills::Instance->HpMulti = c.HpMulti;
        Common::JStat::BaseStat[StatType::hp] = c.Hp;
        Common::JStat::BaseStat[StatType::power] = float(c.Power);
        EXPECT_EQ(Hero().MaxHp(), c.MaxHp) << c.Level << " " << c.Hp;
        RunSeconds(0.05f);
        EXPECT_EQ(Hero().Power, c.Raised) << c.Level << " " << c.Power;
    }
}

// The smallest positive float counts as no amount at each entry point that takes a float; the next one up counts.
TEST_F(HeroTest, TimedAndStaticStatsRefuseTheSmallestFloat) {
    StartFight();
    LimitedStat& limited = *LimitedStat::Instance;
    limited.Add(StatType::def, 5.f, 5, true, 0);
    const float tiniest = std::numeric_limits<float>::denorm_min();
    for (const float amount : {tiniest, std::nextafter(tiniest, 1.f)}) {
        limited.Add(StatType::cri, amount, 5, true, 0);
        limited.AddForUpdate(StatType::def, amount, 5);
        limited.AddSpecial(StatType::cri, amount, 5);
        limited.SetStatic(StatType::cri, amount);
        limited.AddStatic(StatType::def, amount, false);
        limited.AddActive(StatType::cri_with_hp90, amount);
        limited.AddVolatile(StatType::cri, amount);
        const bool counts = amount > tiniest;
        EXPECT_EQ(limited.GetFromBuffs(StatType::cri).size(), counts ? 1u : 0u) << amount;
        EXPECT_EQ(limited.GetFromBuff(StatType::def)->Valuef, counts ? amount : 5.f) << amount;
        EXPECT_EQ(limited.SpecialBuffs.size(), counts ? 1u : 0u) << amount;
        EXPECT_EQ(limited.StaticStats.GetOr(StatType::cri), counts ? amount : 0) << amount;
        EXPECT_EQ(limited.StaticStats.GetOr(StatType::def), counts ? amount : 0) << amount;
        EXPECT_EQ(limited.ActiveStats.GetOr(StatType::cri_with_hp90), counts ? amount : 0) << amount;
        EXPECT_EQ(limited.VolatileStats.GetOr(StatType::cri), counts ? amount : 0) << amount;
    }
}

TEST_F(HeroTest, TheMainShotsTimedStatIsEnteredAgainAtEveryAppearance) {
    const Ref<MissileOption> launcher = Templates::Load<MissileOption>("Missile/Main/lumen_arrow");
    launcher->AdderLimitedStat = StatType::cri_with_hp90;
    launcher->AdderLimitedStatValue = 7;
    // The wave's set-up clears the timed stats after the launcher was first entered.
    StartFight();
    RunSeconds(1);
    EXPECT_EQ(LimitedStat::Instance->GetActiveAsFloat(StatType::cri), 7);
}

TEST_F(HeroTest, AWanderingPetComesBackAndThenFights) {
    JPet& pet = FightWithAPet();
    Game().StopMainSkill = true;
    RunSeconds(1);
    ASSERT_TRUE(pet.NoAttackMoving);

    pet.Holder().SetPosition({3, 0, pet.GetPos().Z});
    const Ref<JEnemy> dummy = SpawnDummy({-1, -1});
    pet.RefreshTarget();
    EXPECT_TRUE(pet.LockMovement);
    EXPECT_TRUE(RunUntil([&] { return dummy->Hp() < dummy->MaxHp(); }));
}

// A pet's power is the product of its factors cut toward zero, and its skill's rounded half to even, each taken as
// written: power 100 and missile power 60 give 60, with a 20 % bonus 72, and a skill's 1.5 gives 2.
TEST_F(HeroTest, APetsPowersAreTheirFactorsProducts) {
    JPet& pet = FightWithAPet();
    pet.Rare = 1;
    ASSERT_EQ(pet.DamageCalc(), 100);
    struct Case {
        int Power;
        float Bonus;
        int64_t Missile, Shot, Skill;
    };
    for (const Case& c :
         {Case{100, 0, 60, 60, 60}, Case{100, 20, 60, 72, 60}, Case{5, 0, 30, 1, 2}, Case{10, 0, 215, 21, 22}}) {
        Common::JStat::MultiStat[StatType::add_dmg_pet] = c.Bonus;
        pet.Leader->Power = c.Power;
        EXPECT_EQ(pet.GetPower(c.Missile), c.Shot) << c.Power << " " << c.Bonus << " " << c.Missile;
        EXPECT_EQ(pet.GetPowerForSkill(c.Missile), c.Skill) << c.Power << " " << c.Missile;
    }
}

// The main shot's share for the skills and an extra skill's share of that are exact products rounded half to even: a
// strong hero's is not one lower, nor a half rounded down.
TEST_F(HeroTest, TheSkillsPowersAreExactProductsRoundedHalfToEven) {
    StartFight();
    ASSERT_TRUE(Skill_Extra::Instance);
    Skills::Instance->MainSkillPower = 290;
    Hero().Power = 361'594;
    EXPECT_EQ(Hero().GetCurMissilePower(), 1'048'623);
    Skills::Instance->MainSkillPower = 100;
    Hero().Power = 15;
    EXPECT_EQ(Skill_Extra::Instance->PowerOf(ExtraSkillInfo{.Power = 170}), 26);
}

TEST_F(HeroTest, ABossPatternWithoutAnAttackIdlesAndItsPathGoesBack) {
    StartFight();
    const Ref<JEnemy> boss = SpawnDummy({3, 0});
    const int freePaths = Entity::JPathPool::Instance->GetCount();
    const auto controller = SceneObject::Create("patterns", boss->Object())->AddComponent<BossPatternController>();
    controller->Parent = boss;
    controller->IsBigBoss = true;
    controller->PatternSet = {
        {{MakeShared<AttackPattern>(AttackPattern{.Pattern = -1, .MoveToFixedPos = false}),
          MakeShared<AttackPattern>(AttackPattern{.Pattern = -1, .SliceDaikon = true}), MakeShared<AttackPattern>()}}};
    for (MovementResult expected : {MovementResult::idle, MovementResult::idle, MovementResult::attack}) {
        controller->NextPattern();
        EXPECT_EQ(controller->UpdateMovement(true), expected);
    }
    // The boss goes, with its patterns under it.
    DestroyNow(boss->Holder());
    EXPECT_EQ(Entity::JPathPool::Instance->GetCount(), freePaths);
}

TEST_F(HeroTest, ChasersAndTeleportersReachTheHero) {
    StartFight();
    Game().StopMainSkill = true;
    for (MovementType type : {MovementType::tracing, MovementType::tracing_smart, MovementType::tracing_teleport}) {
        const Ref<JEnemy> enemy = SpawnDummy({0, 0});
        const auto chase = Entity::Movement::Create(type, *enemy);
        chase->SetSpeed(3);
        chase->MovementTime = 3;
        chase->Sight = 1;
        chase->IsSensitive = true;
        chase->Init();
        for (int frame = 0; frame < 300 && chase->Update(false, false) == MovementResult::moving; ++frame)
            RunFrames();
        EXPECT_LT(Distance(enemy->GetPos().XY(), Hero().GetPos().XY()), 1.6f) << EnumName(type);
        chase->Destroy();
        enemy->Holder().SetActive(false);
    }
}

TEST_F(HeroTest, ATeleporterWithNowhereToLandStays) {
    StartFight();
    const Ref<JEnemy> enemy = SpawnDummy({3, 0});
    const auto teleport = Entity::Movement::Create(MovementType::around_teleport, *enemy);
    teleport->OrgPos = {50, 50};
    teleport->MovementTime = -1;
    const Vec3 before = enemy->GetPos();
    EXPECT_EQ(teleport->Update(true, false), MovementResult::idle);
    EXPECT_EQ(enemy->GetPos(), before);
    // Its landing points are those of its first phase for good, even when there were none.
    teleport->OrgPos = before;
    EXPECT_EQ(teleport->Update(true, false), MovementResult::idle);
    EXPECT_EQ(enemy->GetPos(), before);
    teleport->Destroy();

    // One around its own place: it lands there, within a cell.
    const auto landing = Entity::Movement::Create(MovementType::around_teleport, *enemy);
    landing->MovementTime = -1;
    landing->Value_2 = 1;
    EXPECT_EQ(landing->Update(true, false), MovementResult::idle);
    const float jump = Distance(enemy->GetPos().XY(), before.XY());
    EXPECT_GT(jump, 0.1f);
    EXPECT_LT(jump, 1.2f);
    landing->Destroy();
}

} // namespace
