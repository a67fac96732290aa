// A marker on a map, which is dimmed when it leads to a locked stage.
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

class UI_MapPath : public Component {
public:
    bool IsVisitable = true;
    Color ColorEnable, ColorDisable{0.5f, 0.5f, 0.5f};

private:
    void OnStart() override;
};
