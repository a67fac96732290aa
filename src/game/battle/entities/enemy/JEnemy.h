// A battle character: an enemy, boss, trap, supporter or summoned ally, and the base of the hero and the pets.
//
// A factory makes it from its table row, Prepare gives it bodies, a bar and missile pools, UpgradeStat scales it to the
// battle, and StartAction sets its state machine going. Its object's parent is the character as a whole: that carries
// the rigid body, and beside this object the child "spine" with the figure and its CharInfo. Its fields are in
// JEnemyData.h.
//
// Each group of methods below names the source file that it is in.
#pragma once

#include "game/battle/entities/buffs/BuffType.h"
#include "game/battle/entities/enemy/JEnemyData.h"
#include "game/figures/CharAni.h"

class Missile;
struct AdditionalBuffData;
struct EquipData;
struct Pet;

namespace Common {
enum class StatType : int;
}
namespace Entity {
enum class MovementResult : int;
} // namespace Entity

class JEnemy : public JEnemyData {
public:
    // The stats that the hero works out for itself
    virtual int AdderExp() const { return adderExp; }
    virtual void SetAdderExp(int value) { adderExp = value; }
    virtual int64_t MaxHp() const { return maxHp; }
    virtual void SetMaxHp(int64_t value) { maxHp = value; }
    virtual int64_t Hp() const { return hp; }
    virtual void SetHp(int64_t value) { hp = value; }
    virtual float Def() const { return def; }
    virtual void SetDef(float value);
    virtual float CriDamage() const { return criDamage; }
    virtual void SetCriDamage(float value) { criDamage = value; }
    virtual float FirePeriod() const { return firePeriod; }
    virtual void SetFirePeriod(float value) { firePeriod = value; }
    virtual bool IsHero() const { return false; }

    // Questions, looks and movement: JEnemy.cpp
    void AddDef(float amount) { def += amount; }
    // From 0 to 1.
    float RemainHpPer() const { return float(Hp()) / float(MaxHp()); }
    bool IsBigBoss() const;
    bool HasAffix(BossSpecificityType affix) const { return IsBoss && BossSpecificity == affix; }
    // Alive in the game's sense. Whether the component still exists is what a Ref to it tests.
    bool IsAlive() const;
    bool IsActive() const { return IsAlive() && ActionStarted; }
    // Alive, in sight, and with a body that can be hit.
    bool IsTargetable() const;
    // The whole character, which is this object's parent, and its figure.
    SceneObject& Holder() const { return *Object().Parent(); }
    Ref<SceneObject> Figure() const;

    using JObject::GetPos;
    // With `center`, the middle of its body instead of its feet.
    Vec3 GetPos(bool withHeight, bool center) const;
    Vec3 GetWorldUIPos() const override;
    void UpdateBasePos();
    void UpdateDistanceFromTaget();

    void SetCharAni(CharAni ani, bool loop, bool forced = false);
    void SetCharAni(std::string_view name, bool loop);
    bool IsCharAniDone() const;
    void SetDir(Vec2 dir) override;
    void SetDir(float angle);
    void InitDir(Vec2 dir);
    void LookAt(const Ref<JEnemy>& target);
    void SetShadow(bool isShow);
    void SetTargetOn(bool isOn);
    // All that goes with it when it vanishes: shadow, bar, block body and lasting effects.
    void ShowTrappings(bool isShown);
    void Cloaking(bool isOn);
    void Pause(bool pause);
    virtual void UpdateHitEffect();

    using JObject::Move;
    void Move(float speed) override;
    // With `perfectFixed`, not even status effects change the speed.
    void FixedMove(float speed, bool perfectFixed);
    bool UpdateJump() override;
    virtual void InitMovement();
    // Does nothing when it already has a behaviour under the key.
    void AddMovement(MovementType movement, std::string_view key, float speed, float movingTime, float value1,
                     float value2, int range, float sight, bool sliceDaikon, bool isSensitive);
    // Does nothing when it has no behaviour under the key.
    void ChangeMovement(MovementType movementType, std::string_view key);
    void CheckToTracingMovement();
    void InitWaterMissile(const Ref<Collider>& collider);

    // The battle's hero when nobody is in range.
    Ref<JEnemy> GetNearestHero(float range);
    // Each one listed is nearer than the one before, so these are not everybody in range.
    std::vector<Ref<JEnemy>> GetAllHeros(float range);
    std::vector<Ref<JEnemy>> GetAllEnemys(float range);

    // Set-up: JEnemySetup.cpp
    virtual void Prepare();
    virtual void InitCommon();
    void InitBaseComponents();
    void InitCollider();
    virtual void InitCollisionLayer(bool withCreate);
    void InitUI();
    virtual Ref<UI_Enemy> MakeUI(const Ref<SceneObject>& root);
    void InitHp();
    virtual void Init();
    void InitShadow();
    // JEnemyPools.cpp
    virtual void InitPool(int cnt);

