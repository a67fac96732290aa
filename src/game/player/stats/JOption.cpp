/*
 * Translates an option's name and value into changes to a multiplied layer, an added layer and a
 * list of special stats. Apply looks the name up in a rule table built from the arrays below, and
 * the rule decides where the value goes and how it combines with what is there. Names without a
 * rule go on to ApplyTwofold, which handles the options that change two stats. Callers own the
 * layers and pass them to repeated calls, so the effects of many options add up in them.
 */
#include "game/player/stats/JOption.h"

#include "base/math/Numeric.h"

#include <string>

namespace Common::JOption {
namespace {

using enum StatType;

// How a rule uses the value. Only AddOrMultiply looks at the percentage flag; the others have a
// fixed destination. KeepLargest writes to the added layer, and the last two append to the special
// list.
enum class Effect { Add, Multiply, AddOrMultiply, KeepLargest, Special, SpecialWithoutStaticValue };

// What Apply does for one option name: the effect and the stat that receives it.
struct Rule {
    Effect Does;
    StatType Stat;
};

// Pairs an option name with a stat whose enumerator is spelled differently. The view does not own
// its text, so it has to point at something lasting, such as the literals used here.
struct NamedOption {
    std::string_view Type;
    StatType Stat;
};

// Most options are named after the stat that they feed.
constexpr StatType AddedOptions[] = {add_all_legend,
                                     add_bleeding,
                                     add_burning,
                                     add_cri_with_eva,
                                     add_curse,
                                     add_dark_pet_pow,
                                     add_dash,
                                     add_eva_with_more_hp,
                                     add_exp,
                                     add_fire_attr_def,
                                     add_fire_legend,
                                     add_fire_pet_pow,
                                     add_gold,
                                     add_howl,
                                     add_ice_attr_def,
                                     add_ice_legend,
                                     add_ice_pet_pow,
                                     add_light_attr_def,
                                     add_light_legend,
                                     add_light_pet_pow,
                                     add_lightening,
                                     add_mps,
                                     add_poisoning,
                                     add_slow,
                                     add_sps_with_resurrection,
                                     add_sstone,
                                     add_stun,
                                     add_wind_attr_def,
                                     add_wind_legend,
                                     add_wind_pet_pow,
                                     angry,
                                     cooldown_bleeding,
                                     cooldown_burning,
                                     cooldown_debuff,
                                     cooldown_poisoning,
                                     cooldown_slow,
                                     cooldown_stun,
                                     create_item_potion,
                                     create_item_skill,
                                     create_item_skill_s,
                                     damage_up_dark,
                                     damage_up_dark_s,
                                     damage_up_fire,
                                     damage_up_fire_s,
                                     damage_up_ice,
                                     damage_up_ice_s,
                                     damage_up_light,
                                     damage_up_light_s,
                                     damage_up_wind,
                                     damage_up_wind_s,
                                     dec_melee_with_dmg,
                                     dec_range_with_dmg,
                                     default_atk_speed,
                                     detoxify_with_howl,
                                     fever_with_howl,
                                     fever_with_resurrection,
                                     heal_for_boss_wave,
                                     heal_for_death,
                                     heal_for_wave,
                                     heal_with_resurrection,
                                     ice_with_start,
                                     skill_cooldown,
                                     spirit,
                                     spunkie,
                                     stun_with_start,
                                     sub_dmg_in_infinite};

// These always go to the multiplied layer, even when the option is not flagged as a percentage.
constexpr StatType MultipliedOptions[] = {
    add_cri_dmg_with_resurrection, add_def_with_hitted, add_def_with_less_hp, add_dmg_dash,      add_dmg_pet,
    add_dmg_pet_with_less_hp,      add_dmg_with_att,    add_ms_dmg,           add_pow_with_dash, add_sps_dmg,
    heal_multi_in_infinite,        heal_with_eva,       heal_with_spirit};

// Several sources of one of these do not add up: values of 3, 5 and 4 leave 5.
constexpr StatType LargestOnlyOptions[] = {
    add_weakness, covid, covid_strong, phoenix_with_resurrection, fire_holysword, add_dmg_holysword, add_spd_holysword};

// These end up as separate entries in the special list, with the second value of the option as
// their static value.
constexpr StatType SpecialOptions[] = {add_area_pow,
                                       add_area_atk_spd,
                                       add_area_def,
                                       add_area_cri,
                                       add_area_cri_dmg,
                                       add_area_spd,
                                       add_area_debuff_pow,
                                       add_area_debuff_def,
                                       freeze_occur,
                                       burn_occur,
                                       stun_occur,
                                       bleed_occur,
                                       flame,
                                       thunderbolt,
                                       icepillar,
                                       dark_thorn,
                                       fierce_wind};

// Like the group above, but a second value given for them is replaced by zero.
constexpr StatType SpecialOptionsWithoutStaticValue[] = {damage_with_start, heal_with_death};

// These have names of their own.
constexpr NamedOption MainStatOptions[] = {
    {"add_pow", power},         {"add_hp", hp},     {"add_def", def},     {"add_cri", cri}, {"add_cri_dmg", cri_damage},
    {"add_atk_spd", atk_speed}, {"add_spd", speed}, {"add_eva", evasion},
};

// These always go to the added layer, so the percentage flag has no influence on them. An entry is
// needed wherever the option name differs from the enumerator, as "add_hp_death" does from
// hp_from_death.
constexpr NamedOption RenamedAddedOptions[] = {
    {"add_atk_spd_for_death", atk_spd_for_death},
    {"add_atk_spd_with_cri", atk_spd_with_cri},
    {"add_cri_damage_hp_30", cri_damage_with_hp30},
    {"add_cri_damage_with_death", cri_damage_with_death},
    {"add_cri_for_death", cri_for_death},
    {"add_cri_hp_90", cri_with_hp90},
    {"add_cri_with_damage", cri_with_damage},
    {"add_cri_with_death", cri_with_death},
    {"add_cri_with_spirit", cri_with_spirit},
    {"add_damage_bleeding", damage_bleeding},
    {"add_damage_burning", damage_burning},
    {"add_damage_curse", damage_curse},
    {"add_damage_icing", damage_icing},
    {"add_damage_lightening", damage_lightening},
    {"add_damage_poisoning", damage_poisoning},
    {"add_damage_to_boss", damage_to_boss},
    {"add_damage_to_elite", damage_to_elite},
    {"add_damage_to_normal", damage_to_normal},
    {"add_def_for_boss_wave", def_for_boss_wave},
    {"add_def_hp_90", def_with_hp90},
    {"add_def_with_death", def_with_death},
    {"add_evasion_hp_90", evasion_with_hp90},
    {"add_heal_for_potion", heal_for_potion},
    {"add_hp_death", hp_from_death},
    {"add_power_death", power_from_death},
    {"add_power_for_death", power_for_death},
    {"add_power_hp_30", power_with_hp30},
    {"add_power_hp_90", power_with_hp90},
    {"add_power_with_cri", power_with_cri},
    {"add_power_with_damage", power_with_damage},
    {"add_power_with_death", power_with_death},
    {"add_power_with_resurrection", power_with_resurrection},
    {"add_power_with_start", power_with_start},
    {"add_spd_with_start", speed_with_start},
    {"sub_damage_for_wave_start", damage_dec_for_wave_start},
    {"sub_damage_from_boss", damage_from_boss},
    {"sub_damage_from_elite", damage_from_elite},
    {"sub_damage_from_normal", damage_from_normal},
    {"sub_damage_from_trap", damage_from_trap},
};

// The fixed cost of the options that trade one stat for another. It does not grow with the
// option's value, and it is paid again for each such option applied.
constexpr float TradeOffPenalty = -10;

OrderedMap<std::string, Rule> BuildRules() {
    OrderedMap<std::string, Rule> rules;
    // The enumerator's own name becomes the lookup key, so renaming a stat in these arrays would
    // also change the option text that it answers to.
    const auto addByStatName = [&rules](Effect effect, const auto& stats) {
        for (StatType stat : stats)
            rules.Add(EnumName(stat), {effect, stat});
    };
    addByStatName(Effect::Add, AddedOptions);
    addByStatName(Effect::Multiply, MultipliedOptions);
    addByStatName(Effect::KeepLargest, LargestOnlyOptions);
    addByStatName(Effect::Special, SpecialOptions);
    addByStatName(Effect::SpecialWithoutStaticValue, SpecialOptionsWithoutStaticValue);
    for (const NamedOption& option : MainStatOptions)
        rules.Add(option.Type, {Effect::AddOrMultiply, option.Stat});
    for (const NamedOption& option : RenamedAddedOptions)
        rules.Add(option.Type, {Effect::Add, option.Stat});
    // Two special options whose names differ from their stats. The first keeps its second value
    // and the other does not.
    rules.Add("add_rate_up_special_gacha", {Effect::Special, rate_up_special_gacha});
    rules.Add("add_sub_skill", {Effect::SpecialWithoutStaticValue, bundle_sub_skill});
    return rules;
}

// The options that touch two stats. `chosen` is the layer that the percentage flag selects.
void ApplyTwofold(std::string_view option, float value, float valuePlanB, StatLayer& multi, StatLayer& adder,
                  StatLayer& chosen) {
    // Both stats receive the full value; it is not split between them.
    if (option == "add_pow_hp") {
        chosen[power] += value;
        chosen[hp] += value;
    } else if (option == "add_pow_cri_dmg") {
        // The flag plays no part here: power is always multiplied and critical damage always
        // added.
        multi[power] += value;
        adder[cri_damage] += value;
    } else if (option == "add_spd_cri_dmg") {
        adder[speed] += value;
        // The second value is scaled by ten, so 3 adds 30 to critical damage. A caller that passes
        // zero gets only the speed.
        adder[cri_damage] += valuePlanB * 10;
    } else if (option == "sub_hp_add_cri_dmg") {
        // The cost always falls on the hp percentage, while the gain follows the flag. A flagged
        // value of 20 leaves -10 for hp and +20 for critical damage, both in the multiplied layer.
        multi[hp] += TradeOffPenalty;
        chosen[cri_damage] += value;
    } else if (option == "sub_spd_add_pow") {
        // Here the flag decides where the cost goes, and the gain is always a percentage.
        // Unflagged, a value of 15 takes 10 from speed in the added layer and puts 15 on power in
        // the multiplied one.
        chosen[speed] += TradeOffPenalty;
        multi[power] += value;
    } else if (option == "sub_spd_add_hp") {
        chosen[speed] += TradeOffPenalty;
        multi[hp] += value;
    } else if (option == "sub_dash_add_eva") {
        // The literal -1 is an int and so selects the overload that works in whole numbers: one
        // dash is taken away, even if that makes the count negative.
        SetToDictionary(adder, add_dash, -1);
        adder[sub_dash_add_eva] += value;
    } else if (option == "sub_howl_phoenix") {
        // Takes away one howl in the same whole-number way, and records the value under the
        // option's own stat.
        SetToDictionary(adder, add_howl, -1);
        adder[sub_howl_phoenix] += value;
    }
}

} // namespace

// Adds one option to the caller's layers without clearing them first. A name that neither the
// rules nor ApplyTwofold know changes nothing.
void Apply(std::string_view option, float value, bool valueIsPer, StatLayer& multi, StatLayer& adder,
           std::vector<SpecialStat>& special, float valuePlanB) {
    // Built on the first call and reused by all later ones.
    static const OrderedMap<std::string, Rule> rules = BuildRules();
    // Matters only to AddOrMultiply rules and to some of the twofold options.
    StatLayer& chosen = valueIsPer ? multi : adder;
    const Rule* rule = rules.TryGet(option);
    if (!rule) return ApplyTwofold(option, value, valuePlanB, multi, adder, chosen);

    switch (rule->Does) {
    case Effect::Add: return SetToDictionary(adder, rule->Stat, value);
    case Effect::Multiply: return SetToDictionary(multi, rule->Stat, value);
    case Effect::AddOrMultiply: return SetToDictionary(chosen, rule->Stat, value);
    case Effect::KeepLargest: return SetToDictionaryOnlyMax(adder, rule->Stat, value);
    case Effect::Special: return SetToSpecial(special, rule->Stat, value, valuePlanB);
    // The caller's second value is deliberately not passed on, so these entries always carry a
    // static value of zero.
    case Effect::SpecialWithoutStaticValue: return SetToSpecial(special, rule->Stat, value, 0);
    }
}

void SetToDictionary(StatLayer& layer, StatType key, float value) {
    // Relies on a new entry starting at zero, so the first value is stored as it is.
    layer[key] += value;
}

void SetToDictionary(StatLayer& layer, StatType key, int value) {
    // Rounds what is there before adding, so a stored 2.4 with -1 becomes 1 and not 1.4. Passing a
    // float instead would pick the other overload and keep the fraction.
    layer[key] = static_cast<float>(RoundToInt(layer.GetOr(key)) + value);
}

void SetToDictionaryOnlyMax(StatLayer& layer, StatType key, float value) {
    // An absent entry falls back to the new value instead of zero, so a first value of -5 is kept
    // as -5. The right side is evaluated before layer[key] creates the entry, which is what lets
    // GetOr still find it absent.
    layer[key] = Max(layer.GetOr(key, value), value);
}

void SetToSpecial(std::vector<SpecialStat>& special, StatType key, float value, float staticValue) {
    // Entries are never merged: the same option applied twice gives two entries, each with its own
    // values.
    special.push_back({key, value, staticValue});
}

} // namespace Common::JOption
