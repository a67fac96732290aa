// What launchers and the options on the hero's gear add to a hit on a character: damage, status effects, and short
// bonuses for the hero.
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JLog.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Common::StatType;
using Entity::BuffType;
using Entity::GameConstant;

namespace {

// The stats that strengthen the attacks of one element.
struct ElementStats {
    std::string_view Element;
    StatType MainSkill, SpecialSkill, Pet;
};

// The row keyed "none" holds the dark stats, so a missile or pet whose Attr is "none" is
// strengthened by them.
constexpr ElementStats Elements[] = {
    {"fire", StatType::damage_up_fire, StatType::damage_up_fire_s, StatType::add_fire_pet_pow},
    {"ice", StatType::damage_up_ice, StatType::damage_up_ice_s, StatType::add_ice_pet_pow},
    {"wind", StatType::damage_up_wind, StatType::damage_up_wind_s, StatType::add_wind_pet_pow},
    {"light", StatType::damage_up_light, StatType::damage_up_light_s, StatType::add_light_pet_pow},
    {"none", StatType::damage_up_dark, StatType::damage_up_dark_s, StatType::add_dark_pet_pow},
};

// The stat that adds damage against the carrier of an effect. The slow stands for all three.
constexpr std::pair<BuffType, StatType> DebuffStats[] = {
    {BuffType::burning, StatType::damage_burning},
    {BuffType::bleeding, StatType::damage_bleeding},
    {BuffType::slow, StatType::damage_icing},
    {BuffType::poisoning, StatType::damage_poisoning},
    {BuffType::lightening, StatType::damage_lightening},
    {BuffType::curse, StatType::damage_curse},
};

// An option by which the hero's main shot gives an effect. Some take the stat as a chance; the rest always act.
struct EffectOption {
    // For a chance option this stat is a percentage from 0 to 100. For the others it only has to
    // be above 0, and its size changes nothing.
    StatType Stat;
    bool IsChance;
    BuffType Effect;
    float Time;
};

// Only the slow needs a value from AddBuffWithOption. The other options pass 0, since EffectValue
// works out their strength itself or, for the stun, hands the 0 on.
constexpr int SlowValue = 50;
constexpr EffectOption EffectOptions[] = {
    {StatType::add_burning, true, BuffType::burning, GameConstant::BaseBurningTime},
    {StatType::add_slow, true, BuffType::slow, GameConstant::BaseSlowTime},
    {StatType::add_poisoning, true, BuffType::poisoning, GameConstant::BasePoisoningTime},
    {StatType::add_bleeding, true, BuffType::bleeding, GameConstant::BaseBleedingTime},
    {StatType::add_stun, true, BuffType::stun, GameConstant::BaseStunTime},
    {StatType::add_weakness, false, BuffType::weakness, GameConstant::BaseWeaknessTime},
    {StatType::add_lightening, false, BuffType::lightening, GameConstant::BaseLighteningTime},
    {StatType::add_curse, false, BuffType::curse, GameConstant::BaseCurseTime},
};

// An element without a row still gets a usable result: its name with StatType::none in all three
// places, so callers need no check of their own.
ElementStats StatsOf(std::string_view element) {
    for (const ElementStats& stats : Elements)
        if (stats.Element == element) return stats;
    return {element, StatType::none, StatType::none, StatType::none};
}

// The product is formed in 64-bit integers and only then becomes a float. 30 percent of 250 is
// 7500 * 0.01 = 75.
float Percent(int64_t amount, int percent) {
    return float(amount * percent) * 0.01f;
}

int64_t Bonus(int64_t damage, int percent) {
    return RoundToInt(Percent(damage, percent));
}

// Each bonus is rounded on its own before callers add it up, so small ones can vanish: two bonuses
// of 4 percent on 10 damage are 0.4 each and give 0 together, not 1.
int64_t Bonus(int64_t damage, StatType stat) {
    return Bonus(damage, JStat::GetAsInt(stat));
}

// Returns only the extra damage, not the total. Without a launcher the hero's stat still counts
// and the launcher's share is 0.
int64_t RankBonus(const JEnemy& victim, int64_t damage, const Ref<MissileOption>& launcher) {
    // The member pointer lets one lambda read whichever launcher field belongs to the rank.
    const auto against = [&](StatType stat, int MissileOption::* percent) {
        return Bonus(damage, stat) + (launcher ? Bonus(damage, (*launcher).*percent) : 0);
    };
    if (!victim.IsBoss && !victim.IsElite)
        return against(StatType::damage_to_normal, &MissileOption::AddDamagaToNormal);
    // A character that is both boss and elite collects both bonuses.
    return (victim.IsBoss ? against(StatType::damage_to_boss, &MissileOption::AddDamagaToBoss) : 0) +
           (victim.IsElite ? against(StatType::damage_to_elite, &MissileOption::AddDamagaToElite) : 0);
}

// Both percentages apply to the same base damage and are added, not compounded: 10 and 20 percent
// on 1000 give 300.
int64_t SkillBonus(int64_t damage, const Missile& missile) {
    const ElementStats element = StatsOf(missile.Attr);
    // The special skill is tested first, so a missile with both flags counts as special only.
    if (missile.IsSpecialSkill)
        return Bonus(damage, element.SpecialSkill) + Bonus(damage, JStat::GetMultiAsInt(StatType::add_sps_dmg));
    if (missile.IsMainSkill)
        return Bonus(damage, element.MainSkill) + Bonus(damage, JStat::GetMultiAsInt(StatType::add_ms_dmg));
    return 0;
}

// A launcher with BuffCritical set to none has no such condition, so the victim's effects are not
// even looked up.
bool IsExposedTo(const JEnemy& victim, const MissileOption& launcher) {
    return launcher.BuffCritical != BuffType::none && victim.Buff->HasBuff(launcher.BuffCritical);
}

// Such a bonus neither stacks nor refreshes.
void GrantTimedBonus(StatType option, StatType stat, float seconds, std::string_view logLine = {}) {
    // The option's value serves both as the switch and as the size of the bonus: 0 or less grants
    // nothing and logs nothing.
    const float value = JStat::GetAsFloat(option);
    if (value <= 0) return;
    if (!logLine.empty()) JLog::Simple(logLine, value);
    LimitedStat::Instance->Add(stat, value, seconds, false, 0);
}

bool IsStunProof(const JEnemy& victim) {
    // A big boss resists everywhere, any other boss only in a world boss battle.
    return victim.IsBigBoss() || (victim.IsBoss && CurrentBattle::Is(BossMode::world));
}

// Only a character that is about its ordinary business.
bool CanBeStunned(const JEnemy& victim) {
    using enum CharState;
    const CharState state = victim.state.GetState();
    return state == forced_idle || state == none || state == fire || state == fire_melee || state == attack_idle ||
           state == move;
}

// Nothing for a type that no hit can give.
std::optional<int> EffectValue(const JEnemy& victim, BuffType type, int given, int64_t damage) {
    // Only the effects that return `given` use the caller's value; the others ignore it. A result
    // of 0 is still a result and differs from nullopt, which stops the effect from being added.
    switch (type) {
    case BuffType::burning: return TruncateToInt(Percent(damage, GameConstant::DamageBurning));
    case BuffType::bleeding: return TruncateToInt(Percent(damage, GameConstant::DamageBleeding));
    case BuffType::lightening: return TruncateToInt(Percent(damage, GameConstant::DamageLightening));
    case BuffType::curse: return TruncateToInt(Percent(damage, GameConstant::DamageCurse));
    // Poisoning depends on the victim's health and not on the hit: with 2000 maximum health the
    // value is 100, however weak the shot was.
    case BuffType::poisoning: return TruncateToInt(double(victim.MaxHp() * 5 / 100));
    case BuffType::weakness: return GameConstant::WeaknessValue;
    case BuffType::stun: return CanBeStunned(victim) ? std::optional(given) : std::nullopt;
    case BuffType::slow:
    case BuffType::slow_addable:
    case BuffType::slow_strong: return given;
    default: return std::nullopt;
    }
}

} // namespace

