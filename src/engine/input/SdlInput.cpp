/*
 * Translates SDL events into input events and queues them with Input::Push. Translate picks a
 * helper by event type; the helpers map keys and buttons to Key, turn positions into screen pixels
 * and drop what has no counterpart. Two things are remembered between events: which finger holds
 * which pointer id, and how many pads are open. SyncTextInput works the other way, carrying
 * Input's typing state to SDL.
 */
#include "engine/input/SdlInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace {

// Digit0 stands here because SDL's scancodes run from 1 to 9 and then 0, so it does not fit the
// range in KeyOf. Android's back button arrives as SDL_SCANCODE_AC_BACK and acts as Escape.
constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},        {SDL_SCANCODE_LEFT, Key::Left},           {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},           {SDL_SCANCODE_DOWN, Key::Down},           {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},         {SDL_SCANCODE_ESCAPE, Key::Escape},       {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_RETURN, Key::Enter},    {SDL_SCANCODE_KP_ENTER, Key::Enter},      {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},         {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_LSHIFT, Key::Shift},        {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_LCTRL, Key::Control},   {SDL_SCANCODE_RCTRL, Key::Control}};

constexpr std::pair<SDL_GameControllerButton, Key> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadA},
    {SDL_CONTROLLER_BUTTON_B, Key::PadB},
    {SDL_CONTROLLER_BUTTON_X, Key::PadX},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadY},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown}};

// The fingers on the screen; a finger's place in the list is its pointer id.
std::vector<std::optional<SDL_FingerID>> fingers;
int openPads = 0;

Key Lookup(const auto& table, int code) {
    for (const auto& [known, key] : table)
        if (known == code) return key;
    return Key::None;
}

// Needs the keys after the first to be in order: 'c' lies 2 after 'a', so 2 steps from Key::A give
// Key::C.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Letters follow the user's layout where it is Latin, and their place on the keyboard otherwise.
Key KeyOf(const SDL_Keysym& symbol) {
    // On a French layout the key in the place of Q yields 'a' and becomes Key::A; on a Cyrillic
    // one the symbol is no Latin letter, so the scancode decides.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return KeyAfter(Key::A, symbol.sym - SDLK_a);
    const int code = symbol.scancode;
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    return Lookup(NamedKeys, code);
}

Vec2 ScreenPoint(int x, int y) {
    return Screen::FromWindowPoint({static_cast<float>(x), static_cast<float>(y)});
}

void PushKey(Key key, bool down) {
    if (key != Key::None) Input::Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
}

void PushMouseButton(const SDL_MouseButtonEvent& event) {
    // SDL can also report touches as mouse events; PushFinger handles the touches themselves, and
    // taking both would count them twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = ScreenPoint(event.x, event.y);
    Input::Push(event.state == SDL_PRESSED ? InputEvent::PointerDown(at) : InputEvent::PointerUp(at));
}

void PushFinger(const SDL_TouchFingerEvent& event) {
    auto slot = std::find(fingers.begin(), fingers.end(), event.fingerId);
    if (slot == fingers.end()) {
        if (event.type != SDL_FINGERDOWN) return;
        // Freed places are used again and the list never shrinks, so a finger keeps its id while
        // it is down. With two fingers down as 0 and 1, lifting the first and touching again gives
        // 0 to the new one.
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);

    const int pointer = static_cast<int>(slot - fingers.begin());
    // SDL gives touches as fractions from the top-left corner: (0.25, 0.25) on a screen of 800 by
    // 600 becomes (200, 450).
    const Vec2 at = Vec2(event.x, 1 - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN)
        Input::Push(InputEvent::PointerDown(at, pointer));
    else if (event.type == SDL_FINGERUP)
        Input::Push(InputEvent::PointerUp(at, pointer));
    else
        Input::Push(InputEvent::PointerMove(at, pointer));
}

void PushStick(const SDL_ControllerAxisEvent& event) {
    // The axis runs from -32768 to 32767, so its lowest value would come out just below -1.
    const float value = std::max(-1.f, event.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX));
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) Input::Push(InputEvent::Axis(PadAxis::StickX, value));
    // SDL counts down as positive.
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) Input::Push(InputEvent::Axis(PadAxis::StickY, -value));
}

void ChangePads(const SDL_ControllerDeviceEvent& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here which is a device index; for a removed pad it is an instance id, which finds
        // nothing if the pad was never opened, and the count then stays.
        if (SDL_GameControllerOpen(event.which)) ++openPads;
    } else if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.which)) {
        SDL_GameControllerClose(pad);
        --openPads;
    }
    Input::Push(InputEvent::PadCount(openPads));
}

} // namespace

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PushMouseButton(event.button);
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        return Input::Push(InputEvent::PointerMove(ScreenPoint(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL:
        // Sideways scrolling counts too: to the right acts like towards the player, so a preciseX
        // of 0.5 alone gives -0.5.
        return Input::Push(InputEvent::Wheel(ScreenPoint(event.wheel.mouseX, event.wheel.mouseY),
                                             event.wheel.preciseY - event.wheel.preciseX));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return PushFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PushKey(KeyOf(event.key.keysym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT: return Input::Push(InputEvent::Text(event.text.text));
    case SDL_TEXTEDITING: return Input::Push(InputEvent::Composition(event.edit.text));
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return PushKey(Lookup(PadButtons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
    case SDL_CONTROLLERAXISMOTION: return PushStick(event.caxis);
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: return ChangePads(event.cdevice);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::Push(InputEvent::FocusLost());
        return;
    }
}

void SdlInput::SyncTextInput() {
    // Compared with SDL's own state, so that input is started or stopped only when the two differ.
    if (Input::IsTyping() == static_cast<bool>(SDL_IsTextInputActive())) return;
    if (Input::IsTyping())
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
