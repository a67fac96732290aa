// The player's character. It walks where it is steered and shoots by itself whenever it stands still. Its stats come
// from the equipment, the skill book and LimitedStat, and are worked out afresh at every physics step.
//
// One hero serves a whole run: it lives under Root_Hero with its missile pools, and outlives each wave's scene.
// Each group of methods below names the source file that it is in.
#pragma once

#include "game/battle/entities/enemy/JEnemy.h"

class Barrier;
class BattleData;
class MissilePool;

class JHero : public JEnemy {
public:
    // What DamagedCount starts from. The mode records know an untouched hero by it.
    static constexpr int NeverDamagedCount = 47;

    int Hid = 0;
    // The account's level. Each one above the first adds 1% to HP and power.
    int UserLevel = 1;
    // The level in this run, which hides the enemy's level of the base class.
    int Level = 0;
    // Gathered within the current level.
    int Exp = 0;
    // Skill cards yet to be picked.
    int Sp = 0;

    int Power = 0;
    // In percent.
    float Cri = 0;
    mutable float AtkSpdBackup = 0;
    // What the last hit took.
    int64_t DamageForRevenge = 0;
    Ref<class Barrier> Barrier;

    // Its missile pools are ready; the loading screen waits for this.
    bool DonePrepare = false;
    // A skill that is picked gets its pool at once.
    bool AlwaysFire = true;
    // The special skills have stored their cool-downs for the way through a portal.
    bool IsStorable = false;

    // This frame's steering, perhaps turned along a wall.
    float CurH = 0, CurV = 0;
    bool IsMoving = false;
    float MovingTimer = 0;
    bool TouchedNoVisitable = false;
    bool IsDashed = false;
    float DashSpeed = 2;
    // Shows the steering beside the hero.
    Ref<SceneObject> controllPointer;

    float timerFire = 0;
    int FireCount = 0;
    float TargetRefreshTimer = 0;

    // The missiles of passive skills: the fever and the holy sword.
    std::string FeverMissileKey, PassiveMissileKey;
    bool HasPassiveMissile = false;
    float PeriodPassiveMissileBase = 0;
    // By how many percent the period is shortened.
    float PeriodPassiveMissileMulti = 0;
    float TimerPassiveMissile = 0;

    // Stats: JHeroStats.cpp
    bool IsHero() const override { return true; }
    int64_t MaxHp() const override;
    float FirePeriod() const override;
    float AtkSpd() const;
    float MoveSpeed() const;
    float Evasion() const;
    float PeriodPassiveMissile() const;
    void UpdateStat() override;
    void SetDef(float value) override { heroDef = value; }
    float Def() const override { return heroDef; }
    bool IsCriticalDamage(int adder) override;
    bool IsCriticalDamage(int adder, float& extremeAdder) override;
    bool IsExtremeCiriticalDamage(float eCri) override;
    void ApplySpecialStatsWithStart();
    void ApplySpecialStatAfterAppear();
    void ApplyWaveStartBuff();

    // Set-up: JHeroSetup.cpp
    void Prepare() override;
    void InitCommon() override;
    void InitControllPointer();
    void InitCollisionLayer(bool withCreate) override;
    void SetEquipments();
    void ApplySubSkillFromSpecialStats();
    void InitFromSaveFile();
    void Init() override;
    Ref<UI_Enemy> MakeUI(const Ref<SceneObject>& root) override;
    void SetForTestMode();

    // Missile pools: JHeroPools.cpp
    void InitPool(int cnt) override;
    // For the start of a wave.
    void InitPoolEveryTime();
    // A main skill gets the pools of its shot: one taken in the middle of a battle can fire at once.
    void InitPoolImmediately(std::string_view sid);
    void MakeSummonPool(const Ref<MissilePool>& pool, const Ref<SceneObject>& root);
    void SetTransparencyMissile(const Ref<MissileOption>& option);

    // States and steering: JHero.cpp
    void StartAction() override;
    void ChangeCharState(CharState next, bool lockState = false) override;
    using JEnemy::SetDir;
    void SetDir(Vec2 dir) override;
    void Appear() override;
    void None() override;
    using JEnemy::Move;
    void Move() override;
    void Dash() override;
    void FireDummy();
    void Damaged() override;
    void Dying() override;
    void UpdateKeyInput();
    // Walks as steered; false when it is not.
    bool UpdatePos();
    // Turns the steering along a wall that is in the way.
    void MoveFixed();

