// Anything that an attack puts on the field, for either side: a shot, an area, a beam, a rush. It is a child of the
// launcher that fires it (MissileOption) and is reused with it. By itself it flies straight, and ends at a victim, a
// wall, the edge of the view or the end of its time; the kinds derived from it replace some of that (docs/missiles.md).
//
// Whoever is touched works out the damage. The missile only says whether it may hit, how hard, and what becomes of it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "game/battle/entities/JObject.h"
#include "game/battle/entities/buffs/BuffType.h"
#include "game/battle/entities/movement/JTimer.h"
#include "game/framework/StateMachine.h"

#include <optional>

class Block;
class MissileOption;
class ParticleSystem;
class Skeleton;
class TrailRenderer;
struct CastHit;

// Only kinds enter `none` and the later moves.
ENUM(MissileState, none, move, move2, move3, move4, collision, disappear)

// One phase of a speed curve: from that time in the state on, the speed changes at that rate until it meets the bound.
struct AccelData {
    float DelayAccel = 0, Accel = 0, MaxSpeed = 0;
};

// The same for a scale.
struct DeltaData {
    float Delay = 0, Delta = 0, Max = 0;
};

// A status effect that a pet's option adds to its missiles.
struct AdditionalBuffData {
    Entity::BuffType Buff = Entity::BuffType::none;
    float BuffPercentage = 100;
    float BuffAliveTime = 5;
    int BuffValue = 0;
};

class Missile : public JObject {
public:
    // Of the circle that is cast to look for walls.
    static constexpr float CastRadius = 0.23f;
    static constexpr float LingerSpeed = 0.001f;

    // How it moves and grows: phases of its speed and size curves, each from its time in the state on. The single
    // phase of speed at the end counts when the list is empty.
    std::vector<AccelData> AccelDatas;
    std::vector<DeltaData> SizeXDatas, SizeYDatas;
    // Whose it is
    Ref<JEnemy> Parent;
    std::string Sid; // the damage meter's key
    bool IsSpecialSkill = false, IsMainSkill = false;
    bool IsOriginMissile = false; // a first shot, not a copy made of one
    // Set by the skill code, for the kinds that want them.
    int TargetCount = -1, CustomValue = 0;
    float StatUp = -1;

    // What a hit does
    int64_t OrgPower = 0, Power = 0;
    float PowerMulti = 1;
    std::string Attr = "none";
    int AdderCri = 0;
    bool NoDamage = false, IsFixedDamage = false;
    bool IsLaser = false; // its hits show on the victim
    bool Knockback = false;
    float KnockbackSpeed = 8, KnockbackTime = 0.08f;
    Entity::BuffType Buff{}, Buff_1{}, Buff_2{};
    float BuffPercentage = 100, BuffPercentage_1 = 100, BuffPercentage_2 = 100;
    float BuffAliveTime = 0, BuffAliveTime_1 = 5, BuffAliveTime_2 = 5;
    int BuffValue = 0, BuffValue_1 = 0, BuffValue_2 = 0;

    // Time, in seconds
    float Delay = 0, DelayTimer = 0; // it is hidden until the one has caught up with the other
    bool DontActiveAfterMakeMissileDelay = false;

    // Where it starts. Its template's position and rotation count from the direction of the target.
    bool ToTarget = false; // aims at where the target is now
    bool IgnoreParentDir = false, IgnoreParentOffset = false, IgnoreParentOffsetRadius = false;
    bool NoRotatePosition = false;
    bool AddRandomDegree = false, AddRandomOffset = false;
    float RandomDegree = 0, RandomOffsetX = 0, RandomOffsetY = 0;
    bool DependOnMissileOption = false; // the launcher places it
    bool GlobalMapOffset = false;       // anywhere in a fixed area of the map
    float GlobalMapOffsetX = 0, GlobalMapOffsetY = 0, GlobalRandomOffsetX = 0, GlobalRandomOffsetY = 0;
    bool StartFromTargetPos = false, UseCurrentTargetPos = false;
    Ref<Missile> ParentMissile;
    bool BasedOnParentMissileRotation = false, StartFromParentMissile = false;
    float SnapshotTargetPosTime = 0; // when SnapshotTargetPos renews the aim
    bool IsDeathSameTime = false;    // the attacker dies as it starts
    // The template's own placement.
    Vec3 OrgLocalPos, OrgLocalScale{1, 1, 1};
    float OrgLocalRotation = 0;

