// The lobby's help pages.
#pragma once

#include "engine/scene/Component.h"
#include "game/lobby/help/InfoIndex.h"

class UI_LobbyInfo : public Component {
public:
    void Init(InfoIndex index);
};
