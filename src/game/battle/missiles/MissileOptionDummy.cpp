/*
 * Counts the missiles still shown instead of those finished, hiding the ended one first so that it
 * drops out.
 */
#include "game/battle/missiles/MissileOptionDummy.h"

#include "engine/scene/Reflect.h"
#include "game/battle/missiles/Missile.h"

COMPONENT(MissileOptionDummy, MissileOption)

void MissileOptionDummy::CheckDestroy(Missile& child, bool IsForcedDisableEndAttack) {
    child.Object().SetActive(false);
    if (CountActiveMissiles() == 0) EndAfterLastMissile(IsForcedDisableEndAttack);
}
