// What the hero and its pets do alike: how they enter a wave, what they may shoot at, and how their launchers are
// prepared.
#pragma once

#include "engine/physics/LayerMatrix.h"
#include "engine/scene/Ref.h"

#include <vector>

class CircleCollider;
class JEnemy;
class MissileOption;
class Missile_Summon;

namespace Companionship {

// Appearing
void BeginAppearing(JEnemy& character);
// One frame of it; true once the character may act.
bool FadeIn(JEnemy& character);
// A solid circle on a new child of the character's holder.
Ref<CircleCollider> AddSolidBody(JEnemy& character, const char* name, int layer, const char* tag, float radius);
// For each wave's map anew. Does nothing for a walker.
void FlyOverObstacles(const JEnemy& character);

// Targets
struct Choice {
    Ref<JEnemy> Enemy;
    bool IsBlocked = true;

    // Keeps the nearest enemy with a clear line, or else the nearest of all. Of equals the first stays.
    template <class HasClearLine>
    void Consider(const Ref<JEnemy>& candidate, float distance, HasClearLine hasClearLine) {
        const bool isNearer = !Enemy || distance < bestDistance;
        if (!isNearer && !IsBlocked) return;
        const bool isClear = hasClearLine();
        if (!isClear && !(isNearer && IsBlocked)) return;
        Enemy = candidate;
        IsBlocked = !isClear;
        bestDistance = distance;
    }

private:
    float bestDistance = 0;
};

inline constexpr float ShotRadius = 0.23f;
// Enemies, and everything that stops a shot.
LayerMask LineOfFireLayers();
// A living foe that is in plain sight and on the ground.
bool IsTargetable(const JEnemy& enemy);
// Clear when the first thing in the way is not the map. Another enemy will do.
bool HasClearLine(const JEnemy& shooter, const JEnemy& target, float range);
// `extremeChance` receives what the chance has beyond 100.
bool RollCritical(float chance, float& extremeChance);
bool RollPercent(float chance);

// Launchers
int PoolSize(const MissileOption& launcher, int usualSize);
// Fades a launcher's missiles as the player's option asks, however often it is called.
void ApplyTransparency(const MissileOption& launcher);
// All that one summon missile may need, not yet added to it.
std::vector<Ref<JEnemy>> MakeSummons(const Missile_Summon& summon, const Ref<SceneObject>& root);

} // namespace Companionship
