// Commands that do what a player does, through the same events as a window sends.

#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "drive/Command.h"
#include "drive/Gestures.h"
#include "drive/Targets.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/pointer/HitTest.h"

#include <optional>

namespace {

using namespace Gestures;

constexpr int DragFrames = 15;

void Press(Driver& driver, Key key, float seconds = 0) {
    Send(driver, InputEvent::KeyDown(key));
    driver.RunSeconds(seconds);
    Send(driver, InputEvent::KeyUp(key));
}

// A screenshot's pixel, or with a per cent sign a share of the screen's width or height, which stays on the same spot
// at every window size.
float Coordinate(const ScriptLine& line, int argument, int screenSide) {
    const std::string& text = line.Text(argument);
    if (!text.ends_with('%')) return line.Float(argument);
    return ParseFloat(std::string_view(text).substr(0, text.size() - 1)) / 100 * static_cast<float>(screenSide);
}

Vec2 PointAt(const ScriptLine& line, int argument) {
    return Targets::Flipped(
        {Coordinate(line, argument, Screen::Width()), Coordinate(line, argument + 1, Screen::Height())});
}

Key KeyNamed(const std::string& name) {
    for (Key key : EnumValues<Key>())
        if (EqualsIgnoreCase(EnumName(key), name) || EnumName(key) == "Digit" + name) return key;
    Fail("there is no key {0}", name);
}

void Tap(Driver& driver, const ScriptLine& line) {
    TapAt(driver, line.Count() == 2 ? PointAt(line, 0) : HitTest::ScreenCenter(*Targets::Reachable(line, 0)));
}

// For what a start may bring or not, as a promotion over the lobby: a tap when it shows where a tap reaches it.
void TapIfShown(Driver& driver, const ScriptLine& line) {
    for (const Ref<SceneObject>& target : Targets::Named(line.Text(0)))
        if (Targets::IsVisible(*target) && HitTest::IsReachable(*target))
            return TapAt(driver, HitTest::ScreenCenter(*target));
}

void Type(Driver& driver, const ScriptLine& line) {
    Ref<SceneObject> target = Targets::Reachable(line, 0);
    Ref<InputField> field = target->FindInParents<InputField>();
    if (!field) Fail("{0} is not an input field", target->Path());
    TapAt(driver, HitTest::ScreenCenter(*target));
    if (!field || !field->IsFocused()) Fail("{0} takes no typing", line.Text(0));

    Send(driver, InputEvent::KeyDown(Key::Control));
    Press(driver, Key::A);
    Send(driver, InputEvent::KeyUp(Key::Control));
    Press(driver, Key::Backspace);
    Send(driver, InputEvent::Text(line.Text(1)));
}

void PressKey(Driver& driver, const ScriptLine& line) {
    Press(driver, KeyNamed(line.Text(0)), line.Count() > 1 ? line.Float(1) : 0);
}

void Drag(Driver& driver, const ScriptLine& line) {
    Vec2 from = PointAt(line, 0), to = PointAt(line, 2);
    Send(driver, InputEvent::PointerDown(from));
    for (int frame = 1; frame <= DragFrames; ++frame)
        Send(driver, InputEvent::PointerMove(Lerp(from, to, static_cast<float>(frame) / DragFrames)));
    if (line.Count() > 4) driver.RunSeconds(line.Float(4));
    Send(driver, InputEvent::PointerUp(to));
}

// One input of a burst: a tap on a target, or `key:KEY` pressed and released.
struct Hurried {
    std::optional<Key> PressedKey;
    Vec2 Point;

    void Queue() const { PressedKey ? QueueKey(*PressedKey) : QueueTap(Point); }
};

// Every target is found before the first input lands, where the player saw it: an input may cover the next target.
std::vector<Hurried> HurriedInputs(const ScriptLine& line) {
    std::vector<Hurried> inputs;
    for (int argument = 0; argument < line.Count(); ++argument) {
        const std::string& word = line.Text(argument);
        if (!line.IsQuoted(argument) && word.starts_with("key:"))
            inputs.push_back({.PressedKey = KeyNamed(word.substr(4))});
        else
            inputs.push_back({.Point = HitTest::ScreenCenter(*Targets::Reachable(line, argument))});
    }
    return inputs;
}

// Two fingers, or a double click: the inputs arrive within one frame.
void Together(Driver& driver, const ScriptLine& line) {
    for (const Hurried& input : HurriedInputs(line))
        input.Queue();
    driver.RunFrames(2);
}

// A hurried hand: one input a frame.
void Rapidly(Driver& driver, const ScriptLine& line) {
    for (const Hurried& input : HurriedInputs(line)) {
        input.Queue();
        driver.RunFrames();
    }
    driver.RunFrames();
}

} // namespace

DRIVER_COMMAND("together", "TARGET... (\"TEXT\", NAME or key:KEY)", 1, 8, Together);
DRIVER_COMMAND("rapidly", "TARGET... (\"TEXT\", NAME or key:KEY)", 1, 8, Rapidly);
DRIVER_COMMAND("tap", "\"TEXT\" | NAME | X Y", 1, 2, Tap);
DRIVER_COMMAND("tap-if-shown", "NAME", 1, 1, TapIfShown);
DRIVER_COMMAND("type", "NAME \"TEXT\"", 2, 2, Type);
DRIVER_COMMAND("key", "KEY [SECONDS]", 1, 2, PressKey);
DRIVER_COMMAND("drag", "X1 Y1 X2 Y2 [HOLD_SECONDS]", 4, 5, Drag);
