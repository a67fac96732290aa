/*
 * Builds a canvas from XML and drives it through the input queue, running frames after each step
 * so that a test sees the settled result. Show comes first, since the lookups by name search the
 * canvas that it spawned.
 */
#pragma once

#include "engine/EngineTest.h"
#include "engine/input/Input.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/pointer/HitTest.h"

// A 1280 x 720 canvas to put widgets on, and a player's hands.
class WidgetTest : public EngineTest {
protected:
    void Show(const std::string& xml) {
        canvas = Spawn("<canvas>" + xml + "</canvas>");
        RunFrames();
    }
    // The name must exist below the canvas: the result is dereferenced unchecked.
    SceneObject& Named(std::string_view name) { return *canvas->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name) {
        return *Named(name).GetComponent<T>();
    }
    Vec2 CenterOf(std::string_view name) { return HitTest::ScreenCenter(Named(name)); }

    // Queues the whole list before a frame runs, so a tap's down and up arrive together; Drag
    // sends its events one by one to have frames between them.
    static void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events)
            Input::Push(event);
        RunFrames();
    }
    static void TapAt(Vec2 at) { Send({InputEvent::PointerDown(at), InputEvent::PointerUp(at)}); }
    void Tap(std::string_view name) { TapAt(CenterOf(name)); }
    static void Press(Key key) { Send({InputEvent::KeyDown(key), InputEvent::KeyUp(key)}); }
    // Moves over ten frames, and rests for some more before letting go.
    static void Drag(Vec2 from, Vec2 by, int restFrames = 0) {
        Send({InputEvent::PointerDown(from)});
        for (float step = 1; step <= 10; ++step)
            Send({InputEvent::PointerMove(from + by * step / 10)});
        RunFrames(restFrames);
        Send({InputEvent::PointerUp(from + by)});
    }

    Ref<SceneObject> canvas;
};