// Returns the whole damage after scaling, unlike the bonus methods below, which return only the
// part to add. Without a battle, a missile or a launcher the damage passes through unchanged.
int64_t JEnemy::FixOrgDamage(int64_t org, const Ref<Missile>& missile) const {
    if (!GameMgr::Instance || !missile) return org;
    const Ref<MissileOption> launcher = missile->Object().Parent()->GetComponent<MissileOption>();
    if (!launcher) return org;

    // The conditions build up one factor by multiplication, so an exposed victim and an element
    // advantage strengthen each other.
    float factor = IsExposedTo(*this, *launcher) ? launcher->BuffCriticalMulti : 1;
    // The test for "none" comes first so that a launcher without an element can never win the
    // advantage.
    if (launcher->Attr != "none" && launcher->Attr == GameConstant::GetAdvantageAttr(GameMgr::Instance->CurDungeonAttr))
        factor *= launcher->AttrAdvantageDamageMulti;
    // The shorter the fire period, the larger the gain. With a period of 30 and a multiplier of 50
    // the factor grows by 60 / 30 * 50 * 0.01 + 1 = 2.
    if (launcher->AtkSpdDamageMulti > 0)
        factor *= 60 / missile->Parent->FirePeriod() * launcher->AtkSpdDamageMulti * 0.01f + 1;
    // A factor of 0 or less leaves the damage as it came in instead of wiping it out.
    return factor > 0 ? RoundToInt64(factor * float(org)) : org;
}

