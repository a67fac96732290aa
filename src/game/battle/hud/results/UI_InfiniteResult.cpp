#include "game/battle/hud/results/UI_InfiniteResult.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"

COMPONENT(UI_InfiniteResult, Component, ButtonOK)
