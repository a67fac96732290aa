// The battle's tuning values, its physics layers (content/layers.txt says which of them meet) and the element cycle.
// Times are seconds and distances world units.
#pragma once

#include "base/math/Vector.h"

#include <string>
#include <string_view>

namespace Entity {

struct GameConstant {
    // Debug switches
    static constexpr bool IsEnableDamageLog = false;
    static constexpr bool IsShowDaily = false;
    static constexpr bool IsEnableStatBuffLog = false;

    // The hero and targeting
    static constexpr int InitialHeroHp = 1000;
    static constexpr float PhoenixTimeWithDamage = 0.375f;
    static constexpr int HeroHealWithLevelup = 10;
    static constexpr float TargetRefreshPeriod = 0.1f;
    static constexpr float SummoneTargetRefreshPeriod = 1;
    static constexpr int SpecialSkillCooltimeWithStartingWave = 0;

    // What status effects do to their carrier. The floats are factors or modifiers, the integers percentages.
    static constexpr float AttackOnBleeding = 0.75f, AttackSpeedOnBleeding = 0;
    static constexpr float AttackOnLightening = 1, AttackSpeedOnLightening = 0.25f;
    static constexpr float AttackOnCurse = 0.85f, AttackSpeedOnCurse = 0.15f;
    static constexpr int MovingSpeedOnBleeding = 100, MovingSpeedOnLightening = 90, MovingSpeedOnCurse = 100;
    static constexpr float MovingSpeedOnSlowing = 0.8f, MovingSpeedOnStrongSlowing = 0.3f;
    // One tick's damage, in percent of the hit that caused the effect.
    static constexpr int DamageBurning = 10, DamageBleeding = 8, DamageLightening = 6, DamageCurse = 60;
    // Extra damage taken for each stack, in percent.
    static constexpr int WeaknessValue = 20;
    static constexpr int MaxWeaknessOverlapCount = 9;

    // How long the effects given by the hero's options last
    static constexpr float BaseStunTime = 2, BaseBurningTime = 5, BaseSlowTime = 5, BaseBleedingTime = 5,
                           BaseLighteningTime = 5, BaseCurseTime = 5, BaseWeaknessTime = 3, BasePoisoningTime = 15;
    // How long after its end an effect cannot take hold again
    static constexpr float CoolTimeBleeding = 0, CoolTimeBurning = 0, CoolTimeStun = 20, CoolTimePoisoning = 0,
                           CoolTimeKnockback = 0.5f, CoolTimeSlow = 0, CoolTimeSlowStrong = 20, CoolTimeLightening = 0,
                           CoolTimeCurse = 0;

    // Speed added on the harder difficulties
    static constexpr float HardMode_MovingSpeedIncValue_Normal = 1, HardMode_MovingSpeedIncValue_Boss = 3;
    static constexpr float InfernoMode_MovingSpeedIncValue_Normal = 2, InfernoMode_MovingSpeedIncValue_Boss = 4;

    // Damage limits, hit chains and prices
    static constexpr int MaxCutOffDamage = 40;
    static constexpr float MultiHitSearchRange = 3;
    static constexpr float MultiHitDecreasePower = 0.75f;
    static constexpr float PenetrationDecreasePower = 0.7f;
    static constexpr float MaxSpecialSkillsCooltimeReduce = 0.5f;
    static constexpr float ForcedIdleTime = 0.7f;
    static constexpr int PriceResurrection = 50;
    static constexpr int HealByPotion = 10;
    static constexpr int MultiRateOfMinGrade = 99;

    // Presentation and physics
    static constexpr float CameraRevisionValue = 2;
    static constexpr Vec3 DamageFontOffset{0, -30, 0};
    static constexpr float GravityAccel = 10;
    static constexpr float MinDistance = 1.5f;

    static constexpr int LayerIgnoreRaycast = 2, LayerUI = 5, LayerEnemy = 9, LayerHero = 10, LayerWall = 11,
                         LayerBody = 12, LayerNoVisitable = 15, LayerNoVisitableGrounded = 16, LayerHeroItemBody = 17,
                         LayerHeroMissile = 18, LayerEnemyMissile = 20, LayerAura = 21, LayerAuraBody = 22,
                         LayerPet = 23, LayerHeroBody = 24, LayerEnemyBody = 25, LayerWallMissile = 26,
                         LayerWallForEnemy = 27, LayerWaterMissile = 28;

    // How long the experience gauge takes to fill that many times.
    static constexpr float LevelupPerformanceTime(int loopingCnt) { return 0.4f * loopingCnt + 0.4f; }

    // Fire beats ice, ice beats light, light beats wind and wind beats fire. A hit's factor is 1.3 when its element
    // beats the defender's, 0.7 the other way round, and otherwise 1.
    static float GetAttributeConstant(std::string_view defAttr, std::string_view attAttr);
    // The element that beats this one, or "none".
    static std::string GetAdvantageAttr(std::string_view attr);
};

} // namespace Entity