    // Targets and shots: JHeroShooting.cpp
    void Fire() override;
    void UpdateTarget();
    void RefreshTarget();
    bool IsEnableToShotTarget(const JEnemy& target) const;
    bool IsOutOfRangeTarget() const;
    void FireBaseShot();
    void FireDiagonalShot();
    int64_t GetCurMainMissilePower() const;
    int GetCurMissilePower() const;
    void UpdatePassiveMissileInFire();
    void UpdatePassiveMissileCooltime();
    void MakePassivelMissile();
    void MakeFever(float aliveTime);
    void DestroyCurFeverMissile();

    // Being hit, healed and revived: JHeroDamage.cpp
    void OnTriggerStay(Collider& other) override;
    // Leaves `realDamage` as it is. The attacker must be given.
    int64_t SetDamage(const Ref<JEnemy>& attacker, const Ref<Missile>& missile, int64_t damage, int64_t& realDamage,
                      Vec3 missileDir, bool fixedDamage, bool changeToDamaged = false,
                      std::string_view attAttr = "none", const Ref<SceneObject>& hitTransform = {}) override;
    // The hit that ends an abyss run whose time is up. Nothing lessens it.
    void KillByTimeOut();
    // The HP to be left with: 1 in place of none, once in a run, for a hero with the spirit option.
    int64_t ApplySpiritOption(int64_t left, bool& isSpirit);
    void RunCounter();
    void RunRevenge(const Ref<JEnemy>& target);
    void RunRevenge(const Ref<JEnemy>& target, int64_t damage);
    void RemoveDashBuff();
    void Heal(int amount, bool skipInfiniteException = false) override;
    void HealByPercentage(float percentage, bool skipInfiniteException = false) override;
    void BloodToHp();
    void Resurrection();
    void ApplyOptionWithResurrection();

    // What equipment takes off a hit, in percent: JHeroDefence.cpp
    void ApplyOptionWithDamage();
    int GetOptionValueWithDamageEnemyType(const JEnemy& enemy) const;
    float GetOptionValueDungeonAttributeWithDamage() const;
    float GetOptionValueAttackTypeWithDamage(const Ref<Missile>& missile) const;
    // Counts for one hit only.
    float GetOptionValueWithStart();
    int GetOptionValueWithDamageInfinite() const;
    // The same in points.
    int64_t ApplyDungeonAttributeWithDamage(int64_t org) const;
    int64_t ApplyAttackTypeWithDamage(int64_t org, const Ref<Missile>& missile) const;
    // How long a status effect lasts on the hero.
    float ApplyDebuffCooldown(Entity::BuffType buffType, float aliveTime) const;

    // Levels and skills: JHeroGrowth.cpp
    static constexpr int GetNeedExp(int level) { return 500 * level; }
    void AddExp(int exp, bool directly = false);
    void ForcedPowerLevel(int level);
    void ActionWithAddSKill(std::string_view sid);
    void ActionFlotingShild();

private:
    void OnUpdate() override;
    void OnPhysicsStep() override { UpdateStat(); }

    void RunHeroState();
    void BeginAppearing();

    // 1 + 0.01 × (UserLevel − 1), in hundredths: a whole number, so that the products that it raises are exact.
    int UserLevelHundredths() const { return 99 + UserLevel; }
    float MissingHpShare() const;
    int ComputePower() const;
    float ComputeCriDamage() const;
    float ComputeCri() const;
    float ComputeDef() const;
    void EnterMainLauncherStat();

    void AddMainSkillOfEquipment();
    void RestoreChapterRun();
    void RestoreOtherRun();
    std::vector<std::string> StartSkills() const;
    void AddPickUpBody();

    Routine _InitPool(int cnt);
    Ref<MissileOption> LoadMainLauncher(const std::string& sid) const;
    Ref<MissileOption> AddMainPool(const std::string& sid, int cnt);
    void AddSubPool(const Ref<MissileOption>& launcher, const std::string& sid, int cnt);
    void AddAppendedSkillPool(const Ref<MissileOption>& main, const std::string& sid);
    void AddMainSkillPools(const std::string& sid);
    void AddPassiveSkillPool(const std::string& sid);
    void RefillMainSkillSummons();
    Ref<MissileOption> LoadSkillLauncher(std::string_view sid, std::string_view path);

    void Shoot();
    int64_t PowerOfEachShot() const;

    int64_t TakeHit(Missile& missile, const Collider& missileBody);
    bool AvoidHit();
    void ShowHp();
    int64_t ReducedDamage(const JEnemy& attacker, const Ref<Missile>& missile, int64_t damage, bool fixedDamage);
    void LoseHp(int64_t damage, bool fixedDamage, bool changeToDamaged);

    void BookLevelUp(int level, int ordinal);
    void PerformLevelUp(int level);

    float heroDef = 0;
    Ref<MissileOption> mainLauncher;
    int mainPoolSize = 0; // until the first pools are made
};
