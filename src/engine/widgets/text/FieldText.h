#pragma once

#include "engine/widgets/Text.h"

// The text inside an input field. It also draws the caret and the selection, and slides to keep the caret in view.
class FieldText : public Text {
public:
    // In bytes of the shown text.
    struct Cursor {
        int Caret = 0, SelectionStart = 0, SelectionEnd = 0;
        bool operator==(const Cursor&) const = default;
    };

    ::Color SelectionColor{0.3f, 0.5f, 0.95f, 0.6f};

    // None while the field is not being edited.
    void SetCursor(std::optional<Cursor> value);
    // The gap between letters that is nearest to a point of the world, or to the caret moved down by some lines.
    int OffsetAt(Vec2 worldPoint);
    int OffsetBelow(int offset, int lines);

    void Draw(DrawList& list, const Shading& shading) override;

private:
    Bounds CaretBounds(int offset);
    int NearestOffset(Vec2 point);
    void KeepInView(const Bounds& caret);

    std::optional<Cursor> cursor;
    double movedAt = 0;
    Vec2 shift;
};
