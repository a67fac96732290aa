/*
 * Works out the hero's numbers from four sources: JStat for equipment and options, Skills for what
 * was learnt, LimitedStat for bonuses of this wave, and GetOthersAsInt for auras. UpdateStat
 * stores power, critical values and defence, so it has to run again after a source changes; speed,
 * fire period and evasion are computed at every call. The methods at the end run as a wave begins
 * and enter the options that LimitedStat has to hold for it.
 */
#include "base/math/Numeric.h"
#include "game/battle/entities/hero/Companionship.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JLog.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/stats/JStat.h"

#include <cmath>

using Common::JStat;
using Stat = Common::StatType;

namespace {

// In the dimension mode, speed beyond this counts only by its square root.
constexpr float DodgeSpeedKnee = 30;
constexpr float WaveStartBuffTime = 5;

constexpr Stat ConditionalStats[] = {Stat::power_with_hp90,   Stat::power_with_hp30, Stat::def_with_hp90,
                                     Stat::evasion_with_hp90, Stat::cri_with_hp90,   Stat::cri_damage_with_hp30,
                                     Stat::sub_dash_add_eva};

LimitedStat& Limited() {
    return *LimitedStat::Instance;
}

bool IsPlaying(BattleType type) {
    return BattleDataMgr::Instance->CurBattleType == type;
}

bool IsBossWave() {
    // The last abyss wave counts as a boss wave whatever its wave data says.
    if (IsPlaying(BattleType::abyss) && AbyssData::Instance->Wave == AbyssData::MaxWave) return true;
    return BattleDataMgr::Instance->GetCurrentData()->CurWaveInfo().is_boss;
}

void DebuffEnemies(Stat chanceStat, Entity::BuffType debuff) {
    const float chance = JStat::GetAsFloat(chanceStat);
    if (chance > 0) GameMgr::Instance->RandomDebuffToEnemy(chance, debuff);
}

void HealByOption(JHero& hero, Stat option, std::string_view logLine) {
    const int percent = JStat::GetAsInt(option);
    // An option the hero does not have reads as 0, and then there is neither a log line nor a
    // heal.
    if (percent < 1) return;
    JLog::Simple(logLine, percent);
    hero.HealByPercentage(float(percent));
}

} // namespace

