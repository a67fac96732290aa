#pragma once

#include "engine/widgets/controls/Selectable.h"

class Image;

// A number picked by dragging a handle along a track, from the left or the bottom.
class Slider : public Selectable, public DragHandler {
public:
    // Raised on a real change only, by the player or from code.
    Event<float> OnValueChanged;
    Ref<Image> Filling;
    Ref<SceneObject> Handle;
    bool WholeNumbers = false;
    bool Vertical = false;

    float GetValue() const { return value; }
    void SetValue(float number);
    void SetValueSilently(float number);
    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    void SetRange(float low, float high);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    friend Reflect<Slider>;

    void OnCreate() override;

    float value = 0, min = 0, max = 1;
};
