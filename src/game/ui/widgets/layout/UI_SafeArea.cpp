/*
 * Turns an area in pixels into anchors, which are fractions of the screen, or in shift mode moves
 * the object by fixed offsets. The factors are put right before the first fitting.
 */
#include "game/ui/widgets/layout/UI_SafeArea.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_SafeArea, Component, ApplyOnlyIOS, ApplySafeAreaWidth, ApplySafeAreaHeight, offsetMultiX, offsetMultiY,
          ShiftPositionOnly, ShiftOffsetX, ShiftOffsetY)

void UI_SafeArea::SetSafeArea() {
    if (!ApplyOnlyIOS) Fit(Screen::SafeArea());
}

// Goes straight to Fit, so ApplyOnlyIOS doesn't hold it back.
void UI_SafeArea::ApplySafeAreaForTest() {
    Fit({{141, 63}, {2391, 1170}});
}

void UI_SafeArea::OnCreate() {
    // A factor of zero or less would cancel or reverse the inset.
    if (offsetMultiX <= 0) offsetMultiX = 1;
    if (offsetMultiY <= 0) offsetMultiY = 1;
    SetSafeArea();
}

// The bottom inset holds only the home indicator, so half of it is enough.
void UI_SafeArea::Fit(Bounds area) {
    const Vec2 screen = Screen::Size();
    // A left edge at 141 on a screen 2532 wide gives an anchor of about 0.056.
    if (!ShiftPositionOnly)
        Rect().SetAnchors({area.Min.X * offsetMultiX / screen.X, area.Min.Y * 0.5f * offsetMultiY / screen.Y},
                          {area.Max.X / screen.X, area.Max.Y / screen.Y});
    else if (Screen::SafeArea().Min.X > 0)
        Object().Move({ShiftOffsetX, ShiftOffsetY});
}
