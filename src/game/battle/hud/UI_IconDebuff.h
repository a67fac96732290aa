// The icon of one status effect on a boss's gauge. Those that stack show their count.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/buffs/BuffType.h"

class Button;
class Text;

class UI_IconDebuff : public Component {
public:
    Entity::BuffType BuffType = Entity::BuffType::none;
    Ref<Text> TextCount;
    // Says nothing yet.
    Ref<Button> ButtonDesc;

    int Count() const { return count; }
    void SetCount(int value);

private:
    void OnStart() override;

    int count = 0;
};