    // Its size when first fired
    float InitSizeX = 0, InitSizeY = 0;

    // Walls and the edge of the view
    bool SkipWall = false, RemoveWithWall = false;
    bool IsWallAttribute = false;  // is itself a wall
    bool IsWaterAttribute = false; // bars the way to walkers
    Ref<Collider> ColliderForWall;
    int ReflectCount = 0, ReflectedCount = 0;
    int PowerByReflect = 100; // the percentage that a bounce leaves

    // Its victims, and its end
    std::vector<std::string> HittedIdxes;
    int PenetrationCount = 0, PenetratedCount = 0;
    int PowerByPenetration = 100;            // kept for the tables' sake; nothing reads it
    float MultiDamagePeriod = -1;            // likewise
    bool IsStarted = false, IsEnded = false; // launched; its end reported
    bool IsSmoothDisappear = false;          // stands still until its particles are done
    Ref<Missile> ChildMissile;               // released where this one hits
    float ChildMissilePowerMulti = 1;

    // Looks and sound
    std::vector<Ref<ParticleSystem>> ParticleEffects;
    Ref<TrailRenderer> Trail;
    Ref<ParticleSystem> TrailParticle;
    AudioClip SoundFire;

    // Firing: Init, and then the placement, at once or after the delay.
    virtual void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent);
    void SetDirAndPosition(Vec3 basePos, Vec3 targetPos, Vec3 center, float radius, float offsetX, float offsetY,
                           float addedDegree);
    virtual void InitWaterAttribute();
    virtual void InitWithStart() {}
    // Cuts its own share of the wait.
    void FireImmediately() { DelayTimer += Delay; }
    // Shows another missile of its launcher, which has been waiting hidden, at its own place.
    void ReleaseHere(Missile& other) const;

    // These also turn the picture, unless LockRotation is set.
    void SetDir(Vec2 dir) override { SetDirWithAdderAngle(dir, 0); }
    void SetDir(float angle);
    void SetDirWithAdderAngle(Vec2 dir, float adder);

    // A victim asks these three in turn.
    virtual bool IsCollidable(const JObject& obj) const;
    virtual int64_t PrepareCollidePower(const std::string& idx);
    virtual void Collide(JObject& obj, int64_t damage);
    void AddHittedObj(const JObject& obj) { HittedIdxes.push_back(obj.Idx); }
    // Lets that object be hit again after so long in flight. There is room for one such request.
    void ReserveRemoveIdxAction(std::string idx, float delay);

    // Walls. A Block calls the last two, for an enemy's missile and for one of the hero's side.
    void OnCollisionEnter(const ::Collision& collision) override { OnSolidContact(collision); }
    virtual void OnSolidContact(const ::Collision& contact);
    virtual void ReflectMissile(Vec2 normal);
    virtual void CollideBlock(Block& block);
    virtual void CollideBlockWithTrigger(Block& block) { EnterCollision(); }

    // Its launcher
    Ref<MissileOption> Launcher() const;
    std::string GetMissilePoolName() const;
    void CheckParentWithStart();
    // Ends this missile. The launcher hides it, and ends with its last one.
    void CheckParentAndDestroy(bool IsForcedDisableEndAttack = false);
    // Ends the whole launcher.
    void CheckParentAndDestroyForced(bool runEndAttack);
    void StopParentPreparedMissiles();
    // Takes back whatever it has granted its attacker.
    virtual void EndBuff() {}

