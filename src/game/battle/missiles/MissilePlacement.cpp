// Where a missile starts, and which way it points.
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/Targeting.h"

namespace {

constexpr float FullTurn = 360;

// Draws x first.
Vec2 RandomPointAround(Vec2 center, Vec2 reach) {
    const float x = Random::Range(center.X - reach.X, center.X + reach.X);
    return {x, Random::Range(center.Y - reach.Y, center.Y + reach.Y)};
}

} // namespace

void Missile::SetDir(float angle) {
    Dir = Vec2::FromDegrees(angle);
    Object().SetLocalRotation(LockRotation ? OrgLocalRotation : angle);
}

// The adder turns only the picture, not the flight: dir (1, 0) with adder 30 flies at 0 degrees
// and is drawn at 30. A zero dir has no angle of its own and is drawn at the adder alone.
void Missile::SetDirWithAdderAngle(Vec2 dir, float adder) {
    Dir = dir;
    const float angle = dir == Vec2() ? 0 : dir.Degrees();
    Object().SetLocalRotation(LockRotation ? OrgLocalRotation : angle + adder);
}

void Missile::RotateAround(Vec3 center, float degrees) {
    SetPosition(center + (Position() - center).Rotated(degrees));
    // Wrapped into one turn: 350 and 30 more give 20.
    Object().SetLocalRotation(Repeat(Object().LocalRotation() + degrees, FullTurn));
}

void Missile::SetDirAndPosition(Vec3 basePos, Vec3 targetPos, Vec3 center, float radius, float offsetX, float offsetY,
                                float addedDegree) {
    if (DependOnMissileOption) return;
    if (ToTarget && Target) targetPos = Targeting::AimPoint(*Target);
    // Aimed from the full offset, before the lines below may drop it, so those flags move the
    // starting point without changing the aim. The object's rotation is read here too, before
    // SetDir overwrites it.
    const float angle = FiringAngle(Targeting::SpatialDirection(basePos + center, targetPos)) + addedDegree;

    if (IgnoreParentOffset) center = {};
    if (IgnoreParentOffset || IgnoreParentOffsetRadius) radius = 0;
    // These offsets run from zero to the limit, to one side only, and turn with the arm.
    if (AddRandomOffset) {
        offsetY += Random::Range(0.f, RandomOffsetY);
        offsetX += Random::Range(0.f, RandomOffsetX);
    }
    Place(basePos, targetPos, center, {radius + offsetX, offsetY}, angle);
    SetDir(angle);
}

float Missile::FiringAngle(Vec2 toTarget) {
    // The template's own rotation is the base. A parent missile's flight direction is added to it
    // or its drawn rotation replaces it; without a parent missile the aim is added, unless
    // IgnoreParentDir leaves the base alone. A base of 10 and a target at 90 give 100.
    float angle = Repeat(Object().LocalRotation(), FullTurn);
    if (ParentMissile && BasedOnParentMissileRotation)
        angle += ParentMissile->Dir.Degrees();
    else if (ParentMissile)
        angle = Repeat(ParentMissile->Object().LocalRotation(), FullTurn);
    else if (!IgnoreParentDir)
        angle += toTarget.Degrees();
    if (AddRandomDegree && RandomDegree > 0) angle += Random::Range(-RandomDegree, RandomDegree);
    return angle;
}

// The first case that fits wins. The global one is a spot on the map that ignores attacker and
// target, and the two target cases ignore the arm. In the others the arm turns with the angle, so
// an arm of (1, 0) at 90 degrees starts the missile at (0, 1) from the centre.
void Missile::Place(Vec3 basePos, Vec3 targetPos, Vec3 center, Vec2 offset, float angle) {
    const Vec3 arm = Object().LocalPosition() + offset;
    if (GlobalMapOffset)
        SetPosition(
            RandomPointAround({GlobalMapOffsetX, GlobalMapOffsetY}, {GlobalRandomOffsetX, GlobalRandomOffsetY}));
    else if (StartFromTargetPos && UseCurrentTargetPos && Target)
        SetPosition(Targeting::AimPoint(*Target) + RandomPointAround({}, {RandomOffsetX, RandomOffsetY}));
    else if (StartFromTargetPos)
        SetPosition(targetPos);
    else if (StartFromParentMissile && ParentMissile)
        SetPosition(ParentMissile->Position() + center + arm.Rotated(angle));
    else
        SetPosition(basePos + center + (NoRotatePosition ? arm : arm.Rotated(angle)));
}
