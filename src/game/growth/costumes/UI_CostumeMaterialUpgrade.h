// The panel that combines one costume scroll.
#pragma once

#include "engine/scene/Component.h"

class UI_CostumeMaterialUpgrade : public Component {
public:
    void Init();
};
