#pragma once

#include "engine/input/InputEvent.h"

#include <string_view>
#include <vector>

// The state of the keyboard, game pads and pointer in this frame. Events pushed during one frame take effect at the
// start of the next; a press and release that arrive together count as both.
class Input {
public:
    static void Push(InputEvent event);
    static const std::vector<InputEvent>& FrameEvents();

    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);

    // Buttons and axes are named in content/input.xml. A name that is not there is never pressed and reads 0.
    static bool IsButtonHeld(std::string_view name);
    static bool WasButtonPressed(std::string_view name);
    static bool WasButtonReleased(std::string_view name);
    static float Axis(std::string_view name);
    static bool IsPadConnected();

    // The mouse's left button, or the first finger.
    static bool IsPointerHeld();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 PointerPosition();

    // While the player types into a field, the keyboard shows only in the frame's events.
    static void SetTyping(bool typing);
    static bool IsTyping();

    // Called at the start of a frame, before the pointer reaches the widgets.
    static void BeginFrame();
};
