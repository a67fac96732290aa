#include "game/battle/hud/results/UI_BossBattleResult.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"

COMPONENT(UI_BossBattleResult, Component, ButtonOK, ObjBossPoint)
