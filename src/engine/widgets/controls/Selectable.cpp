#include "engine/widgets/controls/Selectable.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/CanvasGroup.h"

#include <algorithm>

COMPONENT(Selectable, Component, Interactable, NormalColor, PressedColor, DisabledColor, GreysOut, Sinks)

namespace {

// A pressed control draws in by this many units along its longer side, but a small one by no more than a tenth.
constexpr float SinkDepth = 10, SmallestScale = 0.9f;
constexpr float HoverGrowth = 0.4f;

} // namespace

bool Selectable::IsInteractable() const {
    return Interactable && CanvasGroup::AllowsInteraction(&Object());
}

Shading Selectable::CurrentShading() const {
    if (!Interactable) return {DisabledColor, GreysOut};
    return {IsPressed() ? NormalColor * PressedColor : NormalColor};
}

float Selectable::CurrentScale() const {
    if (!Sinks || !isHovered || !IsInteractable()) return 1;
    const float depth = std::min(1 - SmallestScale, SinkDepth / std::max({Rect().Width(), Rect().Height(), 1.f}));
    return isDown ? 1 - depth : 1 + depth * HoverGrowth;
}

void Selectable::OnCreate() {
    if (auto* graphic = Object().ComponentPointer<Graphic>()) graphic->BlocksPointer = true;
}
