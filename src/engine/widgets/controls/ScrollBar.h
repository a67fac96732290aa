#pragma once

#include "engine/widgets/controls/Selectable.h"

// Shows and sets how far a scroll view has moved: 0 is the left or the bottom, 1 the right or the top.
class ScrollBar : public Selectable, public DragHandler {
public:
    Event<float> OnValueChanged;
    Ref<SceneObject> Handle;
    bool Vertical = true;
    // Shows no handle while everything is in view.
    bool AutoHide = true;

    float GetValue() const { return value; }
    void SetValue(float position);
    // For the scroll view: raises nothing. `visiblePart` is the fraction of the content in view.
    void Show(float position, float visiblePart);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float FractionAt(const PointerEvent& event) const;

    float value = 1, handleSize = 1, grip = 0;
};
