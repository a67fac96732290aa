// Gives a flat card two faces: it shows the one that its turn about y brings to the front.
#pragma once

#include "engine/scene/Component.h"

class UI_CardRotater : public Component {
public:
    Ref<SceneObject> ImageFront, ImageBack;

private:
    void OnUpdate() override;
};
