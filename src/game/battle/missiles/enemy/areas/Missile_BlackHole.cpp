/*
 * Opens for a time, notes who is in range at the opening, and drags them towards its centre each
 * frame until EndTime. UpdateWindow runs before Pull, so the pull starts on the frame of opening
 * and is gone on the frame of closing.
 */
#include "game/battle/missiles/enemy/areas/Missile_BlackHole.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_BlackHole, Missile, Range, PullSpeed, StartTime, EndTime, StartFromParentPos, TargetReverse,
          OPTIONAL(SpineAnimation), OPTIONAL(SubMissile), SubMissileFireTime)

void Missile_BlackHole::OnCreate() {
    Missile::OnCreate();
    IsEnable = false;
}

void Missile_BlackHole::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    IsEnable = hasReleasedSubMissile = false;
    Targets.clear();
    if (SubMissile) SubMissile->Object().SetActive(false);
    PlayIdle(SpineAnimation);
}

void Missile_BlackHole::Move() {
    if (state.IsFirstFrame()) {
        Begin();
        if (StartFromParentPos) SetPosition(Parent->GetPos(true));
    }
    UpdateWindow();
    if (SubMissile && HasReached(SubMissileFireTime) && !std::exchange(hasReleasedSubMissile, true))
        ReleaseHere(*SubMissile);
    if (IsEnable) Pull();
    EndAtAliveTime();
}

void Missile_BlackHole::UpdateWindow() {
    // Tested before the start, so a window past its end cannot open again.
    if (HasReached(EndTime)) {
        IsEnable = false;
    } else if (state.IsOverTime(StartTime)) {
        IsEnable = true;
        Targets = GetTargets(Range);
    }
}

void Missile_BlackHole::Pull() {
    for (const Ref<JEnemy>& victim : Targets)
        if (victim && !victim->IsBigBoss() && !victim->IsWorldBoss)
            victim->Move(Targeting::SpatialDirection(victim->GetPos(true), Position()), PullSpeed);
}

int Missile_BlackHole::GetTargetLayer() const {
    // A hero's area pulls enemies and an enemy's pulls heroes; TargetReverse swaps both.
    return Parent->IsHero() != TargetReverse ? Entity::GameConstant::LayerEnemy : Entity::GameConstant::LayerHero;
}

std::vector<Ref<JEnemy>> Missile_BlackHole::GetTargets(float range) {
    return Where(Targeting::InRange(*this, Position(), range, GetTargetLayer()),
                 [](const Ref<JEnemy>& character) { return Targeting::IsExposed(*character); });
}
