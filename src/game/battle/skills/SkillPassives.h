// What the hero's passive skills add up to. Each value is set by the table action named beside it, and a higher level
// replaces the lower one's. Unless a comment says otherwise, 15 means 15 percent.
#pragma once

#include <vector>

struct SkillPassives {
    // Attack
    float PowerMulti = 0;                // power_up
    float PeriodMulti = 0;               // attack_speed_up; 0.2 is a fifth faster
    float AngryMulti = 0;                // angry; in proportion to the missing HP
    int LevelUpAttackAdder = 0;          // veteran; for each of the hero's levels
    float AddedBuffsPower = 1;           // a factor, which bleeding and curses lower
    float DeathAdder = 0;                // death; the chance to kill outright
    float DeathRateWhenSecondAttack = 0; // baal
    int RevengeDamage = 0;               // revenge
    int CounterDamage = 0;               // counter
    float DashSplash = 0;                // bombing
    float Corrosion = 0;                 // corrosion
    int MultiDeathBombDamage = 0;        // corrosion; a factor

    // Critical hits
    float CriRateAdder = 0;   // cri_up
    float CriDamageMulti = 0; // cri_damage_up
    float RiskyCriDamage = 0; // risky_challenge; at half HP or less
    float RagePercent = 0;    // rage; in proportion to the missing HP
    int FirstAttackCriUp = 0; // strike

    // Defence and growth
    float HpMulti = 100;        // hp_up
    int DefAdder = 0;           // def_up; points
    int IncreaseDefense = 100;  // red_rose
    int CutOffDamage = 0;       // cut_off_damage
    float EvasionRateAdder = 0; // evasion_up
    float Concentration = 0;    // concentration; evasion in proportion to the missing HP
    float PhoenixTimer = 0;     // phoenix; seconds
    int FlotingShild = 0;       // floting_shild; how many shields
    int PetDeffenceUp = 0;      // def_up_pet; pets stop enemy missiles
    float VampireMulti = 0;     // vampire
    int LevelUpHealAdder = 100; // levelup_heal_buff
    int LevelUpExpAdder = 100;  // grow_faster

    // The main shot
    int MainSkillMultiShotCount = 1;  // one after another
    int MainSkillDoubleShotCount = 1; // side by side
    int MainSkillMultiShotPower = 100, MainSkillDoubleShotPower = 100;
    int MainSkillDiagonalShotCount1 = 0;            // diagonal_shot
    int MainSkillDiagonalShotCount2 = 0;            // expansion
    std::vector<float> MainSkillDiagonalShotDegree; // in pairs, +a and -a
    int Storm = 0;                                  // storm; more shots side by side
    float StormBuffDamage = 0;                      // storm; against the stunned
    float PotionReinforce = 0;                      // potion_reinforce; for each potion
    float ElementalMainDamageMulti = 0;             // advanced; a factor
    float PenetrationDamageUp = 0;                  // increase
    float MultiHitDamageUp = 0;                     // execution
    int MultiSplashDamage = 0;                      // justice; a factor
    bool SplashAll = false;

    // Special skills. "Dark" is the attribute "none", and a magician also halves the cool time.
    int Acceleration = 0;       // acceleration
    float Meditation = 0;       // meditation; for skills that stop while the hero moves
    float ElementalMaster = 0;  // elementalmaster; for each attribute held
    float SkillMoreChance1 = 0; // more_chance
    float SkillMoreChance2 = 0; // philosopher
    float FireReinforce = 0, IceReinforce = 0, LightReinforce = 0, WindReinforce = 0, DarkReinforce = 0;
    float FireMagician = 0, IceMagician = 0, LightMagician = 0, WindMagician = 0, DarkMagician = 0, LastMagician = 0;
};
