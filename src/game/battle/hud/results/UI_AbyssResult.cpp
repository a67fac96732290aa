#include "game/battle/hud/results/UI_AbyssResult.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"

COMPONENT(UI_AbyssResult, Component, ButtonOK)
