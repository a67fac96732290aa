#include "game/growth/costumes/UI_CostumeAutoUpgrade.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_CostumeAutoUpgrade, Component)

void UI_CostumeAutoUpgrade::Init() {
    NotBuilt("UI_CostumeAutoUpgrade::Init");
}

void UI_CostumeAutoUpgrade::AddRefreshAction(const Action<>&) {
    NotBuilt("UI_CostumeAutoUpgrade::AddRefreshAction");
}
