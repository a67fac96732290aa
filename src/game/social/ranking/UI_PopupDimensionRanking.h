// The weekly ranking of the dimension mode.
#pragma once

#include "engine/scene/Component.h"

class UI_PopupDimensionRanking : public Component {
public:
    void Init(bool arcade, bool refreshTab);
};
