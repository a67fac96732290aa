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
