// A launcher: one attack of a character, whose children are the attack's missiles. Its template says how the attacker
// behaves meanwhile and when the attack is over. It holds back the missiles that must wait, counts them as they start
// and end, and returns to its pool after the last.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/battle/entities/buffs/BuffType.h"
#include "game/battle/entities/movement/MovementType.h"

class JEnemy;
class Missile;
class MissileObject;

namespace Common {
enum class StatType : int;
}

class MissileOption : public Component {
public:
    // What every frame's update reads comes first, in the cache line after the component's own fields: a pass over a
    // crowd reads that line of each member ahead of reaching it.
    float timer = 0;               // since the current firing began
    float EndAttackDuration = 100; // then the attack ends, where the launcher ends it
    float EndDuration = 100;       // then the launcher itself ends
    // Either makes the launcher end the attack, not the animation (ControlAttackerAni).
    bool AttackAniLoop = false, ControlAttackAniInEachMissile = false;

    // Its pool. A count below 1 leaves the size to the owner.
    int ForcedPoolCount = 0;
    bool IsMeleeAttack = false; // the pool travels with the attacker
    // Templates that its missiles fire, and that need pools too.
    Ref<MissileOption> SubMissile, SubMissile2;
    std::string PoolKey;
    Shared<MissileObject> MyPoolObject;

    // The attacker's animation; "attack" when there is no name.
    std::string AttackAni;
    float AttackAniDelayTime = 0;
    AudioClip SoundFire;
    float SoundFireDelay = 0;
    int SoundIdx = -1; // of the hero's fire and hit sounds

    // When the attack ends, if the launcher decides that
    bool EndWithAllMissileDestroy = true;
    bool EndWithLastMissile = false; // as the last one starts
    bool UseForcedNextAttack = false;
    int ForcedNextAttackIdx = 0;

    // When the launcher itself ends early, at EndDuration
    bool DestroyOnDying = true; // otherwise only the waiting missiles are cancelled
    bool DestroyOnStun = true, DestroyOnExtraSkill = true;
    bool DestroyWaitingMissileOnCancel = false;

    // How the attacker approaches for this attack
    MovementType AttackMovingType = MovementType::none;
    std::string MovementName = "name";
    float MovingSpeed = 0, MovingTime = 0, MovementValue_1 = 0, MovementValue_2 = 0, Sight = 0;
    int AttackRange = 0;
    bool SliceDaikon = false, IsSensitive = false;
    bool FireOnMoving = false; // nothing reads it
    float FireOnMovingPeriod = 5;

    // Damage
    std::string Attr = "none";
    Entity::BuffType BuffCritical = Entity::BuffType::none; // a victim with this takes the next two factors
    float BuffCriticalMulti = 1, BuffCriDamageMulti = 1;
    float AttrAdvantageDamageMulti = 1, CriDamageMulti = 1, AtkSpdDamageMulti = 0;
    int AddDamagaToNormal = 0, AddDamagaToElite = 0, AddDamagaToBoss = 0;

    // For the hero's attacks and skills
    std::string AdderOption;
    float AdderOptionValue = 0;
    Common::StatType AdderLimitedStat{};
    int AdderLimitedStatValue = 0;
    int StopOnMoving = -1, Range = -1;
    bool IsContinuedMissile = false;
    std::string AppendedSpecialSkillRes, AppendedSpecialSkillName;
    int AppendedSpecialSkillCount = 0, AppendedSpecialSkillPower = 0, AppendedSpecialSkillFireRate = 0;

    // The current firing
    std::string Idx;
    Ref<JEnemy> Parent;
    int StartCount = 0, FinishCount = 0;
    bool StopPreparedMissile = false; // waiting missiles end instead of starting
    bool EndAction = false;           // the launcher has ended
    bool EndAttackMotion = false;     // and so has the attack

    // The launcher ends the attack, not the animation.
    bool ControlAttackerAni() const { return AttackAniLoop || ControlAttackAniInEachMissile; }
    // Hidden ones too, in the template's order.
    const std::vector<Ref<Missile>>& AllMissiles();

    virtual void Init(const Ref<JEnemy>& parent);
    // Hides the missile for so long, then shows it and runs `action`.
    void StartMissileCoroutine(const Ref<Missile>& missile, float delay, Action<> action);
    void CheckStart(Missile& child);
    virtual void CheckDestroy(Missile& child, bool IsForcedDisableEndAttack);
    void CallParentEndAttack();
    // Without `removeInParent`, the caller takes it off the attacker's list.
    void DestroyForced(bool removeInParent);
    // Those in flight go on.
    void CancelWaitingMissiles();

    void AddCoroutine(RoutineHandle routine) { coroutines.push_back(std::move(routine)); }
    void RemoveAllCoroutine();

protected:
    void OnUpdate() override;

    // False once EndDuration has ended the launcher.
    bool AdvanceTimer();
    int CountActiveMissiles();
    void EndAfterLastMissile(bool leavesAttackRunning);

private:
    std::vector<RoutineHandle> coroutines;
    std::vector<Ref<Missile>> allMissiles;
};
