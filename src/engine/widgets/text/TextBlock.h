#pragma once

#include "base/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/widgets/text/RichText.h"

// A text shaped once into glyphs, which can then be broken into lines at any width and size by arithmetic alone.
class TextBlock {
public:
    static constexpr float Unbounded = 1e9f;

    enum class Role : uint8_t { Letter, Space, NewLine, BreakAfter };
    struct Letter {
        Glyph Shape;
        Role Kind = Role::Letter;
        float Scale = 1; // Of the text's font size.
        std::optional<Color> Tint;
        int Offset = 0; // In bytes of the text without its tags.
    };
    // The letters from `First` up to `End`. `Size` is the largest font size on the line.
    struct Line {
        int First = 0, End = 0;
        float Width = 0, Size = 0;
    };
    struct Arrangement {
        std::vector<Line> Lines;
        float FontSize = 0;
        Vec2 Extent;
        bool SplitsWord = false;
    };

    TextBlock() = default;
    // Sizes that the spans give are taken relative to `fontSize`, so that they shrink with the rest.
    TextBlock(const std::vector<TextSpan>& spans, float fontSize, bool bold, float lineSpacing);

    const std::vector<Letter>& Letters() const { return letters; }
    float LineHeight(const Line& line) const { return line.Size * Font::LineHeight * lineSpacing; }

    Arrangement Arrange(float fontSize, float width) const;
    // The arrangement of the largest size from `largest` down to `smallest` that stays in the box with its words whole.
    Arrangement Fit(Vec2 box, bool wrap, float largest, float smallest) const;

private:
    void AddRun(std::string_view run, Letter look, bool bold);
    Arrangement Shrink(Vec2 box, bool wrap, float largest, float smallest) const;
    int EndOfLine(int first, float fontSize, float width, bool& splitsWord) const;
    Line MeasureLine(int first, int end, float fontSize) const;

    std::vector<Letter> letters;
    float lineSpacing = 1;
};
