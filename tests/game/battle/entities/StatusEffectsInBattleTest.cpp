// Every status effect, given in the real battle scene to an enemy, a boss or the hero, and followed frame by frame: its
// ticks and their amounts, what it takes from its carrier while it runs, how long it lasts, whether it stacks, and that
// its end gives everything back.
#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/buffs/DebuffIndicator.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/UI_IconDebuff.h"
#include "game/battle/skills/Skills.h"
#include "game/player/stats/JStat.h"
#include "game/ui/widgets/UI_Gauge.h"

#include <climits>

namespace {

using Common::StatType;
using Entity::BuffType;
using Entity::GameConstant;

enum class Carrier { enemy, boss, hero };

constexpr int64_t DummyHp = 1'000'000, DummyPower = 1000;
constexpr float Frame = 1.f / 60;

struct EffectCase {
    const char* Name;
    BuffType Type;
    Carrier On;
    float Time;
    int Value = 0;
    // Given this many times at once.
    int Given = 1;
    // When not 0, given as by a hit of that much damage, which decides the value.
    int64_t FromHit = 0;

    // What runs afterwards: the type itself unless it has turned into another, and how many records of it.
    BuffType Runs = BuffType::none;
    int Records = 1;
    // Until it is removed, counted from the end of its time.
    float Grace = 0;
    float Cooldown = 0;

    // Ticks that hurt, every `Period` seconds; each takes `PerTick`, or that share of the carrier's maximum HP.
    int Ticks = 0;
    float Period = 0;
    int64_t PerTick = 0;
    float PerTickOfMaxHp = 0;

