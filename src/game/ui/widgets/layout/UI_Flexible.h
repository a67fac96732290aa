// Fits a panel's width to the screen once, when the panel is made: as wide as the screen leaves beside `Others`, within
// `MinWidth` and `MaxWidth`. Below the minimum a flexible grid narrows its cells instead.
#pragma once

#include "engine/scene/Component.h"
#include "game/ui/JApp.h"

class GridLayout;

class UI_Flexible : public Component {
public:
    float MaxWidth = 0, MinWidth = 0;
    std::vector<Ref<SceneObject>> Others;
    bool FlexibleGridLayout = false;
    Ref<GridLayout> GridLayout;
    int GridLayoutItemInOneRow = 1;

    // The width that a screen of `screenWidth` gives.
    float Fit(float screenWidth);

private:
    void OnCreate() override { Fit(Common::JApp::GetRealWidth()); }
};
