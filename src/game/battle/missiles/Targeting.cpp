/*
 * Finds characters for missiles in three steps: InRange collects them from a physics query, a
 * filter such as IsExposed drops the unfit, and Nearest picks one.
 */
#include "game/battle/missiles/Targeting.h"

#include "base/data/Lists.h"
#include "engine/physics/Collider.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"

namespace Targeting {

Vec3 AimPoint(const JEnemy& character) {
    return character.GetPos(true, true);
}

Vec3 Feet(const JEnemy& character) {
    return character.GetPos(true);
}

bool IsFighting(const JEnemy& character) {
    return !character.IsSupporter && !character.IsTrap && character.IsAlive() && !character.IsCloaking;
}

bool IsExposed(const JEnemy& character) {
    // The null test must come before IsEnabled.
    return IsFighting(character) && !character.IsJumped && character.BodyForMissile &&
           character.BodyForMissile->IsEnabled();
}

Characters InRange(JObject& seeker, Vec3 center, float range, int layer) {
    Characters found;
    const int count = seeker.OverlapCircle(center.XY(), range, layer);
    // Only the first `count` entries of the seeker's buffer belong to this query. Colliders
    // without a character are skipped, and a character with two colliders in the circle is listed
    // twice.
    for (int i = 0; i < count; ++i)
        if (Ref<JEnemy> character = seeker.colliders[i]->Object().FindInChildren<JEnemy>()) found.push_back(character);
    return found;
}

Ref<JEnemy> Nearest(const Characters& candidates, Vec3 from, PointOf pointOf) {
    Ref<JEnemy> nearest;
    float shortest = 0;
    for (const Ref<JEnemy>& candidate : candidates) {
        const float distance = Distance(from.XY(), pointOf(*candidate).XY());
        // Distances of 4, 2 and 2 give the second candidate, since an equal one does not replace
        // it.
        if (nearest && distance >= shortest) continue;
        nearest = candidate;
        shortest = distance;
    }
    return nearest;
}

Ref<JEnemy> NearestExposed(JObject& seeker, Vec3 center, float range, const std::vector<std::string>& excepts,
                           Vec3 from) {
    const auto isEligible = [&](const Ref<JEnemy>& enemy) {
        return IsExposed(*enemy) && !Contains(excepts, enemy->Idx);
    };
    // The circle lies around `center`, but nearness is measured from `from`. Filtering comes
    // first, so an excluded enemy close by cannot hide a farther one.
    return Nearest(Where(InRange(seeker, center, range, Entity::GameConstant::LayerEnemy), isEligible), from, Feet);
}

} // namespace Targeting
