// Scales an enemy's table values to the battle that it stands in. The formulas are single precision and their brackets
// matter: another order rounds differently.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/util/OrvikMath.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "rules/modes/BossRules.h"

using Entity::GameConstant;

namespace {

constexpr int Hard = 2, Inferno = 3;
// A bar that is to show the new value at once.
constexpr float Instant = 0.01f;

float Pow(float base, int exponent) {
    return SinglePower(base, float(exponent));
}

// To a multiple of ten.
int64_t Tens(double value) {
    return TruncateToInt64(OrvikUtils::OrvikMath::IntRound(value, -1));
}

int64_t Capped32(int64_t value) {
    return TruncateToInt(double(value));
}

// Scaling also heals: current HP ends equal to the new maximum, whatever damage was taken before.
void SetFullHp(JEnemy& enemy, int64_t hp) {
    enemy.SetMaxHp(hp);
    enemy.SetHp(hp);
}

// Gives each attack that has a table power the formula's result for it.
template <class Formula>
void ScaleAttacks(JEnemy& enemy, Formula formula) {
    // The formula starts from the table power, so running it again replaces the result and does
    // not compound it. Attacks whose table power is 0 or less keep the power they have.
    // MissilePower must be at least as long as MissilePowerOrg.
    for (int i = 0; i < Count(enemy.MissilePowerOrg); ++i)
        if (enemy.MissilePowerOrg[i] > 0) At(enemy.MissilePower, i) = formula(enemy.MissilePowerOrg[i]);
}

int64_t WithStrongAffix(const JEnemy& enemy, int64_t power) {
    // For example, 110 grows to 137.5 and ends at 140 after the rounding to tens.
    return enemy.HasAffix(BossSpecificityType::strong) ? Tens(double(RoundToInt64(float(power) * 1.25f))) : power;
}

float SpeedStep(int diff, bool isBoss) {
    if (diff == Hard)
        return isBoss ? GameConstant::HardMode_MovingSpeedIncValue_Boss
                      : GameConstant::HardMode_MovingSpeedIncValue_Normal;
    if (diff == Inferno)
        return isBoss ? GameConstant::InfernoMode_MovingSpeedIncValue_Boss
                      : GameConstant::InfernoMode_MovingSpeedIncValue_Normal;
    return 0;
}

// The step is added before the quick factor, so the factor enlarges the step as well: speed 2 with
// a step of 0.5 becomes 2.5, then 3.75. It works on the current speed, so a second call would add
// to the first.
void RaiseSpeed(JEnemy& enemy, int diff) {
    enemy.Speed += SpeedStep(diff, enemy.IsBoss);
    if (diff != Inferno || !enemy.HasAffix(BossSpecificityType::quick)) return;
    enemy.Speed *= 1.5f;
    enemy.IdleTime *= 0.5f;
}

// How one value grows through the chapters: base ^ (chapter + head start), times a rate for each floor after the first.
struct Growth {
    float Base;
    int HeadStart;
    float PerFloor;

