/*
 * Runs an area through its timed stages: opening, hit window, attachments, chain and the owner's
 * animation, all from Move. The chain works by firing the same pooled launcher at a new enemy and
 * handing its missiles the list of earlier victims, which both spares those victims and tells how
 * long the chain is.
 */
#include "game/battle/missiles/enemy/areas/Missile_Animation.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"
#include "game/figures/SpineRenderer.h"

COMPONENT(Missile_Animation, Missile, StartTime, EndTime, DamagePeriod, StartFromParentPos, OPTIONAL(SpineAnimation),
          ChildMissileTime, OPTIONAL(ObjAppended), AppendedObjEnableTime, ChainReaction, ChainRange,
          ChainReactionCheckTime, MaxChainReactionCount, ChangeParentAni, IsLoopAni, ChangeAniName, EndAniName,
          RepeatTime)

void Missile_Animation::OnCreate() {
    Missile::OnCreate();
    IsEnable = false;
}

void Missile_Animation::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    IsEnable = RunChainReaction = RunChildMissile = isb = false;
    damageTimer.Clear();
    ChainReactionedCount = 0;
    cTime = RepeatTime;
    if (ObjAppended) ObjAppended->SetActive(false);
    PlayIdle(SpineAnimation);
}

void Missile_Animation::Move() {
    if (state.IsFirstFrame()) Open();
    UpdateHitWindow(StartTime, EndTime);
    // Collide starts this pause for all victims alike and puts nobody on HittedIdxes, so the same
    // one can be struck again once it has run out.
    damageTimer.CountDown();
    if (body) FlyOn();
    UpdateAttachments();
    UpdateChain();
    UpdateOwnerLoop();
    // A looped owner animation holds the ending back: with RepeatTime 3, an AliveTime of 1 is not
    // looked at before 3 seconds.
    if (!IsLoopAni || isb) EndAtAliveTime();
}

void Missile_Animation::Open() {
    if (StartFromParentPos) SetPosition(Parent->GetPos(true));
    BeginAimed();
    if (ChangeParentAni) Parent->SetCharAni(ChangeAniName, IsLoopAni);
}

void Missile_Animation::UpdateAttachments() {
    if (ObjAppended && state.IsOverTime(AppendedObjEnableTime)) ObjAppended->SetActive(true);
    // The exchange sets the flag as it reads it, so the child is released once.
    if (HasReached(ChildMissileTime) && !std::exchange(RunChildMissile, true)) ReleaseChildMissile();
}

void Missile_Animation::UpdateChain() {
    if (!ChainReaction || ChainReactionedCount >= MaxChainReactionCount || !HasReached(ChainReactionCheckTime)) return;
    // Marked as done before the search, so an area gets one try; if nobody is near, the chain
    // stops.
    if (std::exchange(RunChainReaction, true)) return;
    const Ref<JEnemy> next = GetTarget(ChainRange);
    if (!next) return;

    const Ref<MissileOption> launcher = Parent->MakeMissile(next, Power, GetMissilePoolName());
    for (const Ref<Missile_Animation>& link : launcher->Object().FindAllInChildren<Missile_Animation>(Search::All)) {
        // Must follow the link's Init, which zeroes the chain count. With MaxChainReactionCount 2,
        // the first area has count 0, its link 1 and the next 2, which passes nothing on.
        link->AddHittedIdxesWithChainCount(HittedIdxes);
        if (Target && !HasHit(*Target)) link->AddHittedIdxWithChainCount(Target->Idx);
    }
}

Ref<JEnemy> Missile_Animation::GetTarget(float range) {
    const auto isFresh = [this](const Ref<JEnemy>& enemy) {
        // Target is tested apart from the list because the area's own hits are not recorded there.
        return enemy != Target && !HasHit(*enemy) && !enemy->IsHide && Targeting::IsExposed(*enemy);
    };
    const Targeting::Characters near = Targeting::InRange(*this, Position(), range, Entity::GameConstant::LayerEnemy);
    return Targeting::Nearest(Where(near, isFresh), Position(), Targeting::Feet);
}

void Missile_Animation::AddHittedIdxesWithChainCount(const std::vector<std::string>& list) {
    Append(HittedIdxes, list);
    ChainReactionedCount = Count(HittedIdxes);
}

void Missile_Animation::UpdateOwnerLoop() {
    if (!IsLoopAni || isb) return;
    cTime -= Time::Delta;
    // A RepeatTime of 0 ends the loop on the first frame.
    if (cTime > 0) return;
    isb = true;
    Parent->spineRenderer->GetSkeleton()->Clear();
    if (!EndAniName.empty()) Parent->SetCharAni(EndAniName, false);
}
