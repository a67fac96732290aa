// Loads the texts in the device's language for a scene that starts without the game's managers, such as the empty
// stage on which the driver shows templates. Texts that are loaded already stay.
#pragma once

#include "engine/scene/Component.h"

class SceneTexts : public Component {
    void OnCreate() override;
};
