#include "game/social/quests/UI_Quest.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Quest, Component)

int UI_Quest::GetCurrentNewbieQid(bool takable) {
    NotBuilt("UI_Quest::GetCurrentNewbieQid");
    return {};
}
