/*
 * Edits text by pointer, keys, typed characters and the composition of an input method. One field
 * at a time has the focus, held in `focused`, and its OnUpdate passes the frame's events to
 * Handle, which changes the editor or the composition and ends in Commit. Commit copies the
 * editor's text into `text`, refreshes the label and raises OnValueChanged on a difference.
 * Offsets count bytes of `text`; ToShown and FromShown convert them for the label, where a masked
 * password has other lengths.
 */
#include "engine/widgets/controls/InputField.h"

#include "base/StaticReset.h"
#include "base/text/Strings.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/text/FieldText.h"

#include <algorithm>

COMPONENT(InputField, Selectable, OnValueChanged, OnEndEdit, OnSubmit, Label, OPTIONAL(Placeholder), Limit, Password,
          Digits, MultiLine, ReadOnly, text)

namespace {

constexpr std::string_view Bullet = "•";

Ref<InputField> focused;
// A frame's keys go to one field only, even when they pass the focus on.
int lastTypedFrame = -1;

// One bullet for each decoded character, however many bytes it took.
std::string Masked(std::string_view text) {
    std::string mask;
    for (size_t count = DecodeUtf8(text).size(); count > 0; --count)
        mask += Bullet;
    return mask;
}

} // namespace

STATIC_RESET(focused = {}, lastTypedFrame = -1)

void InputField::SetText(std::string value) {
    if (value == text) return;
    SetTextSilently(std::move(value));
    OnValueChanged(text);
}

void InputField::SetTextSilently(std::string value) {
    text = std::move(value);
    // An unfinished composition belonged to the old text and goes with it.
    composition.clear();
    editor.SetText(text);
    Refresh();
}

Ref<InputField> InputField::Focused() {
    return focused;
}
bool InputField::IsFocused() const {
    return focused.Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsShown() || !IsInteractable()) return;
    // The old field must let go first: its Unfocus turns typing off, which would undo the
    // SetTyping below.
    if (focused) focused->Unfocus();
    focused = this;
    Input::SetTyping(true);
    // The keys may have gone down before this field had the focus, so their state is read once
    // here and then followed by Handle.
    isShiftHeld = Input::IsKeyHeld(Key::Shift);
    isControlHeld = Input::IsKeyHeld(Key::Control);
    editor.SetText(text);
    Refresh();
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before the events below, so that their handlers see the field without focus and may
    // focus another one.
    focused = {};
    Input::SetTyping(false);
    // What was still being composed is typed rather than lost, and Commit then brings it into
    // `text` before OnEndEdit reports it.
    if (!composition.empty()) Type(std::exchange(composition, {}));
    Commit();
    OnEndEdit(text);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Focus();
    // Focus may have refused. During a composition the caret has to stay, because the composed
    // characters are shown at it.
    if (!IsFocused() || !composition.empty()) return;
    editor.MoveTo(FromShown(Label->OffsetAt(event.WorldPosition())), isShiftHeld);
    Refresh();
}

void InputField::OnDrag(const PointerEvent& event) {
    if (!IsFocused() || !composition.empty()) return;
    editor.MoveTo(FromShown(Label->OffsetAt(event.WorldPosition())), true);
    Refresh();
}

void InputField::OnHide() {
    Selectable::OnHide();
    Unfocus();
}

void InputField::OnUpdate() {
    // When Tab hands the focus to a field that updates later in the same frame, that field finds
    // the frame taken; otherwise it would handle the same Tab again. A field without focus returns
    // before it marks the frame.
    if (!IsFocused() || std::exchange(lastTypedFrame, Time::Frame) == Time::Frame) return;
    if (!IsInteractable()) return Unfocus();
    // The focus is checked for each event, since Enter, Escape or a handler may end it halfway
    // through the frame.
    for (const InputEvent& event : Input::FrameEvents())
        if (IsFocused()) Handle(event);
}

void InputField::Handle(const InputEvent& event) {
    using Kind = InputEvent::Type;
    const bool isDown = event.Kind == Kind::KeyDown;
    if (event.Key == Key::Shift) {
        isShiftHeld = isDown;
    } else if (event.Key == Key::Control) {
        isControlHeld = isDown;
    } else if (event.Kind == Kind::Text) {
        composition.clear();
        Type(event.Characters);
    } else if (event.Kind == Kind::Composition) {
        if (!ReadOnly) composition = event.Characters;
    } else if (isDown && composition.empty()) {
        // Keys act only when no composition is open, so a Backspace meant for the composed
        // characters does not erase typed ones.
        isControlHeld ? HandleShortcut(event.Key) : HandleKey(event.Key);
    }
    // Also runs after a key that ended the focus. Unfocus has committed by then, so the same
    // change is not reported twice.
    Commit();
}