    // On floor 1 the floor factor is 1. With {1.25, 1, 1.15}, chapter 2 and floor 3 give 1.25^3 *
    // 1.15^2, about 2.583, so a value of 1000 becomes about 2583.
    float Apply(float value, int chapter, int floor) const {
        return Pow(PerFloor, floor - 1) * (Pow(Base, chapter + HeadStart) * value);
    }
};

struct ChapterCurves {
    Growth Hp, Power, Def;
};

// Each triple is base, head start and rate per floor, in the order HP, power, defence. Any
// difficulty other than Hard or Inferno takes the last row.
ChapterCurves CurvesOf(int diff) {
    if (diff == Hard) return {{1.3f, 9, 1.2f}, {1.4f, 11, 1.05f}, {1.05f, 10, 1.05f}};
    if (diff == Inferno) return {{1.4f, 13, 1.2f}, {1.4f, 17, 1.05f}, {1.2f, 2, 1.05f}};
    return {{1.25f, 1, 1.15f}, {1.32f, 1, 1.04f}, {1.05f, 1, 1.04f}};
}

void ChooseAffix(JEnemy& enemy) {
    // This is a reference into GameMgr: the first enemy to draw an affix stores it there, and
    // later ones take the same affix for as long as it stays set. A draw of none leaves the slot
    // open for the next enemy.
    BossSpecificityType& waveAffix = GameMgr::Instance->InfernoBossSpecificity;
    if (waveAffix == BossSpecificityType::none) waveAffix = enemy.GetInfernoBossUpgradeStat();
    enemy.BossSpecificity = waveAffix;
    if (waveAffix == BossSpecificityType::none) return;
    if (Skills::Instance) Skills::Instance->UpdateSpecialSkillAfterSubSkill();
    JLog::Simple("[Upgrade Stat] Hell Boss Affixes Type : {0}", waveAffix);
}

void ScaleForBossBattle(JEnemy& enemy) {
    if (CurrentBattle::Is(BossMode::world)) {
        // The level must be settled before UpgradeForBossBattle, which derives every stat from it.
        // In the other boss modes the enemy keeps the level it has.
        enemy.Level = Max(1, BossBattleData::Instance->WorldBossLevel);
        enemy.IsWorldBoss = enemy.IsBoss;
    }
    enemy.IsNoDrop = true;
    enemy.UpgradeForBossBattle(enemy.OrgHp);
}

void ApplyEliteAffix(JEnemy& enemy) {
    if (!enemy.HasAffix(BossSpecificityType::elite)) return;
    enemy.IsElite = true;
    // Runs after the mode's formula because it multiplies the scaled HP and power. The boss bar is
    // left alone here, as UpgradeStat shows the final numbers afterwards.
    enemy.UpgradeToElite(true, true);
}

void ShowScaledStats(JEnemy& enemy) {
    if (enemy.IsBoss) return enemy.ShowAsBoss(true);
    enemy.ShowHp(Instant);
    if (enemy.IsShield) enemy.ui->SetShield(enemy.Shield, enemy.MaxShield, Instant, false);
}

// The order of the tests decides for an id that is in more than one list: boss comes before
// nondie, and nondie before summon.
DodgeEnemyType DimensionRoleOf(const std::string& eid) {
    if (Contains(DodgeData::BossEnemyIds, eid)) return DodgeEnemyType::boss;
    if (Contains(DodgeData::NonDieEnemyIds, eid)) return DodgeEnemyType::nondie;
    return Contains(DodgeData::SummonEnemyIds, eid) ? DodgeEnemyType::summon : DodgeEnemyType::normal;
}

} // namespace

// The affix is chosen first because the formulas ask for it: strong raises attack power and quick
// raises speed. The mode flags are tested in order and the first that is set wins; with none set,
// the chapter curves apply.
void JEnemy::UpgradeStat(int chapter, int floor) {
    ChooseAffix(*this);
    MakeInfernoBossAuraEffect(BossSpecificity);

    const GameMgr& battle = *GameMgr::Instance;
    if (battle.IsInfiniteMode)
        UpgradeForInfinite(OrgHp);
    else if (battle.IsDodgeMode)
        UpgradeForDodge(OrgHp);
    else if (battle.IsAbyssMode)
        UpgradeForAbyss(OrgHp);
    else if (battle.IsBossMode)
        ScaleForBossBattle(*this);
    else
        UpgradeForNormal(OrgHp, chapter, floor);
    ApplyEliteAffix(*this);
    if (!IsTransformed) ShowScaledStats(*this);

    // This comes after the scaling, so the formulas above ran with the IsFury value from before.
    if (IsBoss && CurrentBattle::Is(BattleType::boss) && BossBattleData::Instance->IsWarningArea) {
        IsFury = true;
        Fury(false);
        if (UI_Game::Instance) UI_Game::Instance->SetBossFuryTimer(false, 0);
    }
}

// Takes the mode from its argument: 1 infinite, 2 abyss, 3 boss battle, anything else the chapter
// curves. Difficulty, chapter and floor matter only for the last. No affix is drawn, so the
// enemy's present BossSpecificity counts, and no bars are refreshed at the end.
void JEnemy::UpgradeStat_Test(int diff, int chapter, int floor, int mode) {
    MakeInfernoBossAuraEffect(BossSpecificity);
    switch (mode) {
    case 1: UpgradeForInfinite(OrgHp); break;
    case 2: UpgradeForAbyss(OrgHp); break;
    case 3:
        IsNoDrop = true;
        UpgradeForBossBattle(OrgHp);
        break;
    default: UpgradeForNormal(OrgHp, chapter, floor, diff);
    }
    ApplyEliteAffix(*this);
}

