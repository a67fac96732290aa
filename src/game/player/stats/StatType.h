// The keys of the stat sheet: the hero's main stats, then the strengths of all conditional options.
#pragma once

#include "base/data/Enum.h"

namespace Common {

// Names each stat once for all layers, so one key can hold a flat amount in the added layer, a
// percentage in the multiplier layer and entries in the special list. The names matter as well as
// the values: JStat::SetHero reads the hero table's columns by the names of power, hp, cri,
// cri_damage, speed and def, while evasion and atk_speed start at 0. A weapon's rate of fire goes
// under default_atk_speed and bonuses to it under atk_speed; JStat joins the two into the final
// attack speed. The first key, none, is what a fresh SpecialStat holds.
ENUM(StatType, none, power, hp, cri, cri_damage, speed, def, evasion, atk_speed, atk_speed_absolute, default_atk_speed,
     power_multi, skill_cooldown, covid, covid_strong, power_with_start, damage_with_start, damage_burning,
     damage_icing, damage_bleeding, damage_poisoning, damage_lightening, damage_curse, power_from_death, hp_from_death,
     damage_to_normal, damage_to_elite, damage_to_boss, damage_from_normal, damage_from_elite, damage_from_boss,
     damage_from_trap, damage_up_fire_s, damage_up_ice_s, damage_up_wind_s, damage_up_light_s, damage_up_dark_s,
     damage_up_fire, damage_up_ice, damage_up_wind, damage_up_light, damage_up_dark, cooldown_poisoning,
     cooldown_burning, cooldown_stun, cooldown_slow, cooldown_bleeding, cooldown_lightening, cooldown_curse,
     power_with_hp90, power_with_hp30, def_with_hp90, evasion_with_hp90, cri_with_hp90, cri_damage_with_hp30,
     heal_for_boss_wave, def_for_boss_wave, speed_with_start, heal_with_death, spirit, heal_for_potion, stun_with_start,
     ice_with_start, angry, spunkie, heal_for_wave, power_with_resurrection, heal_with_resurrection, cri_with_damage,
     power_with_cri, atk_spd_with_cri, power_with_death, def_with_death, cri_with_death, cri_damage_with_death,
     power_with_damage, bundle_sub_skill, heal_for_death, cri_with_spirit, cri_for_death, atk_spd_for_death,
     power_for_death, damage_dec_for_wave_start, add_area_pow, add_area_atk_spd, add_area_def, add_area_cri,
     add_area_cri_dmg, add_area_spd, add_area_debuff_pow, add_area_debuff_def, freeze_occur, burn_occur, stun_occur,
     bleed_occur, flame, thunderbolt, icepillar, dark_thorn, fierce_wind, add_exp, add_mps, add_sstone, add_gold,
     rate_up_special_gacha, add_fire_attr_def, add_ice_attr_def, add_light_attr_def, add_wind_attr_def,
     add_fire_pet_pow, add_ice_pet_pow, add_light_pet_pow, add_wind_pet_pow, add_dark_pet_pow, dec_melee_with_dmg,
     dec_range_with_dmg, add_fire_legend, add_ice_legend, add_light_legend, add_wind_legend, add_all_legend,
     add_burning, add_slow, add_poisoning, add_bleeding, add_stun, add_weakness, add_weakness_defult, add_lightening,
     add_curse, add_dmg_pet, add_sps_dmg, sub_hp_add_cri_dmg, add_dmg_pet_with_less_hp, add_cri_with_eva, add_ms_dmg,
     add_dmg_with_att, sub_spd_add_pow, sub_dmg_in_infinite, add_def_with_less_hp, heal_with_eva, cooldown_debuff,
     heal_multi_in_infinite, add_def_with_hitted, add_eva_with_more_hp, sub_spd_add_hp, heal_with_spirit,
     add_pow_with_dash, add_dmg_dash, detoxify_with_howl, add_sps_with_resurrection, add_dash, add_howl,
     phoenix_with_resurrection, sub_dash_add_eva, sub_howl_phoenix, add_cri_dmg_with_resurrection, fire_holysword,
     add_dmg_holysword, add_spd_holysword, fever_with_howl, fever_with_resurrection, create_item_skill_s,
     create_item_skill, create_item_potion)

} // namespace Common
