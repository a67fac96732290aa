// For the kinds that make their owner fire another launcher. That one needs a pool, as its launcher's SubMissile.
#pragma once

#include "engine/scene/Ref.h"

class JEnemy;
class Missile;
class MissileOption;

namespace OwnerShots {

// Counted from 1; throws when the owner has no such power.
int64_t PowerOf(const JEnemy& owner, int powerIdx);
std::string PoolOf(const JEnemy& owner, const MissileOption& launcherTemplate);
// Along the owner's remembered aim, beside its current attack.
Ref<MissileOption> Fire(const Missile& cause, const MissileOption& launcherTemplate, int64_t power);
// The same with one of the owner's own powers, and with its sound. There may be no template.
void FireAloud(const Missile& cause, const Ref<MissileOption>& launcherTemplate, int powerIdx);

} // namespace OwnerShots
