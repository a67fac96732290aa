// The way that a character is walking: a path finder borrowed from the pool, whose own waypoints are used up one by
// one, and the point being steered at.
#pragma once

#include "base/data/Shared.h"
#include "base/math/Vector.h"

class JEnemy;

namespace Entity {

class JPath;

class Route {
public:
    Shared<JPath> MyPath;
    Vec3 CurTargetPos;

    // The path finder, with no waypoints and no tile maps.
    JPath& Reset();
    // The same, knowing what blocks this walker.
    JPath& ResetFor(const JEnemy& walker);
    // Searches with the tile maps that the path finder has been given.
    void Search(const JEnemy& walker, Vec3 goal, int range);
    void Plan(const JEnemy& walker, Vec3 goal, int range);
    // Returns the path finder to its pool.
    void Release();

    int WaypointCount() const;
    void DropWaypoint();
    // Turns the walker to the first waypoint. False when there is none.
    bool Aim(JEnemy& walker);
    void AimAt(JEnemy& walker, Vec3 point);
    // True on the point, and once it is farther away than when last asked.
    bool IsArrived(Vec3 position);
    // True once the point lies behind the way that the walker was turned when it was aimed at it.
    bool HasPassed(Vec3 position) const;

private:
    float lastDistance = __builtin_inff();
    Vec2 heading;
};

} // namespace Entity