    // While it runs: the share of speed and of attack left, the attack speed lost, the critical chance and multiplier
    // gained, and the particles shown.
    float Speed = 1, Attack = 1, AttackSpeedLoss = 0, Cri = 0, CriMulti = 0;
    Ref<ParticleSystem> Buffs::* Shows = nullptr;
    bool Stuns = false;
};

void PrintTo(const EffectCase& effect, std::ostream* out) {
    *out << effect.Name;
}

constexpr float DotGrace = Entity::Buff::OVERLOOKING_TIME;

// clang-format off: a case a few lines, as a table reads
const EffectCase Cases[] = {
    {.Name = "BurningTicksEverySecond", .Type = BuffType::burning, .On = Carrier::enemy, .Time = 5, .Value = 10,
     .Grace = DotGrace, .Ticks = 5, .Period = 1, .PerTick = 10, .Shows = &Buffs::BurningEffect},
    {.Name = "BurningFromAHugeHitTicksAtTheLargest32BitValue", .Type = BuffType::burning, .On = Carrier::enemy,
     .Time = 5, .FromHit = 100'000'000'000, .Grace = DotGrace, .Ticks = 5, .Period = 1, .PerTick = INT_MAX,
     .Shows = &Buffs::BurningEffect},
    {.Name = "BurningOnTheHero", .Type = BuffType::burning, .On = Carrier::hero, .Time = 5, .Value = 3,
     .Grace = DotGrace, .Ticks = 5, .Period = 1, .PerTick = 3, .Shows = &Buffs::BurningEffect},
    {.Name = "PoisonTakesAFifthOfAnEnemy", .Type = BuffType::poisoning, .On = Carrier::enemy, .Time = 15,
     .Grace = DotGrace, .Ticks = 5, .Period = 3, .PerTickOfMaxHp = 0.05f, .Shows = &Buffs::PoisonEffect},
    {.Name = "PoisonTakesAHundredthOfABoss", .Type = BuffType::poisoning, .On = Carrier::boss, .Time = 15,
     .Grace = DotGrace, .Ticks = 5, .Period = 3, .PerTickOfMaxHp = 0.01f, .Shows = &Buffs::PoisonEffect},
    {.Name = "PoisonOnTheHero", .Type = BuffType::poisoning, .On = Carrier::hero, .Time = 6, .Grace = DotGrace,
     .Ticks = 2, .Period = 3, .PerTickOfMaxHp = 0.05f, .Shows = &Buffs::PoisonEffect},
    {.Name = "BleedingWeakensAnEnemysAttack", .Type = BuffType::bleeding, .On = Carrier::enemy, .Time = 5,
     .FromHit = 1000, .Grace = DotGrace, .Ticks = 5, .Period = 1, .PerTick = 80,
     .Attack = GameConstant::AttackOnBleeding, .Shows = &Buffs::BleedingEffect},
    {.Name = "BleedingWeakensTheHerosAttack", .Type = BuffType::bleeding, .On = Carrier::hero, .Time = 5, .Value = 2,
     .Grace = DotGrace, .Ticks = 5, .Period = 1, .PerTick = 2, .Attack = GameConstant::AttackOnBleeding,
     .Shows = &Buffs::BleedingEffect},
    {.Name = "LighteningSlowsMovesAndShots", .Type = BuffType::lightening, .On = Carrier::enemy, .Time = 3,
     .Value = 7, .Grace = DotGrace, .Ticks = 3, .Period = 1, .PerTick = 7,
     .Speed = GameConstant::MovingSpeedOnLightening / 100.f, .AttackSpeedLoss = GameConstant::AttackSpeedOnLightening,
     .Shows = &Buffs::LighteningEffect},
    {.Name = "ACurseStrikesOnceAtItsEnd", .Type = BuffType::curse, .On = Carrier::enemy, .Time = 5, .FromHit = 1000,
     .Ticks = 1, .Period = 5, .PerTick = 600, .Speed = GameConstant::MovingSpeedOnCurse / 100.f,
     .Attack = GameConstant::AttackOnCurse, .AttackSpeedLoss = GameConstant::AttackSpeedOnCurse,
     .Shows = &Buffs::CurseEffect},
    {.Name = "ACurseOnABossShowsOnItsGauge", .Type = BuffType::curse, .On = Carrier::boss, .Time = 5, .Value = 50,
     .Ticks = 1, .Period = 5, .PerTick = 50, .Speed = GameConstant::MovingSpeedOnCurse / 100.f,
     .Attack = GameConstant::AttackOnCurse, .AttackSpeedLoss = GameConstant::AttackSpeedOnCurse,
     .Shows = &Buffs::CurseEffect},
    {.Name = "ACurseOnTheHero", .Type = BuffType::curse, .On = Carrier::hero, .Time = 5, .Value = 4, .Ticks = 1,
     .Period = 5, .PerTick = 4, .Speed = GameConstant::MovingSpeedOnCurse / 100.f,
     .Attack = GameConstant::AttackOnCurse, .AttackSpeedLoss = GameConstant::AttackSpeedOnCurse,
     .Shows = &Buffs::CurseEffect},
    {.Name = "AStunHoldsAnEnemyAndCoolsDown", .Type = BuffType::stun, .On = Carrier::enemy, .Time = 2,
     .Cooldown = GameConstant::CoolTimeStun, .Shows = &Buffs::StunEffect, .Stuns = true},
    {.Name = "AStunHoldsTheHero", .Type = BuffType::stun, .On = Carrier::hero, .Time = 2,
     .Cooldown = GameConstant::CoolTimeStun, .Shows = &Buffs::StunEffect, .Stuns = true},
    {.Name = "ASlow", .Type = BuffType::slow, .On = Carrier::enemy, .Time = 4,
     .Speed = GameConstant::MovingSpeedOnSlowing, .Shows = &Buffs::SlowEffect},
    {.Name = "ASlowOnTheHero", .Type = BuffType::slow, .On = Carrier::hero, .Time = 5,
     .Speed = GameConstant::MovingSpeedOnSlowing, .Shows = &Buffs::SlowEffect},
    {.Name = "TwoAddableSlowsCountButDoNotDeepen", .Type = BuffType::slow_addable, .On = Carrier::enemy, .Time = 4,
     .Given = 2, .Speed = GameConstant::MovingSpeedOnSlowing, .Shows = &Buffs::SlowEffect},
    {.Name = "ThreeAddableSlowsFreezeForFiveSeconds", .Type = BuffType::slow_addable, .On = Carrier::enemy,
     .Time = 60, .Given = 3, .Runs = BuffType::slow_strong, .Cooldown = GameConstant::CoolTimeSlowStrong,
     .Speed = GameConstant::MovingSpeedOnStrongSlowing, .Shows = &Buffs::StrongSlowEffect},
    {.Name = "AFreeze", .Type = BuffType::slow_strong, .On = Carrier::boss, .Time = 3,
     .Cooldown = GameConstant::CoolTimeSlowStrong, .Speed = GameConstant::MovingSpeedOnStrongSlowing,
     .Shows = &Buffs::StrongSlowEffect},
    {.Name = "WeaknessStacksToItsLimit", .Type = BuffType::weakness, .On = Carrier::enemy, .Time = 3, .Value = 20,
     .Given = 12, .Records = GameConstant::MaxWeaknessOverlapCount},
    {.Name = "CriticalChanceUp", .Type = BuffType::cri_up, .On = Carrier::hero, .Time = 4, .Value = 15, .Cri = 15,
     .Shows = &Buffs::CounterEffect},
    {.Name = "CriticalMultiplierUp", .Type = BuffType::cri_multi, .On = Carrier::hero, .Time = 3, .Value = 40,
     .CriMulti = 0.4f, .Shows = &Buffs::CounterEffect},
    {.Name = "AnAuraKindDoesNothing", .Type = BuffType::area_atk_up, .On = Carrier::enemy, .Time = 3, .Value = 50},
    {.Name = "AnotherOnTheHeroDoesNothing", .Type = BuffType::area_def_down, .On = Carrier::hero, .Time = 3,
     .Value = 50},
};
// clang-format on

struct Readings {
    float Speed, FireRate, Attack, Cri, CriMulti;
};

class StatusEffectsInBattle : public BattleTest, public testing::WithParamInterface<EffectCase> {
protected:
    const EffectCase& Case = GetParam();
    Ref<JEnemy> Dummy;