void JEnemy::UpgradeForNormal(int64_t baseHp, int chapter, int floor, int diff) {
    // A difficulty of -1 stands for the one being played.
    if (diff == -1) diff = JDungeonData::Instance->CurDiff;
    const ChapterCurves curves = CurvesOf(diff);

    // HP is rounded to hundreds: the 2583 from chapter 2, floor 3 becomes 25.83, then 26, then
    // 2600.
    SetFullHp(*this, RoundToInt64(curves.Hp.Apply(float(baseHp), chapter, floor) * 0.01) * 100);
    JLog::Simple(!IsTrap, "[Upgrade Stat] {0} hp {1}=>{2} (chapter:{3}, floor:{4} diff = {5})", Eid, baseHp, Hp(),
                 chapter, floor, diff);

    const auto scaled = [&](int64_t power) {
        // Power is rounded to tens. On the lowest curves, 100 at chapter 1, floor 1 gives 174.24,
        // then 17, then 170.
        return RoundToInt64(curves.Power.Apply(float(power), chapter, floor) * 0.1f) * 10;
    };
    ScaleAttacks(*this, [&](int64_t power) {
        const int64_t result = WithStrongAffix(*this, scaled(power));
        JLog::Simple(!IsTrap, "[Upgrade Stat] {0} power {1}=>{2} (chapter:{3}, floor:{4}, diff:{5})", Eid, power,
                     result, chapter, floor, diff);
        return result;
    });
    // The death missile follows the power curve but does not get the bonus of the strong affix.
    DeathMissilePower = scaled(MissilePowerOrgDeath);

    const float oldDef = Def();
    // Defence grows from its current value, not from OrgDef, so a second call would scale it
    // twice. It is rounded to an integer and then to tens: on the lowest curves at chapter 1,
    // floor 1, a defence of 40 gives 44.1, then 44, and ends at 40 again.
    SetDef(float(Tens(RoundToInt(curves.Def.Apply(oldDef, chapter, floor)))));
    JLog::Simple("[Upgrade Stat] {0} Def {1}=>{2} (floor:{3})", Eid, oldDef, Def(), floor);

    if (diff != Hard && diff != Inferno) return;
    RaiseSpeed(*this, diff);
    // The controller gets the boss step even when IsBoss is not set, and without the quick factor
    // that may be in Speed.
    if (Controller) Controller->UpgradeSpeed(SpeedStep(diff, true));
    // Movements already registered are given the new speed explicitly, with the quick factor
    // included.
    for (const auto& [key, behaviour] : Movements)
        behaviour->SetSpeed(Speed);
    if (diff == Inferno && IsBoss) {
        const std::string oldAttr = std::exchange(Attr, Tables::GetChapterInfo(chapter, diff)["attr"]);
        JLog::Simple("[Upgrade Stat] {0} Attr {1}=>{2} (diff:{3})", Eid, oldAttr, Attr, diff);
    }
}

void JEnemy::UpgradeForAbyss(int64_t baseHp) {
    // Beyond this stage attack power follows a flatter curve.
    constexpr int LastSteepStage = 210;
    const int stage = AbyssData::Instance->CurStage, depth = stage - 1;
    // Stage 1 has depth 0 and toughness 1, which leaves HP at four times the base. At stage 21
    // toughness is 2, so 100 base HP becomes 1.03^20 * 800, about 1444.9, and is rounded to 1440.
    const float toughness = 1 + 0.05f * depth;
    const TableRow info = Tables::GetAbyssStageInfo(stage);

    SetFullHp(*this, Tens(Pow(1.03f, depth) * float(baseHp) * (4 * toughness)));
    JLog::Simple(!IsTrap, "[Upgrade Stat] {0} hp {1}=>{2} (floor:{3})", Eid, baseHp, Hp(), stage);
    RaiseSpeed(*this, info.Int("diff"));

    const auto scaled = [&](int64_t power) {
        // Past the limit the exponent counts from stage 210 and the linear term is gone: stage 211
        // uses 1.04^1 on the power times 950000. The product is formed in 64-bit integers before
        // it becomes a float.
        if (stage > LastSteepStage) return Tens(Pow(1.04f, stage - LastSteepStage) * float(power * 950000));
        return Tens((0.3f * depth + 1) * 1.5f * (Pow(1.04f, depth) * float(power)));
    };
    ScaleAttacks(*this, [&](int64_t power) {
        const int64_t result = WithStrongAffix(*this, scaled(power));
        JLog::Simple(!IsTrap, "[Upgrade Stat] {0} power {1}=>{2} (floor:{3})", Eid, power, result, stage);
        return result;
    });
    DeathMissilePower = scaled(MissilePowerOrgDeath);
    // Narrowed to 32 bits on the steep curve only. On the flat one a table power of a few thousand
    // is already beyond that range.
    if (stage <= LastSteepStage) DeathMissilePower = Capped32(DeathMissilePower);

    const float oldDef = Def();
    SetDef(float(Capped32(Tens(toughness * 1.5f * (Pow(1.02f, depth) * oldDef)))));
    JLog::Simple("[Upgrade Stat] {0} Def {1}=>{2} (floor:{3})", Eid, oldDef, Def(), stage);

    if (!IsBoss) return;
    const std::string oldAttr = std::exchange(Attr, info["attr"]);
    JLog::Simple("[Upgrade Stat] {0} Attr {1}=>{2} (floor:{3})", Eid, oldAttr, Attr, stage);
}

