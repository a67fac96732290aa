/*
 * Takes the other objects' widths off the screen's, caps the rest at MaxWidth and then deals with
 * a shortfall.
 */
#include "game/ui/widgets/layout/UI_Flexible.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/layout/GridLayout.h"

#include <algorithm>

COMPONENT(UI_Flexible, Component, MaxWidth, MinWidth, Others, FlexibleGridLayout, OPTIONAL(GridLayout),
          GridLayoutItemInOneRow)

float UI_Flexible::Fit(float screenWidth) {
    float available = screenWidth;
    for (const Ref<SceneObject>& other : Others)
        available -= other->Rect().Width();
    const float w = std::min(MaxWidth, available);
    float width = w;
    // With 600 left, a MinWidth of 800 and 4 cells a row, cells become 150 wide and the panel 600;
    // without a usable grid the panel takes 800.
    if (w < MinWidth && FlexibleGridLayout && GridLayout && GridLayoutItemInOneRow > 0)
        GridLayout->SetCellSize({w / float(GridLayoutItemInOneRow), GridLayout->CellSize().Y});
    else if (w < MinWidth)
        width = MinWidth;
    Rect().SetWidth(width);
    return width;
}
