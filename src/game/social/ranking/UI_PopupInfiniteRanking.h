// The weekly ranking of the infinite mode.
#pragma once

#include "engine/scene/Component.h"

class UI_PopupInfiniteRanking : public Component {
public:
    void Init(bool arcade, bool refreshTab);
};
