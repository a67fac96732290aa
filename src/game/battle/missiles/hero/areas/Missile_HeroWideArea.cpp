/*
 * Strikes whoever stands in an area, again and again. Collide starts a victim's period and Move
 * counts it down.
 */
#include "game/battle/missiles/hero/areas/Missile_HeroWideArea.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_HeroWideArea, WindowedMissile, MaxTarget, TracingParent)

void Missile_HeroWideArea::Move() {
    if (state.IsFirstFrame()) Open();
    UpdateWindow();
    // With a limit, expired victims leave HittedIdxes and so free their places for others.
    if (MaxTarget > 0) PenetrationDic.ReleaseExpired(HittedIdxes);
    if (TracingParent) SetPosition(Parent->GetPos(true));
    JObject::Move(Speed);
    EndAtAliveTime();
}

void Missile_HeroWideArea::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    PenetrationDic.Extend(obj.Idx, DamagePeriod);
}
