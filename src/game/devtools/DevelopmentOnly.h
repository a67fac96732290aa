// Marks a developers' scene: without --dev it is left for the title at once.
#pragma once

#include "engine/scene/Component.h"

class DevelopmentOnly : public Component {
private:
    void OnCreate() override;
};