    JEnemy& CarrierOf() { return Case.On == Carrier::hero ? static_cast<JEnemy&>(Hero()) : *Dummy; }
    BuffType Running() const { return Case.Runs == BuffType::none ? Case.Type : Case.Runs; }

    // A slime that stands still, far from the hero, so that only the effect hurts anybody.
    void SetUpField() {
        StartFight();
        // Nobody shoots: the stunned slime walks once its stun is over, but holds its attacks back.
        Game().StopMainSkill = Game().StopEnemySkill = true;
        Common::JStat::AddedStat[StatType::add_weakness_defult] = GameConstant::MaxWeaknessOverlapCount;
        Dummy = SpawnEnemy(Slime, {4, 0});
        Dummy->state.ChangeStateForced(CharState::stopped);
        Dummy->SetMaxHp(Case.FromHit > INT_MAX ? 1'000'000'000'000 : DummyHp);
        Dummy->SetHp(Dummy->MaxHp());
        Dummy->MissilePower.assign(Dummy->MissilePower.size(), DummyPower);
        Dummy->IsBoss = Case.On == Carrier::boss;
        // The hero's protection after appearing has no say over effects, but let it run out.
        RunSeconds(1);
    }

    Readings Read() {
        JEnemy& carrier = CarrierOf();
        const bool isHero = Case.On == Carrier::hero;
        return {carrier.SpeedMultiValue, carrier.FirePeriodMulti,
                isHero ? Skills::Instance->AddedBuffsPower : float(carrier.MissilePower.at(0)),
                LimitedStat::Instance->GetStaticAsFloat(StatType::cri),
                LimitedStat::Instance->GetStaticMulti(StatType::cri)};
    }

    void Give() {
        JEnemy& carrier = CarrierOf();
        for (int i = 0; i < Case.Given; ++i) {
            if (Case.FromHit != 0)
                carrier.AddBuffFromMissile(Case.Type, Case.Time, Case.Value, Case.FromHit);
            else
                carrier.Buff->AddBuff(Case.Type, Case.Time, Case.Value, 0, carrier.IsBoss);
        }
    }

    int64_t ExpectedPerTick() {
        const float maxHp = float(CarrierOf().MaxHp());
        return Case.PerTickOfMaxHp > 0 ? TruncateToInt64(maxHp * Case.PerTickOfMaxHp) : Case.PerTick;
    }

    // The Part's rule for an enemy's attack: a product and then a quotient, each in single precision and truncated.
    float AttackWhile(const Readings& before) const {
        if (Case.On == Carrier::hero) return before.Attack - (1 - Case.Attack);
        return float(TruncateToInt64(before.Attack * Case.Attack));
    }
    float AttackAfter(const Readings& before) const {
        if (Case.On == Carrier::hero || Case.Attack == 1) return before.Attack;
        return float(TruncateToInt64(AttackWhile(before) / Case.Attack));
    }

    bool IsRunning() { return CarrierOf().Buff->GetBuffCount(Running()) > 0; }

