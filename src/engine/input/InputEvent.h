#pragma once

#include "base/math/Vector.h"
#include "engine/input/Key.h"

#include <string>

// One thing the player did, free of any window system. Positions are screen pixels from the lower-left corner.
// Pointer 0 is the mouse or the first finger.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Composition,
        Axis,
        PadCount,
        FocusLost
    };

    Type Kind = Type::PointerMove;
    Vec2 Position;
    int Pointer = 0;
    ::Key Key = ::Key::None;
    PadAxis Stick = PadAxis::None;
    float Amount = 0; // Wheel notches (away from the player is positive), an axis value or the number of pads.
    std::string Characters;

    static InputEvent PointerDown(Vec2 at, int pointer = 0) { return {Type::PointerDown, at, pointer}; }
    static InputEvent PointerMove(Vec2 at, int pointer = 0) { return {Type::PointerMove, at, pointer}; }
    static InputEvent PointerUp(Vec2 at, int pointer = 0) { return {Type::PointerUp, at, pointer}; }
    static InputEvent Wheel(Vec2 at, float notches) { return {.Kind = Type::Wheel, .Position = at, .Amount = notches}; }
    static InputEvent KeyDown(::Key key) { return {.Kind = Type::KeyDown, .Key = key}; }
    static InputEvent KeyUp(::Key key) { return {.Kind = Type::KeyUp, .Key = key}; }
    static InputEvent Text(const std::string& text) { return {.Kind = Type::Text, .Characters = text}; }
    // What an input method is still putting together; empty when it has finished.
    static InputEvent Composition(const std::string& text) { return {.Kind = Type::Composition, .Characters = text}; }
    static InputEvent Axis(PadAxis axis, float value) { return {.Kind = Type::Axis, .Stick = axis, .Amount = value}; }
    static InputEvent PadCount(int pads) { return {.Kind = Type::PadCount, .Amount = static_cast<float>(pads)}; }
    static InputEvent FocusLost() { return {Type::FocusLost}; }
};
