#include "game/battle/flow/scenes/FPSDisplay.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"

COMPONENT(FPSDisplay, Component)

void FPSDisplay::Clear() {
    deltaTime = 0;
    minFps = __builtin_inff();
}

void FPSDisplay::OnShow() {
    label = Instantiate(Templates::Load<Text>("UI/InGame/fps"), Object());
    Place();
}

void FPSDisplay::OnResize() {
    if (label) Place();
}

// Its top edge stands 80 pixels above the foot of the screen, 10 to the left of it, and it grows with the screen's
// height: on a screen taller than 667 pixels its box runs a little past the bottom, with the text still inside.
void FPSDisplay::Place() {
    constexpr float Left = -10, Top = 80, WidthShare = 0.3f, HeightShare = 0.12f;
    const float height = Object().Rect().Height();
    RectTransform& rect = label->Object().Rect();
    rect.Set({0, 0}, {0, 0}, {0, 1}, {Left, Top}, {height * WidthShare, height * HeightShare});
}

void FPSDisplay::OnHide() {
    if (label) Destroy(label->Object());
}

void FPSDisplay::OnUpdate() {
    deltaTime += (Time::UnscaledDelta - deltaTime) * 0.1f;
    if (deltaTime <= 0) return;
    const float rate = 1 / deltaTime;
    minFps = Min(minFps, rate);
    label->SetText(Format("{0:0}fps (min={1:0})", rate, minFps));
}
