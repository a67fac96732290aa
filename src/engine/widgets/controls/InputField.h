#pragma once

#include "engine/widgets/controls/Selectable.h"
#include "engine/widgets/text/TextEditor.h"

class FieldText;
class Text;
enum class Key : int;
struct InputEvent;

// A box to type into. A tap starts the editing; Enter, Escape or a tap elsewhere ends it.
class InputField : public Selectable, public DragHandler {
public:
    // Raised on a real change only, by the player or from code.
    Event<std::string> OnValueChanged;
    // When the editing ends for any reason, and before that when it was by Enter.
    Event<std::string> OnEndEdit, OnSubmit;
    Ref<FieldText> Label;
    Ref<::Text> Placeholder;
    // In UTF-16 units; 0 is no limit. Like `Digits` it restricts the player, not code.
    int Limit = 0;
    bool Password = false, Digits = false, MultiLine = false, ReadOnly = false;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetTextSilently(std::string value);

    static Ref<InputField> Focused();
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    friend Reflect<InputField>;

    void OnShow() override { Refresh(); }
    void OnHide() override;
    void OnUpdate() override;

    void Handle(const InputEvent& event);
    void HandleKey(Key key);
    void HandleShortcut(Key key);
    void Type(std::string_view typed);
    void FocusNext();
    void Commit();
    void Refresh();
    int ToShown(int offset) const;
    int FromShown(int offset) const;

    std::string text, composition;
    TextEditor editor;
    bool isShiftHeld = false, isControlHeld = false;
};
