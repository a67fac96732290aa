/*
 * Turns to the target each frame, measures the way to the first wall, and grows its own length
 * towards it. The order in Move matters: the cast needs the new Dir, and UpdateScale needs the
 * MaxScale that the cast leaves. The first wall found is also where the chain of RedLines begins.
 */
#include "game/battle/missiles/enemy/areas/Missile_LaserDummy.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"
#include "game/framework/sound/JSoundMgr.h"

COMPONENT(Missile_LaserDummy, Missile, RealMissile, OPTIONAL(RedLines))

namespace {

// A bounce's cast starts this far on, so as not to meet the wall that it leaves.
constexpr float WallClearance = 0.2f;

void SetLength(SceneObject& line, float length) {
    line.SetLocalScale({length, line.LocalScale().Y, 1});
}

} // namespace

void Missile_LaserDummy::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    // UpdateScale grows from the present length, so without this a new aim would start as long as
    // the last one ended.
    Object().SetLocalScale(OrgLocalScale);
}

void Missile_LaserDummy::Move() {
    if (state.IsFirstFrame()) {
        CheckParentWithStart();
        JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->Aiming);
    }
    if (!Target) return;
    SetDirWithAdderAngle(Targeting::Direction(Position(), Targeting::AimPoint(*Target)), OrgLocalRotation);
    MeasureReach();
    UpdateScale();
    if (HasReached(AliveTime)) state.ChangeState(MissileState::collision);
}

// The casts are as wide as the real shot, so the lines end where it would meet a wall. A circle of
// radius 0.2 on an object scaled by 1.5 gives 0.3.
float Missile_LaserDummy::ShotRadius() const {
    const Ref<CircleCollider> circle = RealMissile->GetComponent<CircleCollider>();
    return circle ? circle->Radius * RealMissile->Object().LocalScale().X : CastRadius;
}

void Missile_LaserDummy::MeasureReach() {
    const std::optional<CastHit> wall = CastAtWalls(Position().XY(), Dir, Reach, ShotRadius());
    MaxScale = wall ? Distance(Position().XY(), wall->Point) : Reach;
    if (wall) LayOutBounces(*wall);
}

void Missile_LaserDummy::LayOutBounces(const CastHit& firstWall) {
    std::optional<CastHit> wall = firstWall;
    Vec2 heading = Dir;
    for (int i = 0; i < ReflectCount; ++i) {
        SceneObject& line = *At(RedLines, i);
        line.SetActive(wall.has_value());
        if (!wall) continue;
        const Vec2 start = wall->Point;
        heading = Reflected(heading, wall->Normal);
        wall = CastAtWalls(wall->Centroid + heading * WallClearance, heading, Reach, ShotRadius());
        line.SetPosition(start);
        line.SetRotation(heading.Degrees());
        SetLength(line, wall ? Distance(start, wall->Point) : Reach);
    }
}

void Missile_LaserDummy::UpdateScale() {
    // Growth is gradual but shrinking is immediate: at length 12, a wall that comes in at 5 cuts
    // the line to 5.
    SetLength(Object(), Min(MaxScale, Object().LocalScale().X + Speed * Time::Delta));
}
