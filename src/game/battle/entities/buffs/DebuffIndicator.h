// The row of status-effect icons on a boss's gauge. An effect for which it has no icon is ignored.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/buffs/BuffType.h"

class UI_IconDebuff;

class DebuffIndicator : public Component {
public:
    std::vector<Ref<UI_IconDebuff>> IconDebuffList;
    Ref<SceneObject> Content;

    // Hides every icon.
    void Init();
    // A count of -1 adds one.
    void AddDebuff(Entity::BuffType bType, int cnt);
    // Takes one off the count, or when forced all of it.
    void RemoveDebuff(Entity::BuffType bType, bool isforced);

private:
    Ref<UI_IconDebuff> IconOf(Entity::BuffType type) const;
};
