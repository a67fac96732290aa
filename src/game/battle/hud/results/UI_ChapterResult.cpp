#include "game/battle/hud/results/UI_ChapterResult.h"

#include "engine/scene/Reflect.h"

COMPONENT(UI_ChapterResult, Component)
