#pragma once

#include "engine/scene/Component.h"

// Keeps its rectangle clear of a screen's notches and rounded corners, or only steps aside from a notch on the left.
class UI_SafeArea : public Component {
public:
    // While this is set, nothing is fitted on this platform.
    bool ApplyOnlyIOS = true;
    bool ApplySafeAreaWidth = true, ApplySafeAreaHeight = true;
    // Factors on the left and the bottom inset.
    float offsetMultiX = 1, offsetMultiY = 1;
    // Moves by the offsets, in world units, at every fitting.
    bool ShiftPositionOnly = false;
    float ShiftOffsetX = 0, ShiftOffsetY = 0;

    void SetSafeArea();
    // Pretends to be on a phone with a notch.
    void ApplySafeAreaForTest();

private:
    void OnCreate() override;
    void OnResize() override { SetSafeArea(); }

    void Fit(Bounds area);
};
