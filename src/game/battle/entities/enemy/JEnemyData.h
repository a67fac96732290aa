// What a battle character is and holds: its identity, stats, state, movement, attacks, timers, parts and looks. JEnemy
// (JEnemy.h) is what it does with them; this base only keeps the fields together, and no one makes one on its own.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/battle/entities/CharState.h"
#include "game/battle/entities/JObject.h"
#include "game/battle/entities/enemy/EnemyTraits.h"
#include "game/battle/entities/movement/JTimer.h"
#include "game/battle/entities/movement/MovementType.h"
#include "game/framework/StateMachine.h"

class BossPatternController;
class Buffs;
class CharInfo;
class CircleCollider;
class EffectObject;
class JAction;
class MissileOption;
class Shadow;
class SpineRenderer;
class UI_Enemy;
struct LimitedStatBuff;

namespace Entity {
class Movement;
} // namespace Entity

class JEnemyData : public JObject {
public:
    static constexpr float HitBlinkTime = 0.1f;
    static constexpr float MaxColorAlpha = 0.7f;
    static constexpr int FuryStepCount = 5;
    static constexpr float FuryPhaseTime = 20;
    // The RootParentIdx of a character that belongs to no family of splitting enemies.
    static constexpr const char* NoFamily = "NULL";

    // Who it is
    std::string Eid, Name, Attr, gender;
    int Level = 0;
    bool IsBoss = false, IsWorldBoss = false, IsElite = false, IsTrap = false, IsPet = false;
    bool IsSupporter = false;     // never a target, and takes no status effects
    bool IsSummoner = false;      // a summoned ally of the hero
    bool IsEnemySummoner = false; // made by an enemy's summon missile
    bool IsSummonerBoss = false;  // one of its attacks summons
    bool IsSummoned = false;      // out of its summon pool at present
    bool IsRegenEnemy = false;
    bool IsMimic = false; // leaves when its AliveTimer runs out
    bool IsHide = false;
    bool SkipForTarget = false;
    bool AttackOnceSummoner = false;
    ::DodgeEnemyType DodgeEnemyType = DodgeEnemyType::none;
    BossSpecificityType BossSpecificity = BossSpecificityType::none;
    std::string MissileTag, BodyTag;

    // Stats. The "Org" ones are the table's, before any scaling.
    int64_t OrgHp = 0;
    float OrgDef = 0;
    int AdderGold = 0;
    bool IsNoDrop = false;
    float Mass = 1;
    float FirePeriodMulti = 0;
    bool IsPhoenix = false; // takes no damage
    int DamagedCount = 0;
    std::vector<Shared<LimitedStatBuff>> OthersBuffs; // what auras give it

    // An elite's shield
    int64_t Shield = 0, MaxShield = 0;
    bool IsShield = false;
    int ShieldMultiValue = 3;
    float ShieldRate = 0.25f;

    // State, and beside it the timers and switches that every frame's update reads, so that a pass over a crowd reads
    // few cache lines of each: the machine's state and clock come after its lists (StateMachine.h), and its movement
    // follows.
    Entity::StateMachine<CharState> state{CharState::wait_for_game_start, {CharState::dying, CharState::died}};
    Entity::JTimer Timer;
    bool IsInit = false;
    bool ActionStarted = false;
    bool IsSetDef = true; // UpdateStat has yet to see the defence
    bool TimerMissileSupportIsOn = false;
    float TimerMissileSupport = 0;
    float ForcedDieTimer = 0;
    float SpeedMultiValue = 1;
    // The blink of a hit
    float HitTimer = HitBlinkTime + 1, ColorAlpha = MaxColorAlpha, ColorDelta = 0.05f;
    bool IsUpColor = false;
    // What it fires while it moves
    Ref<MissileOption> MovingMissileRes;
    float MovingMissileTimer = 0;
    float IdleTime = 1, AttackIdleTime = 1;
    bool IsStaticTimer = false; // idles for exactly IdleTime, not for a random part of it
    bool IsCloaking = false, CloakingOnMoving = false;

    // Movement
    MovementType Movement = MovementType::tracing;
    float MovementTime = 1, MovementValue_1 = 0, MovementValue_2 = 0, TriggerValue = 0, Sight = 0;
    int AttackRange = 1;
    bool IsSensitive = false, SliceDaikon = false;
    bool IsFirstMoving = true;
    bool IsRunningContinuously = false;
    Shared<Entity::Movement> mover;
    OrderedMap<std::string, Shared<Entity::Movement>> Movements;
    Ref<BossPatternController> Controller;
    Vec3 ForcedTargetPos;
    float DistanceFromTarget = 0;

    // Attacks. The launchers in the "Res" fields are templates; there are always four powers.
    std::vector<Ref<MissileOption>> MissileRes;
    std::vector<int64_t> MissilePower, MissilePowerOrg;
    int SelectedAttackIdx = 0;
    float SelectedAttackAniDelayTime = 0;
    bool IsForcedNextAttack = false;
    int ForcedNextAttackIdx = 0;
    Vec3 TempTargetPos, TempTargetDir; // the aim taken when the attack began
    Ref<MissileOption> CurMissile;
    std::vector<Ref<MissileOption>> CurMissiles;
    int64_t MovingMissilePower = 0; // of MovingMissileRes, in percent of the hero's power
    int SupportMissileValue = 0;    // while TimerMissileSupport runs

    // Death, splitting and transformation
    ::DeathType DeathType = DeathType::normal;
    Ref<SceneObject> DeathMissileRes;
    int64_t DeathMissilePower = 0, MissilePowerOrgDeath = 0;
    bool IsSkipDeathFire = false, IsSuicide = false, IsForcedDie = false;
    bool StartDyingProcess = false, DoneCheckDying = false;
    bool SummonWithDying = false, DoneSummon = false;
    std::string RootParentIdx = NoFamily;
    bool IsTransformed = false; // the second form
    Ref<JEnemy> TransformedEnemy;

    // Timers
    float AliveTimer = 0, SummonTimer = 0, IncSpeedTimer = 0;
    int IncSpeedCnt = 1;
    float FuryNormalTimer = FuryPhaseTime, FuryTimer = FuryPhaseTime, DecDalayTimer = 20;
    bool IsFury = false;
    int CurFuryStep = 0;

    // Parts
    Ref<CharInfo> charInfo;
    Ref<SpineRenderer> spineRenderer;
    Ref<JAction> action;
    Ref<Buffs> Buff;
    Ref<UI_Enemy> ui;
    Ref<CircleCollider> BodyForMissile; // where it can be hit
    Ref<CircleCollider> BodyForMap;     // keeps it on walkable ground
    Ref<CircleCollider> BodyForBlock;   // keeps it out of other characters
    Ref<CircleCollider> Aura;
    bool IsEnteredHero = false;

    // Looks
    Ref<::Shadow> Shadow;
    Ref<SceneObject> TargetMark, EliteEffect, ShieldEffect;
    Shared<EffectObject> BodyForMissileObj, BossAuraEffectObject, BossFuryEffectObject[FuryStepCount];
    OrderedMap<int, Shared<EffectObject>> AuraEffect; // by the aura's id

protected:
    JEnemyData() = default;
};
