// The path between two nodes of the chapter's map.
#pragma once

#include "engine/scene/Component.h"

class UI_Path : public Component {
public:
    void Init(bool enable, Vec2 from, Vec2 to);
};
