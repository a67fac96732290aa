/*
 * Flies until its first hit, then brakes and keeps striking that enemy at a set period. Collide
 * sets StartDecSpeed, and from then on Move slows the shot and runs DecTimer. The shot ends at
 * SpeedDecTime after that hit or at AliveTime, whichever comes first.
 */
#include "game/battle/missiles/hero/streams/Missile_HeroLeech.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/enemy/areas/Missile_Tracer.h"

COMPONENT(Missile_HeroLeech, Missile, SpeedDecTime, DamagePeriod, IncScaleWithDamage, ScaleIncSize, ScaleIncDuration,
          OPTIONAL(MissileTracer))

namespace {

// Seconds from full Speed to a standstill: at a Speed of 6, a frame of 0.01 seconds takes off 2,
// so three such frames stop it.
constexpr float BrakingTime = 0.03f;

} // namespace

void Missile_HeroLeech::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    damageTimer.Clear();
    DecTimer = 0;
    PowerByReflect = 100;
    CurSpeed = Speed;
    StartDecSpeed = RunIncScale = false;
    // Undoes the growth that IncScale left on the object in its last flight.
    if (IncScaleWithDamage) Object().SetLocalScale(OrgLocalScale);
    if (MissileTracer) MissileTracer->Object().SetActive(false);
}

void Missile_HeroLeech::Move() {
    if (state.IsFirstFrame()) {
        CheckParentWithStart();
        AimIfToTarget();
    }
    if (IsWaitingToMove()) return;
    Spin();
    if (StartDecSpeed) UpdateDecSpeed();
    JObject::Move(CurSpeed);
    damageTimer.CountDown();
    if ((StartDecSpeed && DecTimer >= SpeedDecTime) || HasReached(AliveTime)) CheckParentAndDestroy();
}

void Missile_HeroLeech::UpdateDecSpeed() {
    // Without the floor of 0, a long frame would turn the speed negative and send the leech
    // backwards.
    CurSpeed = Max(0.f, CurSpeed - Speed / BrakingTime * Time::Delta);
    DecTimer += Time::Delta;
}

bool Missile_HeroLeech::IsCollidable(const JObject& obj) const {
    return IsFirstVictim(obj) && IsEnable && !damageTimer.IsRunning();
}

void Missile_HeroLeech::Collide(JObject& obj, int64_t damage) {
    damageTimer.Start(DamagePeriod);
    RecordHitOnce(obj);
    StartDecSpeed = true;
    // The exchange sets the flag while testing it, so later strikes start no second growth.
    if (IncScaleWithDamage && !std::exchange(RunIncScale, true)) StartRoutine(IncScale(ScaleIncDuration, ScaleIncSize));
    JEnemy* const victim = dynamic_cast<JEnemy*>(&obj);
    if (!MissileTracer || !victim) return;
    MissileTracer->Object().SetActive(true);
    MissileTracer->SetTarget(victim);
    MissileTracer->UpdatePos();
}

Routine Missile_HeroLeech::IncScale(float duration, float tarScale) {
    float scale = Object().LocalScale().X;
    // Going from 1 to 1.2 in 0.25 seconds gives 0.8 a second, and Min stops it at 1.2. A smaller
    // tarScale makes the rate negative, and Max stops it instead. A duration of 0 skips the loop
    // and leaves the scale alone.
    const float rate = (tarScale - scale) / duration;
    for (float timer = 0; timer < duration;) {
        timer += Time::Delta;
        scale = rate > 0 ? Min(scale + rate * Time::Delta, tarScale) : Max(scale + rate * Time::Delta, tarScale);
        Object().SetLocalScale({scale, scale, 1});
        co_await NextFrame();
    }
}
