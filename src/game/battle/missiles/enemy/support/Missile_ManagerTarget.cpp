/*
 * Keeps a queue of enemies and a list of the Idx values already used, so that missiles sharing it
 * can strike different enemies. InitTarget fills the queue, and the GetTarget without arguments
 * takes from its front. GetExceptsTarget joins both lists for those that search by themselves,
 * such as a link of a lightning chain.
 */
#include "game/battle/missiles/enemy/support/Missile_ManagerTarget.h"

#include "base/data/Lists.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"

COMPONENT(Missile_ManagerTarget, Missile, Range, MakeTargetSelf, SelfTargetCount)

void Missile_ManagerTarget::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    // Both lists are emptied before InitTarget runs; cleared after it, they would lose the new
    // picks.
    Targets.clear();
    Targeted.clear();
    if (MakeTargetSelf) InitTarget(SelfTargetCount);
}

void Missile_ManagerTarget::InitTarget(int count) {
    std::vector<std::string> picked;
    while (Count(picked) < count) {
        // Each round searches from the owner again without the earlier picks, which puts the queue
        // in order of distance. With a count of 3 and two eligible enemies, the third search finds
        // none and the queue stays at two.
        const Ref<JEnemy> enemy = GetTarget(Targeting::AimPoint(*Parent), Range, picked, /*skipWall=*/true);
        if (!enemy) return;
        picked.push_back(enemy->Idx);
        Targets.push_back(enemy);
    }
}

Ref<JEnemy> Missile_ManagerTarget::GetTarget(Vec3 basePos, float range, const std::vector<std::string>& excepts,
                                             bool skipWall) {
    const auto isEligible = [&](const Ref<JEnemy>& enemy) {
        if (Contains(excepts, enemy->Idx) || !Targeting::IsExposed(*enemy)) return false;
        const Vec2 way = (Targeting::AimPoint(*enemy) - basePos).XY();
        return skipWall || IsReachableTarget(way.Normalized(), way.Length());
    };
    const Targeting::Characters near = Targeting::InRange(*this, basePos, range, Entity::GameConstant::LayerEnemy);
    return Targeting::Nearest(Where(near, isEligible), basePos, Targeting::AimPoint);
}

bool Missile_ManagerTarget::IsReachableTarget(Vec2 dir, float distance) const {
    return !CastAtWalls(Parent->GetPos(true).XY(), dir, distance);
}

Ref<JEnemy> Missile_ManagerTarget::GetTarget() {
    if (Targets.empty()) return nullptr;
    const Ref<JEnemy> next = Targets.front();
    RemoveAt(Targets, 0);
    // The Idx passes from one list to the other, so GetExceptsTarget goes on naming an enemy that
    // has been dealt.
    AddTargeted(next->Idx);
    return next;
}

std::vector<std::string> Missile_ManagerTarget::GetExceptsTarget() const {
    std::vector<std::string> idxes;
    for (const Ref<JEnemy>& enemy : Targets)
        idxes.push_back(enemy->Idx);
    Append(idxes, Targeted);
    return idxes;
}