// The level factor is in hundredths and the skills' bonus in percent, hence the division by 10000.
// Factor 110, bonus 120 and 1000 hit points from the equipment give 1320. Before Skills exists the
// bonus counts as 100, which changes nothing.
int64_t JHero::MaxHp() const {
    const float percent = Skills::Instance ? Skills::Instance->HpMulti : 100;
    return FloorToInt64(double(UserLevelHundredths()) * percent * JStat::GetAsFloat(Stat::hp) / 10'000);
}

// Runs from 0 at full health towards 1, so 90 of 120 gives 0.25. MaxHp must not be 0. ComputeCri
// and ComputeDef use it for bonuses that grow with the wounds.
float JHero::MissingHpShare() const {
    return float(MaxHp() - Hp()) / float(MaxHp());
}

float JHero::MoveSpeed() const {
    const float base = JStat::GetAsFloat(Stat::speed);
    // The bonuses are added up on the base and do not multiply one another. A base of 25 with 5
    // limited points, an aura of 20 percent and a static factor of 1.2 makes 25 + 5 + 5 + 5 = 40,
    // which returns 4; in the dodge mode 40 becomes 30 + √10, so about 3.32.
    float speed = base + Limited().GetAsFloat(Stat::speed) + base * (float(GetOthersAsInt(Stat::add_area_spd)) / 100) +
                  base * (Limited().GetStaticMulti(Stat::speed) - 1);
    if (speed > DodgeSpeedKnee && IsPlaying(BattleType::dodge))
        speed = DodgeSpeedKnee + std::sqrt(speed - DodgeSpeedKnee);
    return speed * 0.1f;
}

float JHero::AtkSpd() const {
    const float percent = Limited().GetAsFloat(Stat::atk_speed) + float(GetOthersAsInt(Stat::add_area_atk_spd));
    // A factor around 1: 20 percent in all gives 1.2 before the skills' and the hero's own parts
    // are added. The result is also kept in AtkSpdBackup, although the method is const.
    return AtkSpdBackup = percent * 0.01f + 1 + Skills::Instance->PeriodMulti + FirePeriodMulti;
}

float JHero::FirePeriod() const {
    const float shotsPerMinute = JStat::GetAsFloatForAtkSpeed() + Limited().GetStaticAsFloat(Stat::atk_speed_absolute);
    // 100 shots a minute at a factor of 1.2 make 120, so one shot in 0.5 seconds. Shots and factor
    // must stay above 0, or the period has no meaning.
    return 60 / (shotsPerMinute * AtkSpd());
}

float JHero::PeriodPassiveMissile() const {
    // A base of 4 seconds and a reduction of 25 percent give 3.
    return PeriodPassiveMissileBase * (1 - PeriodPassiveMissileMulti / 100);
}

float JHero::Evasion() const {
    const Skills& book = *Skills::Instance;
    float evasion = JStat::GetAsFloat(Stat::evasion);
    if (RemainHpPer() >= 0.5f) evasion += JStat::GetAsFloat(Stat::add_eva_with_more_hp);
    evasion += Skills::GetAdderEvasion(Hp(), MaxHp(), book.Concentration);
    evasion += book.EvasionRateAdder;
    evasion += Limited().GetAsFloat(Stat::evasion);
    // The cap comes last and covers the whole sum, so no single source can carry the hero past it.
    return Min(evasion, float(JStat::MAX_EVASION));
}

void JHero::UpdateStat() {
    // During set-up and tear-down one of the two may be absent; the stored values then stay as
    // they were.
    if (!Skills::Instance || !LimitedStat::Instance) return;
    Power = ComputePower();
    SetCriDamage(ComputeCriDamage());
    Cri = ComputeCri();
    SetDef(ComputeDef());
}

int JHero::ComputePower() const {
    const Skills& book = *Skills::Instance;
    const int base = JStat::GetAsInt(Stat::power);
    const int fromSkills = Skills::GetAddedPower(base, Hp(), MaxHp(), book.PowerMulti, book.AngryMulti);
    // All three bonuses are brought to percent of the base: 10 limited, 5 from auras and a static
    // factor of 1.2 make 35.
    const double bonusPercent = double(Limited().GetAsFloat(Stat::power)) + GetOthersAsInt(Stat::add_area_pow) +
                                (double(Limited().GetStaticMulti(Stat::power)) - 1) * 100;
    const int64_t total = int64_t(base) + fromSkills + RoundToInt64(bonusPercent * base / 100);
    // The level factor comes last and raises the bonuses too. A base of 200 with 30 from skills
    // and 35 percent gives 200 + 30 + 70 = 300, and a factor of 110 hundredths makes it 330.
    return RoundToInt(double(total * UserLevelHundredths()) / 100);
}

// The static bonus counts twice, as GetAsFloat holds it too; the options that give it are balanced for that.
float JHero::ComputeCriDamage() const {
    const Skills& book = *Skills::Instance;
    const float base = JStat::GetAsFloat(Stat::cri_damage);
    // Holds at exactly one hit point, not merely at low health.
    float inDanger = Hp() == 1 ? JStat::GetAsFloat(Stat::cri_with_spirit) : 0;
    // Doubling the hit points avoids halving an odd maximum: with 101 the bonus starts at 50, and
    // 51 is still too much.
    if (2 * Hp() <= MaxHp()) inDanger += book.RiskyCriDamage * base * 0.01f;
    return inDanger + book.CriDamageMulti * base * 0.01f + base + float(GetOthersAsInt(Stat::add_area_cri_dmg)) +
           Limited().GetAsFloat(Stat::cri_damage) + Limited().GetStaticAsFloat(Stat::cri_damage);
}

float JHero::ComputeCri() const {
    const Skills& book = *Skills::Instance;
    const float sum = JStat::GetAsFloat(Stat::cri) + book.CriRateAdder + Limited().GetAsFloat(Stat::cri) +
                      float(GetOthersAsInt(Stat::add_area_cri));
    // The static factor raises the sum but not the rage part. A sum of 20 with a factor of 1.5 is
    // 30; a quarter of the health missing and a RagePercent of 40 add 10, so 40.
    return sum * Limited().GetStaticMulti(Stat::cri) + MissingHpShare() * book.RagePercent;
}

// An aura of power raises the defence as well.
float JHero::ComputeDef() const {
    const Skills& book = *Skills::Instance;
    const float base = JStat::GetAsFloat(Stat::def);
    // All or nothing: one missing hit point brings the full bonus, while the part from wounds
    // below grows step by step.
    const float whileHurt = Hp() < MaxHp() ? base * JStat::GetMultiAsFloat(Stat::add_def_with_less_hp) * 0.01f : 0;
    const float fromAura = base * float(GetOthersAsInt(Stat::add_area_def)) * 0.01f;
    // IncreaseDefense counts from 100. A value of 150 with half the health missing adds 25 percent
    // of the base, and 100 or less adds nothing.
    const float fromWounds = base * (float(Max(book.IncreaseDefense - 100, 0)) * 0.01f * MissingHpShare());
    const float raised = base + base * (Limited().GetAsFloat(Stat::def) * 0.01f) + float(book.DefAdder) +
                         base * (float(GetOthersAsInt(Stat::add_area_pow)) * 0.01f) +
                         base * (Limited().GetStaticMulti(Stat::def) - 1);
    return whileHurt + fromAura + fromWounds + raised;
}

// The adder is in percentage points on top of Cri, which is the value from the last UpdateStat.
bool JHero::IsCriticalDamage(int adder) {
    return Companionship::RollPercent(Cri + float(adder));
}

bool JHero::IsCriticalDamage(int adder, float& extremeAdder) {
    return Companionship::RollCritical(Cri + float(adder), extremeAdder);
}

bool JHero::IsExtremeCiriticalDamage(float eCri) {
    return Companionship::RollPercent(eCri);
}

void JHero::ApplySpecialStatsWithStart() {
    // Several such options are not summed up; each one strikes on its own, with its value cut to a
    // whole number, so 12.9 does 12.
    for (const Common::SpecialStat& special : JStat::GetSpecialStats(Stat::damage_with_start))
        GameMgr::Instance->RandomDamageToEnemy(TruncateToInt(special.Value));
}

// Every wave begins with an empty LimitedStat, so whatever is meant to last is entered again here.
void JHero::ApplySpecialStatAfterAppear() {
    EnterMainLauncherStat();
    for (Stat stat : ConditionalStats)
        Limited().AddActive(stat, JStat::GetAsFloat(stat));
    Limited().AddStaticMulti(Stat::angry, JStat::GetAsFloat(Stat::angry));

    const int usedSpirits = BattleDataMgr::Instance->GetCurrentData()->GetUsedSpecialOptionCount(Stat::spirit);
    // At most one spirit is granted for the run, whatever the stat says: 3 counts as 1, and once
    // it has been used the rest is 0. The outer Max keeps it from falling to -1 when the option is
    // gone but the use is still on record.
    Limited().SetStatic(Stat::spirit, Max(0, Min(JStat::GetAsInt(Stat::spirit), 1) - usedSpirits));

    const float bossDefence = JStat::GetAsFloat(Stat::def_for_boss_wave);
    if (bossDefence > 0 && IsBossWave()) {
        JLog::Simple("[OPTION] def_for_boss_wave {0}", bossDefence);
        Limited().AddStatic(Stat::def, bossDefence);
    }
    ApplyWaveStartBuff();
}

void JHero::EnterMainLauncherStat() {
    // Does nothing while the pool routine has not loaded the launcher yet; that routine calls this
    // itself once it has.
    if (mainLauncher && mainLauncher->AdderLimitedStat != Stat::none)
        Limited().AddActive(mainLauncher->AdderLimitedStat, mainLauncher->AdderLimitedStatValue);
}

void JHero::ApplyWaveStartBuff() {
    // MoveSpeed adds the limited speed as points, so the percentage is turned into points here: a
    // speed of 30 with 20 percent gives 6. Power goes in unchanged, because ComputePower reads it
    // as a percentage.
    const float extraSpeed = JStat::GetAsFloat(Stat::speed) * JStat::GetAsFloat(Stat::speed_with_start) * 0.01f;
    Limited().Add(Stat::power, JStat::GetAsFloat(Stat::power_with_start), WaveStartBuffTime, false);
    Limited().Add(Stat::speed, extraSpeed, WaveStartBuffTime, false);
    DebuffEnemies(Stat::stun_with_start, Entity::BuffType::stun);
    DebuffEnemies(Stat::ice_with_start, Entity::BuffType::slow);
    HealByOption(*this, Stat::heal_for_wave, "[OPTION] heal for wave {0}");
    Limited().AddVolatile(Stat::damage_dec_for_wave_start,
                          Min(JStat::GetAsFloat(Stat::damage_dec_for_wave_start), 100.f));
    // Comes on top of the heal for an ordinary wave, so a hero with both options is healed twice
    // when a boss wave starts.
    if (JStat::GetAsInt(Stat::heal_for_boss_wave) > 0 && IsBossWave())
        HealByOption(*this, Stat::heal_for_boss_wave, "[OPTION] heal for boss wave {0}");
}
