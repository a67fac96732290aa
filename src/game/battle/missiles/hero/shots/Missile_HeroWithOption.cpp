/*
 * Steers in Move but travels in OnPhysicsStep, with Movable carrying the decision from one to the
 * other. Init settles once per launch whether the shot is a mythic one. Collide reads that at each
 * enemy hit, and fires the appended launcher before the kind's own OnStruck.
 */
#include "game/battle/missiles/hero/shots/Missile_HeroWithOption.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"

#include <cmath>

COMPONENT(Missile_HeroWithOption, OptionShot, OPTIONAL(MythicAppendedMissile), MythicAppendedMissileFrequency,
          MythicAppendedMissilePowerMulti, MythicAppendedMissileFromPlayer)

bool Missile_HeroWithOption::IsEveryNthShot(float frequency) {
    // With a frequency of 3, counts of 3, 6 and 9 leave 0 and match. A frequency of 0 gives NaN,
    // which equals nothing, so no shot matches.
    return std::fmod(float(GameMgr::Instance->Hero->FireCount), frequency) == 0;
}

void Missile_HeroWithOption::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    OptionShot::Init(target, parent);
    // A reused shot may still hold true from its last flight, and a physics step could then move
    // it before Move has steered it.
    Movable = false;
    isMythicFiring = MythicAppendedMissile && IsEveryNthShot(MythicAppendedMissileFrequency);
}

void Missile_HeroWithOption::Move() {
    Movable = Steer();
    if (Movable) EndAtAliveTime();
}

void Missile_HeroWithOption::OnPhysicsStep() {
    const float speed = StepSpeed();
    if (Movable && !IsCollided) Advance(speed, Time::Delta);
}

void Missile_HeroWithOption::ReflectMissile(Vec2 normal) {
    Missile::ReflectMissile(normal);
    HittedIdxes.clear();
    PenetrationByIdx.clear();
}

void Missile_HeroWithOption::Collide(JObject& obj, int64_t damage) {
    OptionShot::Collide(obj, damage);
    JEnemy* const victim = dynamic_cast<JEnemy*>(&obj);
    // A hit on anything but an enemy gets the base handling alone.
    if (!victim) return;
    if (UseMythicAppnededMissile()) FireMythicAt(*victim);
    OnStruck(*victim);
}

void Missile_HeroWithOption::FireMythicAt(JEnemy& victim) {
    const Ref<MissileOption> launcher =
        Parent->MakeMissile(&victim, ScaledPower(MythicAppendedMissilePowerMulti), PoolOf(*MythicAppendedMissile));
    const Vec3 source = Targeting::AimPoint(MythicAppendedMissileFromPlayer ? *Parent : victim);
    for (const Ref<Missile>& missile : launcher->Object().FindAllInChildren<Missile>()) {
        missile->SetDirAndPosition(Targeting::AimPoint(*Parent), source, {}, 0, 0, 0, 0);
        // This comes last and so decides the start: the parent's GetPos instead of its aim point,
        // or else the victim's aim point.
        missile->SetPosition(MythicAppendedMissileFromPlayer ? Parent->GetPos(true) : source);
    }
}
