#pragma once

#include "engine/scene/Component.h"

// The screen of daily and beginner quests.
class UI_Quest : public Component {
public:
    static int GetCurrentNewbieQid(bool takable);
};
