#include "game/battle/effects/EffectPool.h"
#include "game/battle/entities/CharacterTest.h"
#include "game/battle/flow/GameMgr.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"

namespace {

using Entity::BuffType;

// HP, the first attack's power and defence. Every enemy here has table HP 100, power 10 and defence 10; round() takes
// ties to even and tens() rounds to a multiple of ten.
using Stats = std::tuple<int64_t, int64_t, float>;

class EnemyScaling : public CharacterTest {
protected:
    static Stats StatsOf(const JEnemy& enemy) { return {enemy.Hp(), enemy.MissilePower[0], enemy.Def()}; }

    Stats Scaled(int chapter = 1, int floor = 1) {
        const Ref<JEnemy> enemy = MakeEnemy();
        enemy->UpgradeStat(chapter, floor);
        EXPECT_EQ(enemy->Hp(), enemy->MaxHp());
        EXPECT_EQ(enemy->MissilePower[1], 0);
        return StatsOf(*enemy);
    }

    Ref<JEnemy> StartBossBattle(BossMode mode) {
        Play(mode);
        Battle->TimeAttackRemainTime = 100;
        const Ref<JEnemy> boss = MakeBoss();
        boss->Eid = Tables::Get("boss_reward").At(0).Key();
        boss->UpgradeStat(1, 1);
        return boss;
    }
};

TEST_F(EnemyScaling, Chapters) {
    const struct {
        int Diff, Chapter, Floor;
        Stats Expected;
    } cases[] = {
        // HP round(1.25^2 x 100 x 0.01) x 100 = round(1.5625) x 100; power round(1.32^2 x 10 x 0.1) x 10 =
        // round(1.7424) x 10; defence tens(round(1.05^2 x 10)) = tens(11).
        {1, 1, 1, {200, 20, 10}},
        // HP 1.25^4 x 100 x 1.15^4 = 427.0 -> 400; power 1.04^4 x 1.32^4 x 10 = 35.5 -> 40;
        // defence 1.04^4 x 1.05^4 x 10 = 14.2 -> tens(14).
        {1, 3, 5, {400, 40, 10}},
        // Hard: HP 1.3^10 x 100 = 1378.6 -> 1400; power 1.4^12 x 10 x 0.1 = 56.7 -> 570; defence 1.05^11 x 10 = 17.1
        // -> tens(17).
        {2, 1, 1, {1400, 570, 20}},
        // Inferno: HP 1.4^15 x 100 x 1.2^2 = 22401.8 -> 22400; power 1.05^2 x 1.4^19 x 10 = 6588.9 -> 659 x 10;
        // defence 1.05^2 x 1.2^4 x 10 = 22.9 -> tens(23).
        {3, 2, 3, {22400, 6590, 20}}};
    for (const auto& [diff, chapter, floor, expected] : cases) {
        JDungeonData::Instance->CurDiff = diff;
        EXPECT_EQ(Scaled(chapter, floor), expected) << "difficulty " << diff << ", chapter " << chapter;
    }
}

TEST_F(EnemyScaling, AnInfernoBossTakesTheWavesAffixAndTheChaptersElement) {
    JDungeonData::Instance->CurDiff = 3;
    Battle->InfernoBossSpecificity = BossSpecificityType::strong;
    const Ref<JEnemy> strong = MakeBoss();
    strong->UpgradeStat(2, 3);
    // The inferno power of chapter 2, floor 3, 6590, then tens(round(6590 x 1.25)) = tens(8238).
    EXPECT_EQ(strong->MissilePower[0], 8240);
    EXPECT_EQ(strong->Attr, Tables::GetChapterInfo(2, 3)["attr"]);

    Battle->InfernoBossSpecificity = BossSpecificityType::quick;
    const Ref<JEnemy> quick = MakeBoss();
    quick->Speed = 2;
    quick->UpgradeStat(2, 3);
    // (2 + 4 for an inferno boss) x 1.5.
    EXPECT_EQ(quick->Speed, 9);
    EXPECT_EQ(quick->IdleTime, 0.5f);
}

TEST_F(EnemyScaling, Abyss) {
    Play(BattleType::abyss);
    // Stage 11: p = 10, c = 1.5, g = (0.3 x 10 + 1) x 1.5 = 6. HP tens(1.03^10 x 100 x 4c) = tens(806.4); power
    // tens(g x 1.04^10 x 10) = tens(88.8); defence tens(1.5c x 1.02^10 x 10) = tens(27.4).
    AbyssData::Instance->CurStage = 11;
    EXPECT_EQ(Scaled(), Stats(810, 90, 30));
    // From stage 211 the power is tens(1.04^(S - 210) x 10 x 950000).
    AbyssData::Instance->CurStage = 211;
    EXPECT_EQ(std::get<1>(Scaled()), 9'880'000);
}

// The powers are single precision, rounded once from the double power: 1.03^226 is 796.544556 (796.544495 when the
// power itself is taken in single precision), and 1.04^200 is 2550.73096 (not 2550.7312).
TEST_F(EnemyScaling, TheAbyssTakesItsPowersRoundedOnceToSinglePrecision) {
    Play(BattleType::abyss);
    const struct {
        int Stage;
        int64_t Hp, Power, ExpectedHp, ExpectedPower;
    } cases[] = {// HP tens(1.03^226 x 440 x 4 x 12.3) and not 17,243,590; power tens(1.04^17 x 10 x 950000).
                 {227, 440, 10, 17'243'600, 18'505'040},
                 // HP tens(1.03^200 x 100 x 4 x 11); power tens(91.5 x (1.04^200 x 29)) and not 6,768,370.
                 {201, 100, 29, 1'625'160, 6'768'360}};
    for (const auto& [stage, hp, power, expectedHp, expectedPower] : cases) {
        AbyssData::Instance->CurStage = stage;
        const Ref<JEnemy> enemy = MakeEnemy();
        enemy->OrgHp = hp;
        enemy->MissilePowerOrg[0] = power;
        enemy->UpgradeStat(1, 1);
        EXPECT_EQ(enemy->Hp(), expectedHp) << "stage " << stage;
        EXPECT_EQ(enemy->MissilePower[0], expectedPower) << "stage " << stage;
    }
}

TEST_F(EnemyScaling, InfiniteTower) {
    Play(BattleType::infinite);
    InfiniteData& tower = *InfiniteData::Instance;
    // Wave 10: 1.12^9 = 2.7731 and 1.08^9 = 1.9990; defence 10 + 10 x 11 / 20 = 15 in integers.
    tower.Wave = 10;
    tower.IsArcadeMode = true;
    // HP round(100 x 1.5 x 2.7731) = round(415.96); power round(1.9990 x 10 x 3) = round(59.97).
    EXPECT_EQ(Scaled(), Stats(416, 60, 15));
    tower.IsArcadeMode = false;
    // HP round(100 x 3.75 x 2.7731) = round(1039.9); power round(1.9990 x 75) = round(149.93).
    EXPECT_EQ(Scaled(), Stats(1040, 150, 15));

    // Wave 100: HP round(100 x 3.75 x 74573.484) = 27965056 in single precision; power round(1.08^99 x 75) =
    // round(2036.82 x 75); defence round(1.13 x (10 + 600)) = round(689.3).
    tower.Wave = 100;
    const auto [hp, power, def] = Scaled();
    EXPECT_EQ(Stats(hp, power, def), Stats(27'965'056, 152'762, 689));
    tower.Wave = 150;
    const auto [laterHp, laterPower, laterDef] = Scaled();
    EXPECT_EQ(laterHp, hp);
    EXPECT_GT(laterPower, power);
    // round(1.13^51 x 610) = round(310692.2).
    EXPECT_EQ(laterDef, 310'692);
}

TEST_F(EnemyScaling, Dimension) {
    Play(BattleType::dodge);
    DodgeData::Instance->CurDiff = DodgeDiff::difficulty;
    DodgeData::Instance->RegenCount = 5;
    // The second difficulty adds 75 levels: k = 80. HP round(1.01^80 x 100 x (80 x 0.05 + 1)) = round(2.2167 x 500);
    // power round((80 x 0.3 + 1) x 1.02^80 x 10) = round(25 x 48.754); defence round(5 x 1.01^80 x 10).
    EXPECT_EQ(Scaled(), Stats(1108, 1219, 111));

    const Ref<JEnemy> undying = MakeEnemy();
    undying->Eid = DodgeData::NonDieEnemyIds[0];
    undying->UpgradeStat(1, 1);
    EXPECT_EQ(StatsOf(*undying), Stats(TableHp, 1219, TableDef));
    EXPECT_EQ(Strike(*undying, 50), 0);
}

TEST_F(EnemyScaling, ADefeatedBossLevelsUpWhileTimeRemains) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::miracle);
    // Level 1: HP round(100 x 15 x 0.01) x 100; power round(10 x 30 x 0.1) x 10; defence tens(10 x round(30 x 0.1)).
    EXPECT_EQ(StatsOf(*boss), Stats(1500, 300, 30));
    Strike(*boss, 1'000'000);
    Strike(*boss, 1'000'000);
    EXPECT_EQ(boss->Level, 3);
    // Level 3, 1.2^2 = 1.44: HP round(21.6) x 100; power round(43.2) x 10; defence 10 x round(1.05^2 x 3).
    EXPECT_EQ(StatsOf(*boss), Stats(2200, 430, 30));
    EXPECT_EQ(Battle->KilledBosses.size(), 2u);

    Battle->TimeAttackRemainTime = 0;
    Strike(*boss, 1'000'000);
    EXPECT_FALSE(boss->IsAlive());
}

TEST_F(EnemyScaling, AnEliteBossIsEliteOnceAtEachLevelAndAlternatesFury) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::elite);
    // Level 1 and elite: 1500 x 1.5 and floor(300 x 1.25).
    EXPECT_EQ(StatsOf(*boss), Stats(2250, 375, 30));
    Strike(*boss, 1'000'000);
    // Level 2: round(18) x 100 x 1.5 and round(36) x 10 x 1.25.
    EXPECT_EQ(StatsOf(*boss), Stats(2700, 450, 30));

