// Hands each frame's pointer events to the widgets under them.
#include "base/StaticReset.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/pointer/HitTest.h"

#include <map>

namespace {

// How far a press may wander and still be a tap, as a fraction of the screen's height.
constexpr float DragThreshold = 10.f / 720;

// The handler classes do not derive from Component, so this casts across to another base and gives
// null for a component without it.
template <class Handler>
Handler* AsHandler(Component* component) {
    return component && component->IsShown() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The nearest object at or above `object` with a shown handler that passes the test.
template <class Handler>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& object, auto test) {
    for (SceneObject* above = object.Get(); above; above = above->ParentPointer())
        for (Component* component : above->Components())
            if (Handler* handler = AsHandler<Handler>(component); handler && test(*handler)) return above;
    return {};
}

template <class Handler>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& object) {
    return FindHandler<Handler>(object, [](Handler&) { return true; });
}

// The reference is taken by value, so a hook that leads to a change of the caller's field does not
// affect this call.
template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // A hook may add or remove components or destroy the object, so the loop runs over its own
    // list of references.
    const std::vector<Ref<Component>> components(object->Components().begin(), object->Components().end());
    for (const Ref<Component>& component : components) {
        try {
            if (Handler* handler = AsHandler<Handler>(component.Get())) (handler->*hook)(event);
        } catch (...) {
            Log::CaughtException(component->Describe());
        }
    }
}

// One finger, or the mouse, and what it is doing to which widget.
class Pointer {
public:
    void MoveTo(int id, Vec2 position) {
        event.Id = id;
        event.Delta = position - event.Position;
        event.Position = position;
        const Ref<SceneObject> hit = HitTest::ObjectAt(position);
        // While the pointer is down, origin stays at what was pressed, and BeginDrag starts its
        // search there.
        if (!isDown) origin = hit;
        // Hovering goes on during a press, which is how Release knows whether the pointer is still
        // over the pressed object.
        Hover(FindHandler<PointerHandler>(hit));
        if (!isDown || event.Delta == Vec2()) return;
        // On a screen 1080 pixels high, a press has to wander more than 15 pixels to become a
        // drag.
        if (!isDragging && Distance(position, event.PressPosition) > DragThreshold * Screen::Size().Y) BeginDrag();
        if (isDragging) Send(dragged, &DragHandler::OnDrag, event);
    }

    // Needs MoveTo to have run for the same event, since position, hovered and origin come from
    // there.
    void Press() {
        Cancel();
        isDown = true;
        event.PressPosition = event.Position;
        event.PressTime = Time::UnscaledNow;
        pressed = hovered;
        // A first candidate: BeginDrag asks again once the direction is known, and keeps this one
        // if no handler wants the drag.
        dragged = FindHandler<DragHandler>(origin);
        if (const Ref<InputField> field = InputField::Focused(); field && pressed.Get() != &field->Object())
            field->Unfocus();
        Send(pressed, &PointerHandler::OnPointerDown, event);
        Send(dragged, &DragHandler::OnPotentialDrag, event);
    }

    void Release() {
        // Compared before Cancel empties pressed. If another object took over the drag, pressed is
        // empty already and nothing is clicked.
        const Ref<SceneObject> clicked = pressed == hovered ? pressed : nullptr;
        Cancel();
        Send(clicked, &PointerHandler::OnPointerClick, event);
        Hover({});
    }

    // Ends the press without a click.
    void Cancel() {
        isDown = false;
        Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, event);
        if (std::exchange(isDragging, false)) Send(dragged, &DragHandler::OnEndDrag, event);
    }

private:
    void Hover(const Ref<SceneObject>& target) {
        if (target == hovered) return;
        // The field changes before either hook runs, and the old object hears of the exit before
        // the new one hears of the entry.
        Send(std::exchange(hovered, target), &PointerHandler::OnPointerExit, event);
        Send(target, &PointerHandler::OnPointerEnter, event);
    }

    void BeginDrag() {
        isDragging = true;
        const Vec2 direction = event.Position - event.PressPosition;
        const auto wantsIt = [&](DragHandler& handler) { return handler.WantsDrag(direction); };
        if (const Ref<SceneObject> taker = FindHandler<DragHandler>(origin, wantsIt)) dragged = taker;
        // A pressed button is let go when a scroll view around it takes the drag. An object that
        // handles both stays pressed and can still be clicked.
        if (dragged && dragged != pressed) Send(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }

    PointerEvent event;
    Ref<SceneObject> origin, hovered, pressed, dragged;
    bool isDown = false, isDragging = false;
};

std::map<int, Pointer> pointers;

void Route(const InputEvent& event) {
    using enum InputEvent::Type;
    if (event.Kind == FocusLost) {
        for (auto& [id, pointer] : pointers)
            pointer.Cancel();
    } else if (event.Kind == Wheel) {
        // OnWheel itself serves as the test, so the search moves outwards until a handler reports
        // that it used the wheel.
        FindHandler<DragHandler>(HitTest::ObjectAt(event.Position),
                                 [&](DragHandler& handler) { return handler.OnWheel(event.Amount); });
    } else if (event.Kind == PointerDown || event.Kind == PointerMove || event.Kind == PointerUp) {
        Pointer& pointer = pointers[event.Pointer];
        // Comes before Press and Release, as a finger may land or lift at a place that no move has
        // reported.
        pointer.MoveTo(event.Pointer, event.Position);
        if (event.Kind == PointerDown) pointer.Press();
        if (event.Kind == PointerUp) pointer.Release();
    }
}

void ReadInput() {
    Input::BeginFrame();
    for (const InputEvent& event : Input::FrameEvents())
        Route(event);
}

} // namespace

STATIC_RESET(pointers.clear())
FRAME_SYSTEM(Input, ReadInput)
