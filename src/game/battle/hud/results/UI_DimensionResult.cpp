#include "game/battle/hud/results/UI_DimensionResult.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"

COMPONENT(UI_DimensionResult, Component, ButtonOK)
