#include "game/battle/entities/CharacterTest.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/modes/AbyssData.h"
#include "game/battle/modes/BossBattleData.h"
#include "game/battle/modes/DodgeData.h"
#include "game/battle/modes/InfiniteData.h"
#include "game/battle/modes/JDungeonData.h"
#include "game/framework/data/Tables.h"

namespace {

using Entity::BuffType;

// HP, the first attack's power and defence.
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
        {1, 1, 1, {200, 20, 10}}, {1, 3, 5, {400, 40, 10}}, {2, 1, 1, {1400, 570, 20}}, {3, 2, 3, {22400, 6590, 20}}};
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
    EXPECT_EQ(strong->MissilePower[0], 8240);
    EXPECT_EQ(strong->Attr, Tables::GetChapterInfo(2, 3)["attr"]);

    Battle->InfernoBossSpecificity = BossSpecificityType::quick;
    const Ref<JEnemy> quick = MakeBoss();
    quick->Speed = 2;
    quick->UpgradeStat(2, 3);
    EXPECT_EQ(quick->Speed, 9);
    EXPECT_EQ(quick->IdleTime, 0.5f);
}

TEST_F(EnemyScaling, Abyss) {
    Play(BattleType::abyss);
    AbyssData::Instance->CurStage = 11;
    EXPECT_EQ(Scaled(), Stats(810, 90, 30));
    AbyssData::Instance->CurStage = 211;
    EXPECT_EQ(std::get<1>(Scaled()), 9'880'000);
}

TEST_F(EnemyScaling, InfiniteTower) {
    Play(BattleType::infinite);
    InfiniteData& tower = *InfiniteData::Instance;
    tower.Wave = 10;
    tower.IsArcadeMode = true;
    EXPECT_EQ(Scaled(), Stats(416, 60, 15));
    tower.IsArcadeMode = false;
    EXPECT_EQ(Scaled(), Stats(1040, 150, 15));

    tower.Wave = 100;
    const auto [hp, power, def] = Scaled();
    EXPECT_EQ(def, 689);
    tower.Wave = 150;
    const auto [laterHp, laterPower, laterDef] = Scaled();
    EXPECT_EQ(laterHp, hp);
    EXPECT_GT(laterPower, power);
    EXPECT_GT(laterDef, def);
}

TEST_F(EnemyScaling, Dimension) {
    Play(BattleType::dodge);
    DodgeData::Instance->CurDiff = DodgeDiff::difficulty;
    DodgeData::Instance->RegenCount = 5;
    EXPECT_EQ(Scaled(), Stats(1108, 1219, 111));

    const Ref<JEnemy> undying = MakeEnemy();
    undying->Eid = DodgeData::NonDieEnemyIds[0];
    undying->UpgradeStat(1, 1);
    EXPECT_EQ(StatsOf(*undying), Stats(TableHp, 1219, TableDef));
    EXPECT_EQ(Strike(*undying, 50), 0);
}

TEST_F(EnemyScaling, ADefeatedBossLevelsUpWhileTimeRemains) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::miracle);
    EXPECT_EQ(StatsOf(*boss), Stats(1500, 300, 30));
    Strike(*boss, 1'000'000);
    Strike(*boss, 1'000'000);
    EXPECT_EQ(boss->Level, 3);
    EXPECT_EQ(StatsOf(*boss), Stats(2200, 430, 30));
    EXPECT_EQ(Battle->KilledBosses.size(), 2u);

    Battle->TimeAttackRemainTime = 0;
    Strike(*boss, 1'000'000);
    EXPECT_FALSE(boss->IsAlive());
}

TEST_F(EnemyScaling, AnEliteBossIsEliteOnceAtEachLevelAndAlternatesFury) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::elite);
    EXPECT_EQ(StatsOf(*boss), Stats(2250, 375, 30));
    Strike(*boss, 1'000'000);
    EXPECT_EQ(StatsOf(*boss), Stats(2700, 450, 30));

    Battle->State.ChangeStateForced(GameState::start);
    RunSeconds(20.5f);
    EXPECT_TRUE(boss->IsFury);
    RunSeconds(20);
    EXPECT_FALSE(boss->IsFury);
    EXPECT_EQ(boss->MissilePower[0], 360);
}

TEST_F(EnemyScaling, ALevelUpWhileBleedingEndsAtTheTruePower) {
    const Ref<JEnemy> boss = StartBossBattle(BossMode::miracle);
    boss->Buff->AddBuff(BuffType::bleeding, 5, 0);
    Strike(*boss, 1'000'000);
    EXPECT_EQ(boss->MissilePower[0], 270);
    RunSeconds(6);
    EXPECT_EQ(boss->MissilePower[0], 360);
}

} // namespace
