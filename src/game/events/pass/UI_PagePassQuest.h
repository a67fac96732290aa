// The season pass's list of daily or season quests.
#pragma once

#include "engine/scene/Component.h"

class UI_PagePassQuest : public Component {
public:
    static bool HasTakableQuest(bool daily);
};
