// The lobby scene's controller. It dresses the hero from this device's presets before any screen looks at them, and
// makes the back key ask whether to quit.
#pragma once

#include "engine/scene/Component.h"

class SceneLobby : public Component {
public:
    static void AskQuit();

private:
    void OnCreate() override;
    void OnStart() override;
};
