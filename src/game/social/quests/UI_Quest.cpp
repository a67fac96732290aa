#include "game/social/quests/UI_Quest.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_Quest, Component)