void InputField::HandleKey(Key key) {
    const int direction = key == Key::Left || key == Key::Up || key == Key::Backspace ? -1 : 1;
    switch (key) {
    case Key::Left:
    case Key::Right: return editor.Step(direction, isShiftHeld);
    case Key::Up:
    case Key::Down:
        // The label counts offsets in what it shows, so the caret is converted on the way in and
        // back again.
        return editor.MoveTo(FromShown(Label->OffsetBelow(ToShown(editor.Caret()), direction)), isShiftHeld);
    case Key::Home: return editor.MoveTo(0, isShiftHeld);
    case Key::End: return editor.MoveTo(static_cast<int>(text.size()), isShiftHeld);
    case Key::Backspace:
    case Key::Delete:
        if (!ReadOnly) editor.Erase(direction);
        return;
    case Key::Enter:
        if (MultiLine) return Type("\n");
        // `text` is current here, because the handling of each earlier event ended in Commit.
        // Submitting comes before the OnEndEdit that Unfocus raises.
        OnSubmit(text);
        return Unfocus();
    case Key::Escape: return Unfocus();
    case Key::Tab: return FocusNext();
    default: return;
    }
}

void InputField::HandleShortcut(Key key) {
    if (key == Key::A) editor.SelectAll();
    if (key == Key::V) Type(Application::Clipboard());
    // A password is not copied or cut. Pasting has been dealt with above and leaves here.
    if ((key != Key::C && key != Key::X) || Password || editor.Selection().empty()) return;
    Application::SetClipboard(editor.Selection());
    // Typing nothing over the selection removes it. A read-only field ignores that, so there a cut
    // only copies.
    if (key == Key::X) Type("");
}

void InputField::Type(std::string_view typed) {
    // The limits apply to what is typed, pasted or composed. Text from SetText goes to the editor
    // without them.
    if (!ReadOnly) editor.Insert(typed, {Limit, Digits, MultiLine});
}

// The next field of the nearest ancestor that holds more than this one.
void InputField::FocusNext() {
    // The topmost object has no parent and is not searched.
    for (SceneObject* above = Object().ParentPointer(); above && above->ParentPointer();
         above = above->ParentPointer()) {
        const std::vector<Ref<InputField>> fields = above->FindAllInChildren<InputField>();
        if (fields.size() < 2) continue;
        const size_t index = std::ranges::find(fields, this, &Ref<InputField>::Get) - fields.begin();
        // The last field leads back to the first: of three, index 2 goes to 0. If that field
        // refuses the focus, this one keeps it.
        return fields[(index + 1) % fields.size()]->Focus();
    }
}

void InputField::Commit() {
    // The exchange stores the new text and yields the old one to compare. The label is refreshed
    // before the event, so handlers find it up to date.
    const bool changed = std::exchange(text, editor.Text()) != editor.Text();
    Refresh();
    if (changed) OnValueChanged(text);
}

void InputField::Refresh() {
    if (!Label) return;
    std::string shown = text;
    // Composed characters appear at the caret but are not yet in `text`. The caret is the
    // editor's, so `text` has to match the editor's by now.
    if (IsFocused()) shown.insert(editor.Caret(), composition);
    Label->SetWrap(MultiLine);
    Label->SetText(Password ? Masked(shown) : shown);
    if (Placeholder) Placeholder->SetEnabled(shown.empty());
    if (!IsFocused()) return Label->SetCursor({});

    const int caret = ToShown(editor.Caret());
    const int composed = static_cast<int>(Password ? Masked(composition).size() : composition.size());
    // Composed characters are marked like a selection, with the caret behind them: 2 bytes
    // composed at 3 mark 3 to 5, with the caret at 5.
    if (composed > 0)
        Label->SetCursor({{caret + composed, caret, caret + composed}});
    else
        Label->SetCursor({{caret, ToShown(editor.SelectionStart()), ToShown(editor.SelectionEnd())}});
}

int InputField::ToShown(int offset) const {
    // A bullet takes three bytes. In "aé", offset 3 lies behind two characters and becomes 6.
    return Password ? static_cast<int>(Masked(text.substr(0, offset)).size()) : offset;
}

int InputField::FromShown(int offset) const {
    if (!Password) return offset;
    int position = 0;
    // The way back: 6 is two bullets, and two steps through "aé" end at 3. An offset inside a
    // bullet counts as its start.
    for (size_t count = offset / Bullet.size(); count > 0; --count)
        position = StepCharacter(text, position, 1);
    return position;
}