float JEnemy::GetFixedCriDamage(float org, const Ref<MissileOption>& missileOption) const {
    if (!missileOption) return org;
    const float exposure = IsExposedTo(*this, *missileOption) ? missileOption->BuffCriDamageMulti : 1;
    return exposure * org * missileOption->CriDamageMulti;
}

// The effects looked up are those on this character, the one being hit. Each active effect adds
// its own share of the same original damage, so several add up without compounding.
int64_t JEnemy::GetDebuffOptionDamage(int64_t org) const {
    if (IsSummoner || IsPet) return 0;
    int64_t bonus = 0;
    for (const auto& [effect, stat] : DebuffStats)
        if (Buff->HasBuff(effect)) bonus += Bonus(org, stat);
    // The stun is absent from DebuffStats because its bonus comes from the hero's Storm skill and
    // not from a stat.
    if (Buff->HasBuff(BuffType::stun) && Skills::Instance->Storm >= 1)
        bonus += RoundToInt(Skills::Instance->StormBuffDamage * float(org) * 0.01f);
    return bonus;
}

// The parent may be null, but the missile is read without a check for every victim that is neither
// summoner nor pet.
int64_t JEnemy::GetAttrOptionDamage(int64_t org, const Ref<Missile>& missile, const Ref<MissileOption>& parent) const {
    return IsSummoner || IsPet ? 0 : RankBonus(*this, org, parent) + SkillBonus(org, *missile);
}

// The element is the attacker's, not this character's. The stat is read as a float, so fractions
// count: 2.5 percent of 1000 gives 25.
int64_t JEnemy::ApplyAttributeWithDamage(int64_t org, const Ref<JEnemy>& attacker) const {
    return RoundToInt(JStat::GetAsFloat(StatsOf(attacker->Attr).Pet) * 0.01f * float(org));
}

void JEnemy::ApplyHeroOptionWithCriDamage() {
    if (IsPet) return;
    GrantTimedBonus(StatType::power_with_cri, StatType::power, 3);
    GrantTimedBonus(StatType::atk_spd_with_cri, StatType::atk_speed, 3);
}

// The four options are independent, so one death can heal the hero and start all three timed
// bonuses.
void JEnemy::ApplyDeathOptions() {
    if (const int percent = JStat::GetAsInt(StatType::heal_for_death); percent > 0) {
        JLog::Simple("[OPTION] heal for death {0}", percent);
        CurrentBattle::Hero()->HealByPercentage(percent, false);
    }
    GrantTimedBonus(StatType::cri_for_death, StatType::cri, 5, "[OPTION] add cri for death {0}");
    GrantTimedBonus(StatType::atk_spd_for_death, StatType::atk_speed, 5, "[OPTION] add atk speed for death {0}");
    GrantTimedBonus(StatType::power_for_death, StatType::power, 5, "[OPTION] add power for death {0}");
}

// Damage marked as fixed gives no effects. Otherwise each option is tried separately, so one hit
// can give several effects.
void JEnemy::AddBuffWithOption(int64_t damage, bool isFixed) {
    if (isFixed) return;
    for (const EffectOption& option : EffectOptions) {
        const float strength = JStat::GetAsFloat(option.Stat);
        // A strength of 30 acts when the draw is 30 or less. AddBuffFromMissile then makes a
        // second draw against its own percentage, so both must succeed.
        if (strength <= 0 || (option.IsChance && Random::Range(0.f, 100.f) > strength)) continue;
        AddBuffFromMissile(option.Effect, option.Time, option.Effect == BuffType::slow ? SlowValue : 0, damage);
    }
}

void JEnemy::AddBuffFromMissile(BuffType buffType, float aliveTime, int value, int64_t damage, float percentage) {
    // Supporters and characters with the immutable affix take no effect at all, whatever the
    // source.
    if (IsSupporter || HasAffix(BossSpecificityType::immutable)) return;
    if (buffType == BuffType::stun && IsStunProof(*this)) return;
    // The chance is drawn before the state is looked at.
    if (percentage < Random::Range(0.f, 100.f)) return;
    const std::optional<int> strength = EffectValue(*this, buffType, value, damage);
    // This tests whether there is a strength, not whether it is above 0, so an effect with value 0
    // is still added.
    if (!strength) return;
    Buff->AddBuff(buffType, aliveTime, *strength, 0, IsBoss || IsBigBoss());
}
