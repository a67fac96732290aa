#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/pointer/PointerHandler.h"

// The base of all controls. With everything below it, it swells under the mouse, sinks while pressed and greys out
// when it cannot be used. A subclass that overrides a pointer hook or OnHide calls this class's too.
class Selectable : public Component, public PointerHandler {
public:
    bool Interactable = true;
    Color NormalColor, PressedColor{0.86f, 0.86f, 0.9f}, DisabledColor{0.72f, 0.72f, 0.8f};
    bool GreysOut = true;
    bool Sinks = true;

    // Its own switch, and those of the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return isDown && isHovered && IsInteractable(); }
    // For the canvas.
    Shading CurrentShading() const;
    float CurrentScale() const;

    void OnPointerDown(const PointerEvent& event) override { isDown = true; }
    void OnPointerUp(const PointerEvent& event) override { isDown = false; }
    void OnPointerEnter(const PointerEvent& event) override { isHovered = true; }
    void OnPointerExit(const PointerEvent& event) override { isHovered = false; }

protected:
    void OnCreate() override;
    void OnHide() override { isDown = isHovered = false; }

private:
    bool isDown = false, isHovered = false;
};
