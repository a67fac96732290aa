#include "game/growth/costumes/UI_CostumeMaterialUpgrade.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_CostumeMaterialUpgrade, Component)

void UI_CostumeMaterialUpgrade::Init() {
    NotBuilt("UI_CostumeMaterialUpgrade::Init");
}