    Battle->State.ChangeStateForced(GameState::start);
    RunSeconds(20.5f);
    EXPECT_TRUE(boss->IsFury);
    RunSeconds(20);
    EXPECT_FALSE(boss->IsFury);
    // The calm power of level 2 again, round(36) x 10, without the elite's share.
    EXPECT_EQ(boss->MissilePower[0], 360);
}

TEST_F(EnemyScaling, FuryStepsUpEveryTenLevelsToItsFifthStep) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::miracle);
    for (const auto [level, step] : {std::pair{1, 0}, {10, 0}, {11, 1}, {40, 3}, {41, 4}, {120, 4}, {21, 2}}) {
        boss->Level = level;
        boss->Fury(true);
        EXPECT_EQ(boss->CurFuryStep, step) << level;
        EXPECT_TRUE(boss->BossFuryEffectObject[step]->instance->IsActiveSelf()) << level;
    }
    boss->UnFury();
    EXPECT_FALSE(boss->BossFuryEffectObject[2]->instance->IsActiveSelf());
}

TEST_F(EnemyScaling, ALevelUpWhileBleedingEndsAtTheTruePower) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::miracle);
    boss->Buff->AddBuff(BuffType::bleeding, 5, 0);
    Strike(*boss, 1'000'000);
    // Level 2's 360, still x 0.75 for the bleeding.
    EXPECT_EQ(boss->MissilePower[0], 270);
    RunSeconds(6);
    EXPECT_EQ(boss->MissilePower[0], 360);
}

TEST_F(EnemyScaling, TheDeathMissileOfABossBattle) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::miracle);
    boss->MissilePowerOrgDeath = 10;
    boss->IsFury = true;
    boss->UpgradeForBossBattle(boss->OrgHp);
    // Level 1 in fury: round(1.5 x (1 x 10 x 30 x 0.1)) x 10.
    EXPECT_EQ(boss->DeathMissilePower, 450);

    boss->Level = 115;
    boss->UpgradeForBossBattle(boss->OrgHp);
    // From level 115 without the fury factor: tens(round(1.08^114 x 10 x 7.5)) = tens(round(6461.15 x 75)) =
    // tens(484587); defence 10 x round(1.05^114 x 30 x 0.1) = 10 x round(781.0).
    EXPECT_EQ(boss->DeathMissilePower, 484'590);
    EXPECT_EQ(boss->Def(), 7810);
}

} // namespace
