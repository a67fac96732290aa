// The captions that explain the controls during the first waves.
#pragma once

#include "engine/scene/Component.h"

class UI_TutorialInGame : public Component {
public:
    // From 1 to 4.
    void Init(int caption);
};