    // States: JEnemyStates.cpp
    virtual void StartAction();
    // Takes effect at the end of this frame's update. A request that the current state does not allow is dropped.
    virtual void ChangeCharState(CharState next, bool lockState = false);
    // Runs the current state's handler.
    void RunState();
    virtual void Appear();
    void ForcedIdle();
    void Stopped();
    virtual void None();
    virtual void AttackIdle();
    virtual void Move();
    // One frame of its movement. It has acted on the result, unless that is one of a pet's.
    Entity::MovementResult DriveMovement();
    virtual void Dash();
    virtual void Stun();
    virtual void Damaged();
    virtual void ForcedMove();
    virtual void ForcedDisappear();

    // Attacks: JEnemyAttack.cpp
    MissileOption& SelectedAttack() const;
    virtual void DecideNextAttack();
    virtual void Fire();
    virtual void Melee();
    void FireMissile();
    // False when it was not attacking.
    bool EndAttack();
    // Takes a launcher from a pool, and powers, places and aims its missiles.
    virtual Ref<MissileOption> MakeMissile(const Ref<JEnemy>& target, int64_t power, std::string_view poolName,
                                           float offsetX = 0, float offsetY = 0, float delay = 0, float addedDegree = 0,
                                           bool useTempTargetPos = true, bool registerCurMissile = true,
                                           bool isOriginMissile = false);
    // Takes a launcher from a pool and puts its missiles of one kind at a point, unaimed.
    template <class T>
    std::vector<Ref<T>> MakeStaticMissile(const Ref<JEnemy>& target, int64_t power, std::string_view poolName,
                                          Vec3 pos) {
        std::vector<Ref<T>> missiles;
        for (Component* missile : PlaceMissiles(SceneObject::Is<T>, target, power, poolName, pos))
            missiles.emplace_back(static_cast<T*>(missile));
        return missiles;
    }
    void PlayMakeMissileSound(const Ref<MissileOption>& missile, bool isMelee = false, bool noUseDefault = false);
    void UpdateMovingMissile();
    void RemoveInCurMissile(const Ref<MissileOption>& missile);
    void RemoveCurMeleeMisiles();
    void RemoveCurMissileWithStun(bool forced = false);
    void RemoveCurMissileWithDying(bool forced = false);
    // A counter that grows with repeated hits and lapses after `adderTime`. False when it is full.
    bool ApplyMissileSupportValue(int adder, float adderTime, int maxValue);
    void UpdateMissileSupportTime();

    // Being hit and healed: JEnemyDamage.cpp
    void OnTriggerStay(Collider& other) override;
    // Returns the full hit; `realDamage` receives the points that it removed. There may be no missile.
    virtual int64_t SetDamage(const Ref<JEnemy>& attacker, const Ref<Missile>& missile, int64_t damage,
                              int64_t& realDamage, Vec3 missileDir, bool fixedDamage, bool changeToDamaged = false,
                              std::string_view attAttr = "none", const Ref<SceneObject>& hitTransform = {});
    // These are asked of the attacker.
    virtual bool IsCriticalDamage(int adder);
    virtual bool IsCriticalDamage(int adder, float& extremeAdder);
    virtual bool IsExtremeCiriticalDamage(float eCri);
    // The defence against a hit, after auras and the affix `careful`.
    float EffectiveDef() const;
    virtual void UpdateStat();
    void CheckDying();
    virtual void Heal(int amount, bool skipInfiniteException = false);
    virtual void HealByPercentage(float percentage, bool skipInfiniteException = false);
    // Whether its HP shows on the HUD instead of on its own bar, which ShowHp updates.
    bool UsesBossGauge() const;
    void ShowHp(float duration, bool directly = false) const;
    void UpgradeToShield(bool isFirst);
    void InitShield();

    // What launchers and the hero's options add to a hit on this character: JEnemyHitOptions.cpp
    int64_t FixOrgDamage(int64_t org, const Ref<Missile>& missile) const;
    float GetFixedCriDamage(float org, const Ref<MissileOption>& missileOption) const;
    int64_t GetDebuffOptionDamage(int64_t org) const;
    int64_t GetAttrOptionDamage(int64_t org, const Ref<Missile>& missile, const Ref<MissileOption>& parent) const;
    int64_t ApplyAttributeWithDamage(int64_t org, const Ref<JEnemy>& attacker) const;
    void ApplyHeroOptionWithCriDamage();
    void ApplyDeathOptions();
    void AddBuffWithOption(int64_t damage, bool isFixed);
    // `percentage` is the chance. Only the slows take `value`; the other effects work theirs out from `damage`.
    virtual void AddBuffFromMissile(Entity::BuffType buffType, float aliveTime, int value, int64_t damage,
                                    float percentage = 100);

