// One node on the chapter's map.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/flow/chapter/DungeonType.h"

class UI_IconDungeon : public Component {
public:
    void Init(int idx, bool enable, bool cleared, DungeonType dungeonType);
};
