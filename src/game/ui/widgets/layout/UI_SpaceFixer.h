#pragma once

#include "engine/scene/Component.h"

class ColumnLayout;
class ScrollView;

// Adapts a column's side padding, and whether a view scrolls sideways, to the screen's width. It acts once, when it
// starts.
class UI_SpaceFixer : public Component {
public:
    bool UseVerticalLayout = false;
    Ref<ColumnLayout> VerticalLayout;
    int PaddingBaseLeft = 0, PaddingBaseRight = 0;
    bool FlexibleLockHorizontal = false;
    float MinWidth = 1279;
    Ref<ScrollView> ScrollRect;

private:
    void OnStart() override;
};
