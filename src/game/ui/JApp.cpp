/*
 * Takes its measurements from the main UI root, which must exist before any of them is asked for.
 */
#include "game/ui/JApp.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/Canvas.h"
#include "game/ui/UI_Root.h"

namespace Common {

float JApp::GetRealWidth() {
    return UI_Root::Instance->Rect().Width();
}

float JApp::GetRealHeight() {
    return UI_Root::Instance->Rect().Height();
}

float JApp::GetAdderHalfWidth() {
    constexpr Vec2 Layout{1280, 720};
    const bool matchesHeight = UI_Root::Instance->GetComponent<Canvas>()->Match() == 1;
    // With the height matched, 2400x1080 has a scale of 1.5 and a width of 1600, which leaves 160
    // on each side.
    const float width = matchesHeight ? Screen::Size().X / (Screen::Size().Y / Layout.Y) : GetRealWidth();
    return (width - Layout.X) / 2;
}

} // namespace Common
