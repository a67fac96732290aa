#pragma once

#include <string>
#include <string_view>

// The text of an input field with its caret and selection. Positions are in bytes and always between characters.
class TextEditor {
public:
    // What may be typed or pasted. The limit is in UTF-16 units; 0 is none.
    struct Rules {
        int Limit = 0;
        bool DigitsOnly = false;
        bool MultiLine = false;
    };

    const std::string& Text() const { return text; }
    int Caret() const { return caret; }
    int SelectionStart() const { return caret < anchor ? caret : anchor; }
    int SelectionEnd() const { return caret < anchor ? anchor : caret; }
    std::string Selection() const { return text.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

    void SetText(std::string value);
    void SelectAll();
    void MoveTo(int position, bool selecting);
    // One character to the left (-1) or right (1).
    void Step(int direction, bool selecting);
    // Removes the selection, or else the character on that side of the caret.
    void Erase(int direction);
    // Replaces the selection with as much of `typed` as the rules allow.
    void Insert(std::string_view typed, const Rules& rules);

private:
    void EraseSelection();

    std::string text;
    int caret = 0, anchor = 0;
};

// The position one character to the left (-1) or right (1) in UTF-8 text, held to its ends.
int StepCharacter(std::string_view text, int position, int direction);
