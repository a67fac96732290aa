#pragma once

#include "base/math/Vector.h"

class SceneObject;

// A finger, or the mouse as finger 0. Positions are screen pixels from the lower left.
struct PointerEvent {
    int Id = 0;
    Vec2 Position, PressPosition;
    // Since this pointer's last event.
    Vec2 Delta;
    // In unscaled time.
    double PressTime = 0;

    Vec2 WorldPosition() const;
    Vec2 LocalPosition(const SceneObject& object) const;
};

// For a component that reacts to presses. They go to the nearest object, at or above what was hit, that has such a
// component. The one that was pressed hears the release wherever it happens, and also when a scroll view takes over.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
    virtual void OnPointerClick(const PointerEvent& event) {}
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}

protected:
    ~PointerHandler() = default;
};

// For a component that reacts to drags, found in the same way.
class DragHandler {
public:
    // At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
    // Declining a direction offers the drag to the handlers further out.
    virtual bool WantsDrag(Vec2 direction) const { return true; }
    // Returns whether it used the wheel. Away from the player is positive.
    virtual bool OnWheel(float notches) { return false; }

protected:
    ~DragHandler() = default;
};
