/*
 * Moves a growing whirlwind and spaces out its strikes on each enemy. Init restores the starting
 * size and forgets old victims, so a reused object starts afresh. Move then grows it, counts the
 * periods down, steers and advances.
 */
#include "game/battle/missiles/hero/areas/Missile_HeroScaleUp.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_HeroScaleUp, SeekingMissile, OrgScale, MaxScale, DeltaScale, DamagePeriod, MaxTarget)

void Missile_HeroScaleUp::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    SeekingMissile::Init(target, parent);
    PenetrationDic.Clear();
    CurScale = OrgScale;
}

void Missile_HeroScaleUp::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    Spin();
    UpdateScale();
    PenetrationDic.CountDown();
    UpdateGuided();
    JObject::Move(Speed);
    EndAtAliveTime();
}

void Missile_HeroScaleUp::UpdateScale() {
    // From 1 to a MaxScale of 2 at a DeltaScale of 1 takes one second.
    CurScale = Min(MaxScale, CurScale + DeltaScale * Time::Delta);
    Object().SetLocalScale({CurScale, CurScale, 1});
}

void Missile_HeroScaleUp::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    PenetrationDic.Set(obj.Idx, DamagePeriod);
}
