#include "game/modes/chapter/UI_IconDungeon.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_IconDungeon, Component)

void UI_IconDungeon::Init(int, bool, bool, ::DungeonType) {
    NotBuilt("UI_IconDungeon::Init");
}
