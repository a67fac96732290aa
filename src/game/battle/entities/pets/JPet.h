// A pet that fights beside the hero, borrowing the hero's power and critical hits. It chases a target of its own, comes
// back when it has none or has strayed too far, and then wanders about the hero. It is made once in a battle and
// prepared again for every wave.
#pragma once

#include "engine/physics/Physics.h"
#include "game/battle/entities/enemy/JEnemy.h"

class JHero;

class JPet : public JEnemy {
public:
    enum class FindResult { first_Wall, first_Enemey, not_Find, None };

    Ref<JHero> Leader;
    int Rare = 0;
    float FollowDist = 4;
    // Nothing in a battle reads these two.
    float QuickReturnDist = 2;
    Ref<JEnemy> TracingTarget;
    float TargetRefreshTimer = 0;
    Ref<Missile> MissileTarget;
    // A target listed here is given up.
    std::vector<Ref<JEnemy>> NoWayTargetList;

    // It is on its way back to the hero, or wandering about it.
    bool NoAttackMoving = false;
    // It keeps to its present movement.
    bool LockMovement = false;
    Action<> CallbackDoneBackToHero;

    // Set-up: JPetSetup.cpp
    void Prepare() override;
    void RePrepare();
    void InitCommon() override;
    void InitCollisionLayer(bool withCreate) override;
    void InitPool(int cnt) override;
    void Init() override;
    void InitMovement() override;

    // States and power: JPet.cpp
    void StartAction() override;
    void ChangeCharState(CharState next, bool lockState = false) override;
    void Appear() override;
    void None() override;
    using JEnemy::Move;
    void Move() override;
    void Fire() override;
    void Melee() override;
    void DecideNextAttack() override;
    // Fires the skill that goes off by itself, if the pet has one.
    void UpdateIdleOption();
    void SetEachSkillCumstomValue(const Ref<Missile>& missile);
    void OnTriggerStay(Collider& other) override {}

    float CriDamage() const override;
    float Cri() const;
    float PowerMulti() const;
    // The share of the hero's power that its level and rarity are worth, in percent.
    float DamageCalc() const;
    // The same in tenths, a whole number.
    int DamageTenths() const;
    int64_t GetPower(int64_t missilePower) const;
    int64_t GetPowerForSkill(int64_t missilePower) const;
    using JEnemy::IsCriticalDamage;
    bool IsCriticalDamage(int adder, float& extremeAdder) override;
    bool IsExtremeCiriticalDamage(float eCri) override;

    // Following and targets: JPetTargets.cpp
    void BackToHero();
    void GoToFight();
    void StartAround();
    bool LeaderInRange(float range) const;
    void UpdateTarget();
    void RefreshTarget();
    void RefreshMissileTarget(float range);
    bool IsEnableToShotTarget(const JEnemy& target) const;
    bool IsEnableToShotTargetForSkipWall(const JEnemy& target) const;
    bool IsEnableToShotTargetForRange(const JEnemy& target) const;
    FindResult IsEnableToShotTargetForMelee(const JEnemy& target) const;

private:
    void OnStart() override;
    void OnUpdate() override;

    // The key under which it holds a movement.
    static std::string KeyOf(MovementType type);

    Ref<MissileOption> PrivateCopyOf(const Ref<MissileOption>& launcher);
    void AddAttackPool(const Ref<MissileOption>& source, int cnt);
    void AddDyingPool();
    void AddMovingPool();

    void RunPetState();
    void TakeAim(bool isMelee);
    void Launch();
    void EndAttackWithAnimation();

    bool HasValidTarget() const;
    void ComeBackBeforeFighting();
    FindResult FindFirstOnLine(const JEnemy& target, float radius, LayerMask layers) const;

    // Hidden; holds its own copies of its launchers.
    Ref<SceneObject> templateShelf;
};
