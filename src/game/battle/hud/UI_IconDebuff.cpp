#include "game/battle/hud/UI_IconDebuff.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconDebuff, Component, BuffType)

void UI_IconDebuff::SetCount(int value) {
    count = value;
    NotBuilt("UI_IconDebuff::SetCount");
}
