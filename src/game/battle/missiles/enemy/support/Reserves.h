// The creatures that summons and transformations bring in are made with their launcher, and wait unseen and dead.
#pragma once

class JEnemy;

namespace Reserves {

// Sets a new creature up and takes it off the field.
void Enlist(JEnemy& creature, bool isAlly);
// To the current chapter and floor.
void Scale(JEnemy& creature);
// In a boss battle an enemy comes in at its master's level.
void MatchBossLevel(JEnemy& creature, const JEnemy& master);
void ShowBossAura(JEnemy& creature);

} // namespace Reserves
