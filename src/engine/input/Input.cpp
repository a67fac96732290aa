/*
 * Turns queued input events into the state that one frame sees. Push only appends to Pending;
 * BeginFrame clears the last frame's presses and releases, swaps the queues and applies the events
 * in order, and the queries then read the shared state. Named buttons and axes go through the
 * bindings of input.xml, which are read at the first such query.
 */
#include "engine/input/Input.h"

#include "base/StaticReset.h"
#include "base/text/Strings.h"
#include "engine/assets/Assets.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace {

// Holds only while PadDown is the last key.
constexpr size_t KeyCount = static_cast<size_t>(Key::PadDown) + 1;

struct ButtonState {
    bool Held = false, Pressed = false, Released = false;

    // Only a change counts, so a repeated key down is no new press. Down then up within one frame
    // leaves Pressed and Released true and Held false.
    void Set(bool down) {
        if (down != Held) (down ? Pressed : Released) = true;
        Held = down;
    }
    void BeginFrame() { Pressed = Released = false; }
};

struct State {
    std::vector<InputEvent> Pending, Current;
    std::array<ButtonState, KeyCount> Keys;
    std::array<float, 3> Sticks{};
    ButtonState Pointer;
    Vec2 PointerPosition;
    int Pads = 0;
    bool Typing = false;
} state;

struct Binding {
    std::vector<Key> Keys, Negative, Positive;
    PadAxis Stick = PadAxis::None;
};
using Bindings = std::map<std::string, Binding, std::less<>>;

std::vector<Key> ReadKeys(pugi::xml_attribute names) {
    std::vector<Key> keys;
    for (const std::string& name : SplitNonEmpty(names.value(), ' '))
        keys.push_back(ParseEnum<Key>(name));
    return keys;
}

Bindings ReadBindings() {
    pugi::xml_document document;
    if (!document.load_string(Assets::Read("input.xml").value_or("").c_str()))
        throw std::runtime_error("input.xml is missing or malformed");
    Bindings bindings;
    for (const pugi::xml_node node : document.document_element().children()) {
        // A name that occurs twice keeps only its last element's binding.
        Binding& binding = bindings[node.attribute("name").value()];
        binding.Keys = ReadKeys(node.attribute("keys"));
        binding.Negative = ReadKeys(node.attribute("negative"));
        binding.Positive = ReadKeys(node.attribute("positive"));
        binding.Stick = ParseEnum<PadAxis>(node.attribute("stick").as_string("None"));
    }
    return bindings;
}

const Binding& BindingOf(std::string_view name) {
    // If reading throws, the static stays unset and the next query tries again.
    static const Bindings bindings = ReadBindings();
    static const Binding unbound;
    const auto found = bindings.find(name);
    return found == bindings.end() ? unbound : found->second;
}

ButtonState& StateOf(Key key) {
    return state.Keys.at(static_cast<size_t>(key));
}

bool AnyKey(std::string_view button, bool (*test)(Key)) {
    return std::ranges::any_of(BindingOf(button).Keys, test);
}

bool IsTakenByTyping(Key key) {
    // Depends on the order of Key: letters, digits and the editing keys come before Shift, while
    // Shift, Control and the pad's buttons still work during typing.
    return state.Typing && key < Key::Shift;
}

// Clears Held directly rather than through Set, so the keys do not count as released in this
// frame.
void LetGoOfEverything() {
    for (ButtonState& key : state.Keys)
        key.Held = false;
    state.Sticks = {};
}

void Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.Kind) {
    case PointerDown:
    case PointerUp:
        if (event.Pointer == 0) state.Pointer.Set(event.Kind == PointerDown);
        [[fallthrough]];
    case PointerMove:
        if (event.Pointer == 0) state.PointerPosition = event.Position;
        break;
    case KeyDown:
        // Typing blocks only the press. The release below always goes through, so a key held since
        // before typing began does not stick.
        if (event.Key != Key::None && !IsTakenByTyping(event.Key)) StateOf(event.Key).Set(true);
        break;
    case KeyUp: StateOf(event.Key).Set(false); break;
    case Axis: state.Sticks.at(static_cast<size_t>(event.Stick)) = event.Amount; break;
    case PadCount:
        state.Pads = static_cast<int>(event.Amount);
        // Otherwise the last value of a pad that is gone could remain.
        state.Sticks = {};
        break;
    case FocusLost:
        LetGoOfEverything();
        state.Pointer.Set(false);
        break;
    case Wheel:
    case Text:
    case Composition: break;
    }
}

} // namespace

STATIC_RESET(state = State())

void Input::Push(InputEvent event) {
    state.Pending.push_back(std::move(event));
}
const std::vector<InputEvent>& Input::FrameEvents() {
    return state.Current;
}

void Input::BeginFrame() {
    for (ButtonState& key : state.Keys)
        key.BeginFrame();
    state.Pointer.BeginFrame();
    // Events pushed from here on land in Pending, so the loop below walks a list that does not
    // change.
    state.Current.swap(state.Pending);
    state.Pending.clear();
    for (const InputEvent& event : state.Current)
        Apply(event);
}

bool Input::IsKeyHeld(Key key) {
    return StateOf(key).Held;
}
bool Input::WasKeyPressed(Key key) {
    return StateOf(key).Pressed;
}
bool Input::WasKeyReleased(Key key) {
    return StateOf(key).Released;
}

bool Input::IsButtonHeld(std::string_view name) {
    return AnyKey(name, IsKeyHeld);
}
bool Input::WasButtonPressed(std::string_view name) {
    return AnyKey(name, WasKeyPressed);
}
bool Input::WasButtonReleased(std::string_view name) {
    return AnyKey(name, WasKeyReleased);
}

float Input::Axis(std::string_view name) {
    const Binding& binding = BindingOf(name);
    // A bound stick wins, and the axis's keys are then not read. Without one, the keys give 1 or
    // -1, and 0 when both directions or neither are held.
    if (binding.Stick != PadAxis::None) return state.Sticks.at(static_cast<size_t>(binding.Stick));
    return static_cast<float>(std::ranges::any_of(binding.Positive, IsKeyHeld) -
                              std::ranges::any_of(binding.Negative, IsKeyHeld));
}

bool Input::IsPadConnected() {
    return state.Pads > 0;
}

bool Input::IsPointerHeld() {
    return state.Pointer.Held;
}
bool Input::WasPointerPressed() {
    return state.Pointer.Pressed;
}
bool Input::WasPointerReleased() {
    return state.Pointer.Released;
}
Vec2 Input::PointerPosition() {
    return state.PointerPosition;
}

void Input::SetTyping(bool typing) {
    state.Typing = typing;
}
bool Input::IsTyping() {
    return state.Typing;
}