void JEnemy::UpgradeForInfinite(int64_t baseHp) {
    // From this wave on HP stops growing and defence takes over.
    constexpr int Plateau = 100;
    constexpr float PlateauHpFactor = 74573.484f;
    const InfiniteData& tower = *InfiniteData::Instance;
    // Outside the infinite mode, which UpgradeStat_Test allows, the wave is taken from DodgeData.
    const int wave = GameMgr::Instance->IsInfiniteMode ? tower.Wave : DodgeData::Instance->Wave;

    // The plateau factor is about 1.12^99, the value the curve would have at wave 100, so HP does
    // not jump there. Attack power keeps growing by 8% a wave.
    const float hpGrowth = wave < Plateau ? Pow(1.12f, wave - 1) : PlateauHpFactor;
    SetFullHp(*this, RoundToInt(float(baseHp) * (tower.IsArcadeMode ? 1.5f : 3.75f) * hpGrowth));

    const auto scaled = [&](int64_t power) {
        // The arcade board multiplies in integers.
        const float base = tower.IsArcadeMode ? float(power * 3) : float(power) * 7.5f;
        return RoundToInt64(Pow(1.08f, wave - 1) * base);
    };
    ScaleAttacks(*this, scaled);
    DeathMissilePower = scaled(MissilePowerOrgDeath);

    // The division is done in integers: wave 5 adds 30 / 20 = 1 and wave 10 adds 110 / 20 = 5.
    // From wave 100 on, 600 is added to the defence first and the sum is then multiplied by 1.13
    // for each wave after 99.
    SetDef(float(RoundToInt(wave < Plateau ? Def() + float(wave * (wave + 1) / 20)
                                           : Pow(1.13f, wave - (Plateau - 1)) * (Def() + 600))));
    if (tower.IsArcadeMode && IsBoss) Attr = tower.Attr;
}

void JEnemy::UpgradeForDodge(int64_t baseHp) {
    constexpr int HeadStarts[] = {-1, 75, 150, 225, 300};
    const DodgeData& dimension = *DodgeData::Instance;
    // CurDiff is the index into the table, and a difficulty outside it does not scale. In the
    // first entry a RegenCount of 1 gives level 0, where all factors are 1; in the third it gives
    // 151.
    const bool scales = IsIndexOf(HeadStarts, int(dimension.CurDiff));
    const int level = scales ? dimension.RegenCount + HeadStarts[int(dimension.CurDiff)] : 0;
    const Ref<JGamePlay> tuning = JGamePlay::Instance;
    IncSpeedTimer = DodgeData::IncSpeedForEnemyPeriod;
    IncSpeedCnt = 1;

    // Without scaling the current power is kept, but the tuning factor still applies to it.
    const auto scaled = [&](int64_t tablePower, int64_t current) {
        const int64_t power =
            scales ? RoundToInt64((level * 0.3f + 1) * (Pow(1.02f, level) * float(tablePower))) : current;
        return tuning ? RoundToInt64(tuning->MultiEnemyATK * float(power)) : power;
    };
    for (int i = 0; i < Count(MissilePowerOrg); ++i)
        if (MissilePowerOrg[i] > 0) MissilePower[i] = scaled(MissilePowerOrg[i], MissilePower[i]);
    DeathMissilePower = scaled(MissilePowerOrgDeath, DeathMissilePower);

    DodgeEnemyType = DimensionRoleOf(Eid);
    // A nondie enemy has its powers set by now but keeps its HP and defence.
    if (DodgeEnemyType == DodgeEnemyType::nondie) return;
    // Fed with the table HP and defence, so repeated calls do not compound. At level 20 the factor
    // is 2 * 1.01^20, about 2.44.
    const auto toughened = [&](float value) { return RoundToInt((level * 0.05f + 1) * (Pow(1.01f, level) * value)); };
    SetFullHp(*this, scales ? toughened(float(baseHp)) : MaxHp());
    const int defence = scales ? toughened(OrgDef) : 0;
    SetDef(float(tuning ? RoundToInt(tuning->MultiEnemyDEF * float(defence)) : defence));
}

