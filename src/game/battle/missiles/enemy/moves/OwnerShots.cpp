/*
 * Lets a missile make its owner fire a further launcher. FireAloud looks up the power, passes it
 * to Fire, which finds the pool by the template's object name, and then plays the sound for the
 * launcher it got back.
 */
#include "game/battle/missiles/enemy/moves/OwnerShots.h"

#include "base/math/Numeric.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"

namespace OwnerShots {

int64_t PowerOf(const JEnemy& owner, int powerIdx) {
    // Index 1 reads entry 0, so 0 is not a valid index.
    return At(owner.MissilePower, powerIdx - 1);
}

std::string PoolOf(const JEnemy& owner, const MissileOption& launcherTemplate) {
    return owner.GetName(launcherTemplate.Object().Name);
}

Ref<MissileOption> Fire(const Missile& cause, const MissileOption& launcherTemplate, int64_t power) {
    JEnemy& owner = *cause.Parent;
    return owner.MakeMissile(cause.Target, power, PoolOf(owner, launcherTemplate), 0, 0, 0, 0,
                             /*useTempTargetPos=*/true, /*registerCurMissile=*/false);
}

void FireAloud(const Missile& cause, const Ref<MissileOption>& launcherTemplate, int powerIdx) {
    // An optional template left empty means no shot and no sound, and the power index is then not
    // even looked up.
    if (!launcherTemplate) return;
    const Ref<MissileOption> launcher = Fire(cause, *launcherTemplate, PowerOf(*cause.Parent, powerIdx));
    cause.Parent->PlayMakeMissileSound(launcher, launcher->IsMeleeAttack);
}

} // namespace OwnerShots
