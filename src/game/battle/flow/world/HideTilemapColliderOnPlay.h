#pragma once

#include "engine/scene/Component.h"

// Keeps a tile map that only serves as a collider from being drawn.
class HideTilemapColliderOnPlay : public Component {
private:
    void OnStart() override;
};
