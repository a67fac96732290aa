/*
 * Gives a missile a span of time in which it can strike. Init closes it and clears the timers left
 * from the last launch. A derived Move calls Open on its first frame and UpdateWindow on each
 * frame, which also runs down the victims' periods.
 */
#include "game/battle/missiles/hero/bases/WindowedMissile.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(WindowedMissile, Missile, StartTime, EndTime, DamagePeriod, StartFromParentPos, OPTIONAL(SpineAnimation))

void WindowedMissile::OnCreate() {
    Missile::OnCreate();
    IsEnable = false;
}

void WindowedMissile::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    // Closed until UpdateWindow opens it, so a reused missile cannot strike before StartTime.
    IsEnable = false;
    PlayIdle(SpineAnimation);
    PenetrationDic.Clear();
    damageTimer.Clear();
}

void WindowedMissile::Open() {
    if (StartFromParentPos) SetPosition(Parent->GetPos(true));
    BeginAimed();
}

void WindowedMissile::UpdateWindow() {
    UpdateHitWindow(StartTime, EndTime);
    PenetrationDic.CountDown();
}

void WindowedMissile::StartPeriodOf(const JObject& obj) {
    RecordHitOnce(obj);
    // With a DamagePeriod of 0.5 the victim's entry runs for half a second of UpdateWindow calls.
    PenetrationDic.Set(obj.Idx, DamagePeriod);
}
