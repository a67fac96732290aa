// Marks a developers' scene: without --dev what lies below it never starts, and the scene is left for the title.
#pragma once

#include "engine/scene/Component.h"

class DevelopmentOnly : public Component {
private:
    void OnCreate() override;
};