    // Only a boss shows its effects on the HUD's boss gauge.
    static bool ShowsIconOf(BuffType type) {
        for (const Ref<UI_IconDebuff>& icon : UI_Game::Instance->BossGauge->DebuffIndicator->IconDebuffList)
            if (icon->BuffType == type) return icon->Object().IsActiveSelf();
        return false;
    }
};

TEST_P(StatusEffectsInBattle, TicksWeakensLastsAndEndsAsItsKindSays) {
    SetUpField();
    JEnemy& carrier = CarrierOf();
    Buffs& effects = *carrier.Buff;
    const Readings before = Read();
    const int64_t hpBefore = carrier.Hp();
    const float lifetime = (Case.Runs == BuffType::slow_strong ? 5 : Case.Time) + Case.Grace;

    Give();
    ASSERT_EQ(effects.GetBuffCount(Running()), Case.Records);
    if (Case.Runs != BuffType::none) EXPECT_FALSE(effects.HasBuff(Case.Type, true));
    if (Case.Shows) EXPECT_TRUE((effects.*Case.Shows)->Object().IsActiveSelf());
    EXPECT_EQ(ShowsIconOf(Running()), Case.On == Carrier::boss);

    // Frame by frame until well past its end, noting when HP went down and by how much.
    std::vector<std::pair<float, int64_t>> hurts;
    float time = 0, endedAt = -1;
    bool sawMiddle = false;
    int64_t hp = carrier.Hp();
    while (time < lifetime + 1) {
        RunFrames();
        time += Frame;
        if (carrier.Hp() != hp) hurts.emplace_back(time, hp - carrier.Hp());
        hp = carrier.Hp();
        if (endedAt < 0 && !IsRunning()) endedAt = time;
        if (sawMiddle || time < lifetime / 2) continue;

        sawMiddle = true;
        const Readings now = Read();
        EXPECT_NEAR(now.Speed, before.Speed - (1 - Case.Speed), 1e-5f) << "speed";
        EXPECT_NEAR(now.FireRate, before.FireRate - Case.AttackSpeedLoss, 1e-5f) << "attack speed";
        EXPECT_NEAR(now.Attack, AttackWhile(before), 1e-5f) << "attack";
        EXPECT_NEAR(now.Cri, before.Cri + float(Case.Cri), 1e-5f) << "critical chance";
        EXPECT_NEAR(now.CriMulti, before.CriMulti + Case.CriMulti, 1e-5f) << "critical multiplier";
        if (Case.Stuns) EXPECT_EQ(carrier.state.GetState(), CharState::stun);
        // Given again while it runs, it neither renews its time nor adds a record, unless it stacks.
        if (Case.Type != BuffType::weakness && Case.Type != BuffType::slow_addable) {
            Give();
            EXPECT_EQ(effects.GetBuffCount(Running()), Case.Records);
        }
    }

    EXPECT_NEAR(endedAt, lifetime, 2 * Frame) << "how long it lasted";
    ASSERT_EQ(int(hurts.size()), Case.Ticks);
    for (int i = 0; i < Case.Ticks; ++i) {
        EXPECT_NEAR(hurts[i].first, Case.Period * float(i + 1), 2 * Frame) << "tick " << i;
        EXPECT_EQ(hurts[i].second, ExpectedPerTick()) << "tick " << i;
    }
    EXPECT_EQ(hpBefore - carrier.Hp(), ExpectedPerTick() * Case.Ticks);

    const Readings after = Read();
    EXPECT_NEAR(after.Speed, before.Speed, 1e-5f);
    EXPECT_NEAR(after.FireRate, before.FireRate, 1e-5f);
    EXPECT_NEAR(after.Attack, AttackAfter(before), 1e-5f);
    EXPECT_NEAR(after.Cri, Case.Type == BuffType::cri_up ? 0 : before.Cri, 1e-5f);
    EXPECT_NEAR(after.CriMulti, before.CriMulti, 1e-5f);
    if (Case.Shows) EXPECT_FALSE((effects.*Case.Shows)->Object().IsActiveSelf());
    EXPECT_FALSE(ShowsIconOf(Running()));
    if (Case.Stuns) EXPECT_NE(carrier.state.GetState(), CharState::stun);
    EXPECT_EQ(effects.GetSkippedCount(Case.Type), 0);

    // A cool-down keeps the same effect away for its time; without one it takes hold again at once.
    const BuffType again = Running();
    EXPECT_EQ(bool(effects.GetBuff(again, true)), Case.Cooldown > 0);
    effects.AddBuff(again, 1, 0);
    EXPECT_EQ(effects.HasBuff(again, true), Case.Cooldown == 0);
    if (Case.Cooldown > 0) {
        // It began when the effect ended, a second ago.
        RunSeconds(Case.Cooldown - 1 + 0.1f);
        effects.AddBuff(again, 1, 0);
        EXPECT_TRUE(effects.HasBuff(again, true));
    }
}

INSTANTIATE_TEST_SUITE_P(, StatusEffectsInBattle, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
