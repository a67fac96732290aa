// The panel that combines costume scrolls automatically.
#pragma once

#include "engine/scene/Component.h"

class UI_CostumeAutoUpgrade : public Component {
public:
    void Init();
    // Runs after each combination.
    void AddRefreshAction(const Action<>& action);
};
