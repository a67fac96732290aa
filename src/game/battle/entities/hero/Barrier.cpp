/*
 * Counts down the two protection times and refreshes the shown objects and the owner's IsPhoenix
 * when a time is set or runs out. Both clocks run together: a barrier of 10 seconds under a
 * phoenix of 4 has 6 left afterwards.
 */
#include "game/battle/entities/hero/Barrier.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Barrier, Component, ObjBarrier, ObjPhoenix)

void Barrier::InitBarrier(float duration) {
    TimerBarrier = duration;
    Refresh();
}

void Barrier::InitPhoenix(float duration) {
    TimerPhoenix = duration;
    Refresh();
}

void Barrier::DecBarrier() {
    // Going through InitBarrier also refreshes the looks, which OnUpdate skips for a time already
    // at or below zero.
    if (TimerPhoenix <= 0 && TimerBarrier > 0) InitBarrier(-1);
}

void Barrier::Refresh() {
    const bool hasPhoenix = TimerPhoenix > 0, hasBarrier = TimerBarrier > 0;
    Parent->IsPhoenix = hasPhoenix || hasBarrier;
    ObjPhoenix->SetActive(hasPhoenix);
    ObjBarrier->SetActive(hasBarrier && !hasPhoenix);
    Object().SetActive(Parent->IsPhoenix);
}

void Barrier::OnUpdate() {
    for (float* timer : {&TimerPhoenix, &TimerBarrier}) {
        if (*timer <= 0) continue;
        *timer -= Time::Delta;
        if (*timer <= 0) Refresh();
    }
}