    // Dying and coming back: JEnemyDeath.cpp
    virtual void Dying_Fire();
    virtual void Dying();
    virtual void Died();
    void Disappear();
    // The fade-out; true while it lasts.
    bool DyingProcess();
    void Suicide();
    void RunHeroDeathSkill();
    void ApplyHeroSpecialStatsWithEnemyDying();
    int GetGamePoint() const;
    bool IsEnableToRestart() const { return state.GetState() == CharState::died; }
    void RestartChar(Vec3 pos, bool withPos = true);
    virtual void Restart();
    void TransformDisappear();
    void TransformChar(Vec3 pos);
    void TransformStart();
    void SetTransformEnemyUI();

    // Loot: JEnemyLoot.cpp
    void DropLoot();
    void DropLevelUpLoot();
    bool IsEnableToDropStone() const;
    int DropStoneCount() const;
    bool IsEnableToDropMythicStone() const;
    float DropMythicStoneCount() const;
    int DropPotionCount() const;
    bool IsEnableToDropEquipment() const;
    Shared<EquipData> DropEquipment() const;
    bool IsEnableToDropPetPiece(bool forcedSkip) const;
    Shared<Pet> DropPetPiece() const;
    void DropMagicPowerStone();
    void DropSkillStone();
    void DropElixir();
    void DropChristmasOrnament();
    void DropChristmasBossDia();
    void DropMagicJewellery();
    void DropMagicJewellyBoss();
    void DropEventBall();
    void DropEventPetPaper();
    void DropBingoCoin();
    void DropCostumeResources();
    void DropMiracleEventItem();

    // Scaling to the battle: JEnemyScaling.cpp
    void UpgradeStat(int chapter, int floor);
    // `mode` is 1 for the infinite tower, 2 for the abyss, 3 for a boss battle and otherwise a chapter.
    void UpgradeStat_Test(int diff, int chapter, int floor, int mode);
    // A `diff` of -1 is the run's own.
    void UpgradeForNormal(int64_t baseHp, int chapter, int floor, int diff = -1);
    void UpgradeForAbyss(int64_t baseHp);
    void UpgradeForInfinite(int64_t baseHp);
    void UpgradeForDodge(int64_t baseHp);
    void UpgradeForBossBattle(int64_t baseHp);
    void UpgradePowerForBossBattle(int num);
    void UpgradeToElite(bool skipUpdateUI, bool first);

    // Bosses: JEnemyBoss.cpp
    void LevelUp();
    BossSpecificityType GetInfernoBossUpgradeStat() const;
    void MakeInfernoBossAuraEffect(BossSpecificityType type);
    // Empty for no affix. `isNoTrans` says that the name is not a text key.
    std::string GetInfernoBossAffiexsName(BossSpecificityType type, bool& isNoTrans) const;
    // Puts it on the HUD. With `sharesGauge` its HP is added to that of the wave's other bosses.
    void ShowAsBoss(bool sharesGauge);
    void StartBossAure(float aliveTime);
    void OnBossBuff(const Ref<JEnemy>& target, Entity::BuffType bufftype, float aliveTime, bool& isRuning, int value);
    void Fury(bool refreshEffect);
    void UnFury();
    void UpdateFuryTimer();
    void UpdateDecDelayTimer();

    // Timers: JEnemyTimers.cpp
    void UpdateForcedDieTimer();
    void StartForcedDie(float delaytime);
    Routine OnForcedDie(float delaytime);
    void UpdateSummonerTimer();
    void UpdateAliveTimer();
    void UpdateIncSpeedTimer();

    // What auras give it, one entry to an aura: JEnemyAuras.cpp
    void AddOthers(Common::StatType statType, int value, int id);
    void RemoveOthersWithId(int id);
    int GetOthersAsInt(Common::StatType statType) const;
    bool IsContains(int type) const;
    void ClearLimitedBuffs();
    void RemoveAllAuraEffect();

    // A pet's unlocked options: JEnemyPetOptions.cpp. The "Set" methods write only when they answer true.
    void ApplyAuraOption();
    void ApplyMissileOccurOption(const Ref<MissileOption>& res);
    bool SetMissileOccurOptionValue(Entity::BuffType& type, float& buff_value) const;
    void ApplyMissileOccurOptionForWorldBoss(const Ref<MissileOption>& res);
    bool SetMissileOccurOptionValueForWorldBoss(std::vector<AdditionalBuffData>& additionalBuff) const;
    void ApplyIdleOption();
    bool SetIdleOptionValue(std::string& movingmissileres, int& movingmissilepower) const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Component*> PlaceMissiles(SceneObject::ComponentTest isOfKind, const Ref<JEnemy>& target, int64_t power,
                                          std::string_view poolName, Vec3 pos);

    int adderExp = 0;
    int64_t maxHp = 0, hp = 0;
    float def = 0, criDamage = 0, firePeriod = 0;
};
