/*
 * Edits UTF-8 text through a caret and an anchor, with the selection lying between them in either
 * order. Typing and erasing both end in EraseSelection, and MoveTo keeps positions inside the
 * text. Stepping skips continuation bytes, so a character is never entered halfway.
 */
#include "engine/widgets/text/TextEditor.h"

#include "base/text/Strings.h"

#include <algorithm>

namespace {

// Takes only the first byte. Bytes from 0x80 up pass as text, while tabs, carriage returns and
// other control characters are dropped.
bool Allows(const TextEditor::Rules& rules, unsigned char lead) {
    if (rules.DigitsOnly) return lead >= '0' && lead <= '9';
    return lead == '\n' ? rules.MultiLine : lead >= ' ' && lead != 0x7f;
}

} // namespace

int StepCharacter(std::string_view text, int position, int direction) {
    const int size = static_cast<int>(text.size());
    do
        position += direction;
    while (position > 0 && position < size && (text[position] & 0xc0) == 0x80);
    return std::clamp(position, 0, size);
}

void TextEditor::SetText(std::string value) {
    text = std::move(value);
    caret = anchor = static_cast<int>(text.size());
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = static_cast<int>(text.size());
}

void TextEditor::MoveTo(int position, bool selecting) {
    caret = std::clamp(position, 0, static_cast<int>(text.size()));
    if (!selecting) anchor = caret;
}

void TextEditor::Step(int direction, bool selecting) {
    // With a selection, a plain step only collapses it to the edge on that side.
    if (caret != anchor && !selecting)
        MoveTo(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    else
        MoveTo(StepCharacter(text, caret, direction), selecting);
}

void TextEditor::Erase(int direction) {
    // Selecting one character first lets both cases share one removal. At an end of the text the
    // selection stays empty and nothing goes.
    if (caret == anchor) Step(direction, true);
    EraseSelection();
}

void TextEditor::EraseSelection() {
    text.erase(SelectionStart(), SelectionEnd() - SelectionStart());
    MoveTo(SelectionStart(), false);
}

void TextEditor::Insert(std::string_view typed, const Rules& rules) {
    EraseSelection();
    std::string accepted;
    // Counted after the selection is gone, so replaced text makes room under the limit.
    int length = Utf16Length(text);
    for (int at = 0, next = 0; at < static_cast<int>(typed.size()); at = next) {
        next = StepCharacter(typed, at, 1);
        const std::string_view character = typed.substr(at, next - at);
        if (!Allows(rules, character.front())) continue;
        length += Utf16Length(character);
        // Stops at the first character that is too long for the limit, instead of skipping it and
        // taking a shorter one later.
        if (rules.Limit > 0 && length > rules.Limit) break;
        accepted += character;
    }
    text.insert(caret, accepted);
    MoveTo(caret + static_cast<int>(accepted.size()), false);
}