protected:
    void OnCreate() override;
    void OnUpdate() override;

    // One of these runs each frame, by the state.
    using JObject::Move;
    virtual void None() {}
    virtual void Move();
    virtual void Move2() {}
    virtual void Move3() {}
    virtual void Move4() {}
    virtual void Collision();
    virtual void Disappear();

    virtual void CheckOutOfMap();
    // Whether the curve has set SpeedWithAccel in this frame.
    bool UpdateAccel();
    void UpdateReservedRemoveIdx();

    // The steps of which the kinds make their moves
    bool HasReached(float stateTime) const { return state.GetStateTime() >= stateTime; }
    bool IsWaitingToMove() const { return StartMovingTime > 0 && !HasReached(StartMovingTime); }
    // The usual first frame: tells the launcher, aims if ToTarget says so, and plays the sound.
    void BeginAimed();
    // The same for a kind that never aims.
    void Begin();
    void AimIfToTarget();
    void PlayFireSound() const;
    void Spin();
    // Advances the speed curve, and gives this frame's speed.
    float StepSpeed() { return UpdateAccel() ? SpeedWithAccel : Speed; }
    void FlyOn() { Move(StepSpeed()); }
    // All but still: a beam drifts up by a hair while it strikes.
    void Linger() { JObject::Move(Vec2(0, 1), LingerSpeed); }
    // Enabled from the one time in the state until the other.
    void UpdateHitWindow(float startTime, float endTime);
    void EndAtAliveTime();
    void EnterCollision();
    void EndAndDisappear();
    void ReleaseChildMissile();
    // Swings it round a point, and turns it by as much.
    void RotateAround(Vec3 center, float degrees);
    static void PlayIdle(const Ref<Skeleton>& figure);

    bool CanHit() const { return IsEnable && !IsCollided; }
    bool HasHit(const JObject& obj) const;
    // Whether it has struck nobody yet, or this one first.
    bool IsFirstVictim(const JObject& obj) const { return HittedIdxes.empty() || HasHit(obj); }
    void RecordHitOnce(const JObject& obj);

    static bool IsWall(const Collider& collider);
    // What stops an enemy's shot or sight on that way.
    static std::optional<CastHit> CastAtWalls(Vec2 origin, Vec2 dir, float distance, float radius = CastRadius);
    // Bounces off a wall area that it entered along `heading`, or ends there. True when it has turned.
    bool BounceOffBlock(Vec2 heading);

private:
    void NotePhases();
    void ResetSize();
    void RestartLooks();
    void RunState();
    void UpdateCommon();
    void TakeTargetSnapshot();
    void UpdateSize();
    void BeginSmoothDisappearance();
    bool MeetWall();
    void Bounce(Vec2 normal);
    void LosePowerToBounce() { Power = Power * PowerByReflect / 100; }
    float FiringAngle(Vec2 toTarget);
    void Place(Vec3 basePos, Vec3 targetPos, Vec3 center, Vec2 offset, float angle);

    Entity::JTimer Timer;
    // Its phases of the speed and size curves, read only when they have phases.
    int AccelDataIndex = 0, SizeXDataIndex = 0, SizeYDataIndex = 0;
    std::string ReservedRemoveHittedIdx;
    std::vector<Ref<Skeleton>> SpineAnimList;
    bool IsInitSpineAnim = false;

public:
    // What every frame's update reads lies side by side at the end, so that a pass over a crowd of missiles reads few
    // cache lines of each, and the fields that a kind's frame reads, which it declares first, follow on: its state
    // first, as what a frame reads of a machine comes after the machine's lists, then its numbers and switches.
    Entity::StateMachine<MissileState> state{MissileState::move};
    // Its time, in seconds
    float MyTimer = 0; // since Init
    float StartMovingTime = 0;
    float AliveTime = 99;
    // The single phase of speed
    float DelayAccel = 0, Accel = 0, MaxSpeed = 0;
    float SpeedWithAccel = 0;
    float RotationDegreeOnMoving = 0;
    // How far beyond the edge of the view it may fly.
    float CamRangeToleranceX = 0, CamRangeToleranceY = 0;
    bool IsInitSize = false;
    bool RotateOnMoving = false;
    // Renews the attacker's aim at SnapshotTargetPosTime, for the missiles that follow.
    bool SnapshotTargetPos = false, SnapshotTargetPosDone = false;
    bool IsCollided = false;

private:
    // Whether AccelDatas and the lists of size phases have any, so that a frame need not read them.
    bool speedHasPhases = false, sizeHasPhases = false;
    // A victim that it will forget after so long (ReservedRemoveHittedIdx).
    bool IsReservedRemoveHittedIdx = false;
    float ReservedRemoveHittedIdxTimer = 0; // one set at 0 or less never fires
};