// All stats are derived from table values and Level, so this can run again after a change of
// level. Level 1 is the start of the curves, where the exponents are 0.
void JEnemy::UpgradeForBossBattle(int64_t baseHp) {
    // From this level on the death missile follows a flatter curve.
    constexpr int FlatDeathPowerLevel = 115;
    const float growth = Pow(1.2f, Level - 1);
    SetFullHp(*this, BossRules::Health(baseHp, Level));
    UpgradePowerForBossBattle(Level);
    // Fury counts only on this steeper curve. At level 1 a table power of 10 gives 300, or 450 in
    // fury.
    if (Level < FlatDeathPowerLevel)
        DeathMissilePower = RoundToInt64((IsFury ? 1.5f : 1) * (growth * float(MissilePowerOrgDeath * 30) * 0.1f)) * 10;
    else
        DeathMissilePower = Tens(RoundToInt(Pow(1.08f, Level - 1) * (float(MissilePowerOrgDeath) * 7.5f)));
    // Rounded to tens: at level 1 an OrgDef of 12 gives 36, then 3.6, then 4, then 40.
    SetDef(float(int64_t(10) * RoundToInt(Pow(1.05f, Level - 1) * (OrgDef * 3) * 0.1f)));

    // At level 1 no bar is touched. At higher levels the new maximum goes to whichever bar the
    // enemy uses, its own or the boss gauge.
    if (Level == 1) {
        if (Controller) Controller->UpgradeSpeedForLevel(-1, true);
    } else if (!UsesBossGauge()) {
        ShowHp(Instant);
    } else if (UI_Game::Instance) {
        UI_Game::Instance->SetBossMaxHp(MaxHp());
    }
    if (IsBoss && CurrentBattle::Is(BossMode::world)) Attr = BossBattleData::Instance->GetWorldBossAttr();
}

void JEnemy::UpgradePowerForBossBattle(int num) {
    ScaleAttacks(*this, [&](int64_t power) {
        // At num 2 a table power of 10 gives 360, or 450 in fury. The fury factor here is 1.25,
        // not the 1.5 of the death missile.
        const int64_t full = RoundToInt64(Pow(1.2f, num - 1) * float(power * 30) * 0.1f * (IsFury ? 1.25f : 1)) * 10;
        // A bleeding or curse gives its share back when it ends, so it must be taken from the new power too.
        return Buff ? Buff->Weakened(full) : full;
    });
}

// Multiplies current values, so every call compounds: 1000 HP becomes 1500, then 2250. The part
// after the test of first, with rewards, speed and effect, is meant for one call per enemy;
// skipUpdateUI matters only to a boss.
void JEnemy::UpgradeToElite(bool skipUpdateUI, bool first) {
    const int64_t oldMaxHp = MaxHp();
    SetFullHp(*this, RoundToInt64(double(oldMaxHp) * 1.5));
    for (int64_t& power : MissilePower)
        power = FloorToInt64(float(power) * 1.25f);

    if (!IsBoss)
        ShowHp(Instant);
    else if (!skipUpdateUI && UI_Game::Instance)
        UI_Game::Instance->IncBossMaxHp(MaxHp() - oldMaxHp);
    if (!first) return;

    SetAdderExp(AdderExp() * 2);
    AdderGold *= 2;
    IdleTime *= 0.5f;
    AttackIdleTime *= 0.5f;
    Speed *= 1.3f;
    // The controller is told whether this enemy is the first of the real bosses.
    if (Controller && CurrentBattle::Is(BossMode::double_mode))
        Controller->UpgradeDoubleBoss(Eid == At(BossBattleData::Instance->RealBossIds, 0));
    if (!IsTrap) EliteEffect = GameEffect::Instance->MakeEliteEffect(Figure());
}
