#include "game/social/ranking/UI_PopupInfiniteRanking.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PopupInfiniteRanking, Component)

void UI_PopupInfiniteRanking::Init(bool, bool) {
    NotBuilt("UI_PopupInfiniteRanking::Init");
}
