/*
 * Registers the pool of floating numbers and words as a component. Each of its calls, from StopAll
 * to the various Run methods, goes to NotBuilt with the method's own name and touches no other
 * state.
 */
#include "game/battle/hud/UI_DamagePool.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_DamagePool, Component)

void UI_DamagePool::StopAll() {
    NotBuilt("UI_DamagePool::StopAll");
}

void UI_DamagePool::RunBonusCoin(int64_t coin, float offset_x, float offset_y, float offset_z,
                                 const Ref<SceneObject>& parent) {
    NotBuilt("UI_DamagePool::RunBonusCoin");
}

// The parameters are unnamed because the body reads none of them; the header gives their names and
// order.
void UI_DamagePool::RunNormal(int64_t, Vec3, bool, bool, const Ref<SceneObject>&) {
    NotBuilt("UI_DamagePool::RunNormal");
}

void UI_DamagePool::RunNormalForBoss(int64_t, Vec3, bool, bool, Vec3) {
    NotBuilt("UI_DamagePool::RunNormalForBoss");
}

void UI_DamagePool::RunHeal(int64_t, Vec3, const Ref<SceneObject>&) {
    NotBuilt("UI_DamagePool::RunHeal");
}

void UI_DamagePool::RunDeath(Vec3, const Ref<SceneObject>&) {
    NotBuilt("UI_DamagePool::RunDeath");
}

void UI_DamagePool::RunPhoenix(Vec3, const Ref<SceneObject>&) {
    NotBuilt("UI_DamagePool::RunPhoenix");
}

void UI_DamagePool::RunEvasion(Vec3, const Ref<SceneObject>&) {
    NotBuilt("UI_DamagePool::RunEvasion");
}
