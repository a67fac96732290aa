// Tells a missile where on the battle map something may land. It borrows a path finder for as long as it lives.
#pragma once

#include "base/data/Shared.h"
#include "base/math/Vector.h"

#include <vector>

namespace Entity {
class JPath;
}

class GroundSurvey {
public:
    // For something at that height: what flies is barred by less.
    explicit GroundSurvey(float height);
    GroundSurvey(const GroundSurvey&) = delete;
    ~GroundSurvey();

    Vec2Int CellAt(Vec3 position) const;
    bool IsFree(Vec3 position) const;
    // The centres of the free tiles in a square around a point's own tile.
    std::vector<Vec3> FreeTilesAround(Vec3 position, int tiles, const std::vector<Vec2Int>& excepts = {}) const;
    // That square's right corner on the screen, free or not.
    std::vector<Vec3> FixedTileFrom(Vec3 position, int tiles) const;

private:
    Shared<Entity::JPath> path;
};
