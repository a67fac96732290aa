// The controller of the scene in which a chapter's next stage is chosen. Its back key leads to the lobby.
#pragma once

#include "engine/scene/Component.h"

class SceneStages : public Component {
    void OnCreate() override;
    void OnStart() override;
};
