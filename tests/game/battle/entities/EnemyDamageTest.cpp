#include "engine/physics/Collider.h"
#include "game/battle/entities/CharacterTest.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skills.h"
#include "game/player/stats/JStat.h"

#include <climits>

namespace {

using Common::JStat;
using Common::StatType;
using Entity::BuffType;

class EnemyDamage : public CharacterTest {
protected:
    // Fires a missile of the hero's that stays on the victim. The attributes go on its launcher and on itself.
    Ref<Missile> Touch(JEnemy& victim, int64_t power, const std::string& onLauncher, const std::string& onMissile) {
        const Ref<SceneObject> launcher = Spawn("<object><MissileOption " + onLauncher + "/>" +
                                                "<object layer='HeroMissile' tag='missile_hero'><RigidBody/>" +
                                                "<CircleCollider IsTrigger='true'/><Missile " + onMissile +
                                                " PenetrationCount='1'/></object></object>");
        const Ref<Missile> missile = launcher->FindInChildren<Missile>();
        missile->Parent = Hero;
        missile->Power = power;
        missile->SetEnabled(false);
        launcher->SetPosition(victim.Position());
        RunFrames(5);
        return missile;
    }
};

TEST_F(EnemyDamage, ElementAndDefence) {
    const struct {
        const char *Victim, *Hit;
        float Def;
        int64_t Damage, Expected;
    } cases[] = {// round(k x (100 / (def + 100) x damage)), at least 1: 10 x 0.5, 10 x 100 / 9100 = 0.1 -> 1,
                 // 10 x 1.3, 10 x 0.7, 50 x 100 / 125 x 1.3 = 52, and a 32-bit ceiling.
                 {"none", "none", 0, 10, 10},   {"none", "ice", 100, 10, 5},
                 {"none", "none", 9000, 10, 1}, {"ice", "fire", 0, 10, 13},
                 {"fire", "ice", 0, 10, 7},     {"light", "ice", 0, 10, 13},
                 {"wind", "light", 0, 10, 13},  {"fire", "wind", 25, 50, 52},
                 {"fire", "light", 0, 10, 10},  {"none", "none", 0, 9'000'000'000, INT_MAX}};
    for (const auto& [victimElement, element, def, damage, expected] : cases) {
        const Ref<JEnemy> victim = MakeDummy(10'000'000'000);
        victim->Attr = victimElement;
        victim->SetDef(def);
        EXPECT_EQ(Strike(*victim, damage, element), expected) << element << " on " << victimElement;
        EXPECT_EQ(victim->Hp(), victim->MaxHp() - expected);
    }
}

// Weakness adds its share of a hit as a single-precision product rounded half to even: 25% of 5,368,710 is
// 134,217,750 x 0.01, and 134,217,750 is 134,217,744 in single precision, so the share is 1,342,177 and not 1,342,178.
TEST_F(EnemyDamage, WeaknessAddsItsShareInSinglePrecision) {
    const Ref<JEnemy> victim = MakeDummy(10'000'000'000);
    victim->Buff->AddBuff(BuffType::weakness, 5, 25);
    EXPECT_EQ(Strike(*victim, 5'368'710), 5'368'710 + 1'342'177);
}

// A pet's hit of a weak element adds its option's share of the hit in single precision: 5 x 0.01 x 30 is 1.4999999,
// which gives 1.
TEST_F(EnemyDamage, APetsElementOptionAddsItsShareInSinglePrecision) {
    JStat::MultiStat[StatType::add_dmg_with_att] = 5;
    const Ref<JEnemy> pet = MakeEnemy([](JEnemy& enemy) { enemy.IsPet = true; });
    const Ref<JEnemy> victim = MakeDummy(10'000);
    victim->Attr = "ice";
    int64_t removed = 0;
    // round(1.3 x 23) = 30, and 30 + round(5 x 0.01 x 30).
    EXPECT_EQ(victim->SetDamage(pet, nullptr, 23, removed, {}, false, false, "fire"), 31);
}

TEST_F(EnemyDamage, TheWholeChainOfAMissileHit) {
    JStat::AddAddedValue(StatType::damage_burning, 20);
    JStat::AddAddedValue(StatType::damage_to_normal, 10);
    JStat::AddAddedValue(StatType::damage_up_fire, 15);
    Hero->Cri = 100;
    Hero->SetCriDamage(200);
    const Ref<JEnemy> victim = MakeDummy(10'000);
    victim->Attr = "ice";
    victim->SetDef(25);
    victim->Buff->AddBuff(BuffType::burning, 5, 0);
    victim->Buff->AddBuff(BuffType::weakness, 5, 20);

    Touch(*victim, 100, "BuffCritical='burning' BuffCriticalMulti='2' CriDamageMulti='1.5' AddDamagaToNormal='5'",
          "Attr='fire' IsMainSkill='true' Buff='bleeding' BuffAliveTime='5'");

    // The launcher: 100 x 2 against the burning = 200.
    // Options of 200: burning 20% = 40, an ordinary enemy 10% + 5% = 20 + 10, a fire main skill 15% = 30: 300.
    // Weakness: 300 + round(300 x 20 x 0.01) = 360.
    // Critical: 200% x 0.01 x 1.5 against the burning, x 1 (`BuffCriDamageMulti`), = 3: round(3 x 360) = 1080.
    // Fire on ice 1.3, defence 25: round(1.3 x (100 / 125 x 1080)) = round(1123.2).
    EXPECT_EQ(victim->Hp(), 10'000 - 1123);
    EXPECT_EQ(victim->DamagedCount, 1);
    // 8% of the whole hit, truncated: 1123 x 8 x 0.01 = 89.84.
    EXPECT_EQ(victim->Buff->GetBuffValue(BuffType::bleeding), 89);
}

TEST_F(EnemyDamage, AlliesAndTheCloakedAreNotHitByTheHero) {
    const Ref<JEnemy> ally = MakeEnemy([](JEnemy& enemy) { enemy.IsSummoner = true, enemy.AliveTimer = 100; });
    const Ref<JEnemy> cloaked = MakeEnemy();
    cloaked->Cloaking(true);
    Touch(*ally, 50, "", "");
    EXPECT_EQ(ally->Hp(), TableHp);
    EXPECT_EQ(cloaked->Hp(), TableHp);
}

TEST_F(EnemyDamage, AFixedHitSkipsEverythingAndReportsWhatItRemoved) {
    Hero->Cri = 100;
    Skills::Instance->DeathAdder = 100;
    const Ref<JEnemy> victim = MakeEnemy();
    int64_t removed = 0;
    EXPECT_EQ(victim->SetDamage(Hero, nullptr, 70, removed, {}, true), 70);
    EXPECT_EQ(victim->SetDamage(Hero, nullptr, 70, removed, {}, true), 70);
    EXPECT_EQ(removed, 30);
    EXPECT_EQ(victim->DamagedCount, 0);
}

TEST_F(EnemyDamage, InstantDeathKillsEnemiesButOnlyHitsBossesAndShieldsHard) {
    Skills::Instance->DeathAdder = 100;
    Hero->SetCriDamage(200);
    const Ref<JEnemy> victim = MakeDummy();
    Strike(*victim, 1);
    EXPECT_EQ(victim->Hp(), 0);

    const Ref<JEnemy> boss = MakeDummy();
    boss->IsBoss = true;
    // The first hit's death becomes a critical hit, 10 x 200%; the second hit rolls no death without its own rate.
    EXPECT_EQ(Strike(*boss, 10), 20);
    EXPECT_EQ(Strike(*boss, 10), 10);

    const Ref<JEnemy> shielded = MakeDummy();
    shielded->IsElite = true;
    shielded->ShieldRate = 1;
    shielded->UpgradeToShield(true);
    Strike(*shielded, 1);
    EXPECT_EQ(shielded->Shield, 2000);
    EXPECT_EQ(shielded->Hp(), 1000);
}

TEST_F(EnemyDamage, ExecutionNeedsHpBelowTheThreshold) {
    JStat::AddAddedValue(StatType::covid, 30);
    const Ref<JEnemy> victim = MakeDummy(100);
    victim->SetHp(30);
    Strike(*victim, 1);
    EXPECT_EQ(victim->Hp(), 29);
    Strike(*victim, 1);
    EXPECT_EQ(victim->Hp(), 0);
}

TEST_F(EnemyDamage, AnAuraLowersDefenceOnlyWhileItIsThere) {
    const Ref<JEnemy> victim = MakeDummy();
    victim->SetDef(100);
    RunFrames(2);
    victim->AddOthers(StatType::add_area_debuff_def, 20, 7);
    victim->AddOthers(StatType::add_area_debuff_def, 75, 7);
    // The second entry of the same giver replaces the first: defence 100 x (1 - 0.75) = 25, and 100 x 100 / 125.
    EXPECT_EQ(Strike(*victim, 100), 80);
    victim->RemoveOthersWithId(7);
    EXPECT_EQ(Strike(*victim, 100), 50);
}

TEST_F(EnemyDamage, ACarefulBossFollowsItsHpAndAHardOneIsRaisedOnce) {
    const Ref<JEnemy> boss = MakeBoss();
    boss->BossSpecificity = BossSpecificityType::careful;
    boss->SetDef(100);
    RunFrames(2);
    // 100 + round(100 x min(0.5, 1 - HP share) + 1).
    for (const auto& [hp, def] : {std::pair{100, 101}, {75, 126}, {10, 151}}) {
        boss->SetHp(hp);
        EXPECT_EQ(boss->EffectiveDef(), def);
    }
    // And a hit reads it: at a tenth of its HP, round(100 / 251 x 251).
    boss->SetMaxHp(10'000);
    boss->SetHp(1'000);
    EXPECT_EQ(Strike(*boss, 251), 100);
    boss->BossSpecificity = BossSpecificityType::hard;
    boss->SetDef(100);
    RunFrames(3);
    EXPECT_EQ(boss->EffectiveDef(), 125);
}

TEST_F(EnemyDamage, HugeDamageOverTimeSaturates) {
    const Ref<JEnemy> victim = MakeDummy();
    victim->AddBuffFromMissile(BuffType::burning, 5, 0, 900'000'000'000);
    EXPECT_EQ(victim->Buff->GetBuffValue(BuffType::burning), INT_MAX);
}

} // namespace
