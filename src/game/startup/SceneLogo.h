// The first scene of a run, which hands over to the title at once.
#pragma once

#include "engine/scene/Component.h"

class SceneLogo : public Component {
public:
    bool IsDev = false;
    bool IsFinish = false;

private:
    void OnUpdate() override;
};
