/*
 * Moves the missiles of a firing to random reachable points around the target or the attacker as
 * the firing begins.
 */
#include "game/battle/missiles/MissileOptionRandomPos.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/world/GameMap.h"
#include "game/battle/missiles/Missile.h"

COMPONENT(MissileOptionRandomPos, MissileOption, Missiles, OPTIONAL(Effects), RandomRange, BasePosIsParent)

void MissileOptionRandomPos::Init(const Ref<JEnemy>& parent) {
    // Goes first, as it sets the Parent that the placing reads.
    MissileOption::Init(parent);
    UpdateMissilePoses();
}

void MissileOptionRandomPos::UpdateMissilePoses() {
    const Vec3 center = (BasePosIsParent ? Parent : Parent->Target)->GetPos();
    const std::vector<Vec3> places = GameMap::Instance->GetRandomPosToReachable(center, Count(Missiles), RandomRange);
    for (int i = 0; i < Count(Missiles); ++i) {
        // Fewer places than missiles may come back: with three places for five missiles, the last
        // two land on the centre.
        const Vec3 place = IsIndexOf(places, i) ? places[i] : center;
        Missiles[i]->SetPosition(place);
        if (IsIndexOf(Effects, i)) Effects[i]->SetPosition(place);
    }
}
