#include "game/social/ranking/UI_PopupDimensionRanking.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PopupDimensionRanking, Component)

void UI_PopupDimensionRanking::Init(bool, bool) {
    NotBuilt("UI_PopupDimensionRanking::Init");
}
