// The icon of one status effect on a boss's gauge.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/buffs/BuffType.h"

class UI_IconDebuff : public Component {
public:
    Entity::BuffType BuffType = Entity::BuffType::none;

    int Count() const { return count; }
    void SetCount(int value);

private:
    int count = 0;
};
