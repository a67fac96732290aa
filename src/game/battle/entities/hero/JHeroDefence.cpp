/*
 * Supplies the percentages that equipment and timed stats take off a hit, the buffs gained by
 * being hit, and the time that a debuff lasts. ReducedDamage first calls ApplyOptionWithDamage and
 * then multiplies the hit by what each GetOptionValue method leaves of it. TakeHit asks
 * ApplyDebuffCooldown for the length of the missile's buff. Lasting values are read from JStat,
 * while the timed ones and the one for the wave's start are kept in LimitedStat.
 */
#include "base/math/Numeric.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Entity::BuffType;
using Stat = Common::StatType;

namespace {

constexpr int HalfOff = 50;
// More than 100 percent off would make a factor in ReducedDamage negative, and two such factors
// would turn the hit positive again.
constexpr float AllOff = 100;
constexpr float RetaliationTime = 5, HardeningTime = 10;

// A dungeon whose attribute is not listed here gets no elemental defence.
constexpr std::pair<std::string_view, Stat> ElementDefences[] = {{"fire", Stat::add_fire_attr_def},
                                                                 {"ice", Stat::add_ice_attr_def},
                                                                 {"wind", Stat::add_wind_attr_def},
                                                                 {"light", Stat::add_light_attr_def}};

constexpr std::pair<BuffType, Stat> DebuffResistances[] = {
    {BuffType::burning, Stat::cooldown_burning},   {BuffType::poisoning, Stat::cooldown_poisoning},
    {BuffType::stun, Stat::cooldown_stun},         {BuffType::slow, Stat::cooldown_slow},
    {BuffType::bleeding, Stat::cooldown_bleeding}, {BuffType::lightening, Stat::cooldown_lightening},
    {BuffType::curse, Stat::cooldown_curse}};

float ElementDefence() {
    for (const auto& [element, stat] : ElementDefences)
        if (element == GameMgr::Instance->CurDungeonAttr) return JStat::GetAsFloat(stat);
    return 0;
}

float AttackTypeDefence(const Ref<Missile>& missile) {
    // The launcher is looked for on the parent of the missile's object. Damage without a missile,
    // or from one with no launcher there, gets no reduction.
    const Ref<SceneObject> holder = missile ? missile->Object().Parent() : nullptr;
    const Ref<MissileOption> launcher = holder ? holder->GetComponent<MissileOption>() : nullptr;
    if (!launcher) return 0;
    return JStat::GetAsFloat(launcher->IsMeleeAttack ? Stat::dec_melee_with_dmg : Stat::dec_range_with_dmg);
}

} // namespace

void JHero::ApplyOptionWithDamage() {
    LimitedStat& limited = *LimitedStat::Instance;
    limited.Add(Stat::cri, JStat::GetAsFloat(Stat::cri_with_damage), RetaliationTime, false);
    limited.Add(Stat::power_multi, JStat::GetAsFloat(Stat::power_with_damage), RetaliationTime, false);
    limited.Add(Stat::def, JStat::GetMultiAsFloat(Stat::add_def_with_hitted), HardeningTime, false);
}

int JHero::GetOptionValueWithDamageEnemyType(const JEnemy& enemy) const {
    // The first match counts, so a boss that is also an elite uses the boss stat alone.
    const Stat stat = enemy.IsBoss    ? Stat::damage_from_boss
                      : enemy.IsElite ? Stat::damage_from_elite
                      : enemy.IsTrap  ? Stat::damage_from_trap
                                      : Stat::damage_from_normal;
    // A stat of 70 takes off 50 percent, so half of the hit remains after this share.
    return Min(JStat::GetAsInt(stat), HalfOff);
}

float JHero::GetOptionValueDungeonAttributeWithDamage() const {
    return Min(ElementDefence(), AllOff);
}

float JHero::GetOptionValueAttackTypeWithDamage(const Ref<Missile>& missile) const {
    return Min(AttackTypeDefence(missile), AllOff);
}

float JHero::GetOptionValueWithStart() {
    // The value is volatile, so this should be asked once for a hit and not merely to look at it.
    return Min(LimitedStat::Instance->GetVolatile(Stat::damage_dec_for_wave_start), AllOff);
}

int JHero::GetOptionValueWithDamageInfinite() const {
    return Min(JStat::GetAsInt(Stat::sub_dmg_in_infinite), HalfOff);
}

int64_t JHero::ApplyDungeonAttributeWithDamage(int64_t org) const {
    // This uses the stat without the cap of 100: 15 percent of a hit of 200 is 30 points.
    return RoundToInt64(double(org) * ElementDefence() / 100);
}

int64_t JHero::ApplyAttackTypeWithDamage(int64_t org, const Ref<Missile>& missile) const {
    return org < 1 ? 0 : RoundToInt64(double(org) * AttackTypeDefence(missile) / 100);
}

float JHero::ApplyDebuffCooldown(BuffType buffType, float aliveTime) const {
    for (const auto& [type, resistance] : DebuffResistances)
        if (type == buffType) aliveTime *= 1 - JStat::GetAsFloat(resistance) / 100;
    // The general resistance comes on top of the one for the type, by multiplication: 10 s of
    // burning with 20 and 50 percent off last 10 × 0.8 × 0.5 = 4 s. A type that is not in the
    // table gets the general one only.
    return aliveTime * (1 - float(JStat::GetAsInt(Stat::cooldown_debuff)) / 100);
}
