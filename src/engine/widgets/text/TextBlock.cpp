/*
 * Shapes spans into one flat list of letters, then breaks and measures that list for a given size
 * and width without shaping again. Arrange takes one line at a time from EndOfLine and
 * MeasureLine, and Shrink repeats it at smaller sizes until Fits agrees. Letters keep byte offsets
 * into the text without tags, and lines hold indices into the list.
 */
#include "engine/widgets/text/TextBlock.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounding must not wrap a text in a box that was measured from it.
constexpr float WidthTolerance = 0.05f;
// The blank above and below the letters, in ems, may stick out of a box.
constexpr float HeightTolerance = Font::LineHeight - 1;
// A label shrinks this far on one line before it is squeezed onto two.
constexpr float MildShrinking = 0.75f;

// An arrangement that had to cut a word counts as not fitting, which makes Shrink try a smaller
// size first.
bool Fits(const TextBlock::Arrangement& text, Vec2 box) {
    return !text.SplitsWord && text.Extent.X <= box.X + WidthTolerance &&
           text.Extent.Y <= box.Y + text.FontSize * HeightTolerance + WidthTolerance;
}

// Chinese, Japanese and Thai have no spaces to break at. Korean has, and keeps its words whole.
bool BreaksAnywhere(std::string_view character) {
    const auto within = [&](std::string_view first, std::string_view end) {
        return character >= first && character < end;
    };
    return within("\u0E00", "\u0E80") || within("\u3000", "\u3100") || within("\u3400", "\uA000") ||
           within("\uFF00", "\uFFA0");
}

TextBlock::Role RoleOf(std::string_view character) {
    if (character.starts_with(' ')) return TextBlock::Role::Space;
    return BreaksAnywhere(character) ? TextBlock::Role::BreakAfter : TextBlock::Role::Letter;
}

} // namespace

TextBlock::TextBlock(const std::vector<TextSpan>& spans, float fontSize, bool bold, float lineSpacing)
    : lineSpacing(lineSpacing) {
    int offset = 0;
    for (const TextSpan& span : spans) {
        Letter look{.Scale = span.Size && fontSize > 0 ? *span.Size / fontSize : 1, .Tint = span.Tint};
        const std::string_view text = span.Characters;
        for (size_t start = 0; start < text.size();) {
            // A carriage return ends a run and yields no letter, but its byte still counts in the
            // offsets, so they keep matching the text.
            const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
            look.Offset = offset + static_cast<int>(start);
            AddRun(text.substr(start, end - start), look, bold || span.Bold);
            if (end < text.size() && text[end] == '\n')
                letters.push_back({.Kind = Role::NewLine, .Offset = offset + static_cast<int>(end)});
            start = end + 1;
        }
        offset += static_cast<int>(text.size());
    }
}

void TextBlock::AddRun(std::string_view run, Letter look, bool bold) {
    for (const Glyph& glyph : Font::Shape(run, bold))
        letters.push_back(
            {glyph, RoleOf(run.substr(glyph.Cluster)), look.Scale, look.Tint, look.Offset + glyph.Cluster});
}

// Returns the index after the line's last letter, always beyond `first`, or the loop in Arrange
// would not end. `splitsWord` is only ever set, so one cut word marks the whole arrangement.
int TextBlock::EndOfLine(int first, float fontSize, float width, bool& splitsWord) const {
    const int count = static_cast<int>(letters.size());
    int lastBreak = first;
    float pen = 0;
    for (int i = first; i < count; ++i) {
        const Letter& letter = letters[i];
        if (letter.Kind == Role::NewLine) return i + 1;
        pen += letter.Shape.Advance * letter.Scale * fontSize;
        // Spaces may hang over the edge, and a mark without advance stays with the letter before
        // it. With a width of 100 and 30 for each character, "ab cd" overflows at "c" (120) and
        // breaks after the space.
        if (pen > width + WidthTolerance && letter.Kind != Role::Space && letter.Shape.Advance > 0 && i > first) {
            if (lastBreak > first) return lastBreak;
            splitsWord = true;
            return i;
        }
        if (letter.Kind != Role::Letter) lastBreak = i + 1;
    }
    return count;
}

TextBlock::Line TextBlock::MeasureLine(int first, int end, float fontSize) const {
    Line line{first, end};
    float pen = 0;
    for (int i = first; i < end && letters[i].Kind != Role::NewLine; ++i) {
        pen += letters[i].Shape.Advance * letters[i].Scale * fontSize;
        // Trailing spaces do not count in the width, so they do not push aligned text off its
        // place.
        if (letters[i].Kind != Role::Space) line.Width = pen;
        line.Size = std::max(line.Size, letters[i].Scale * fontSize);
    }
    if (line.Size == 0) line.Size = fontSize;
    return line;
}

TextBlock::Arrangement TextBlock::Arrange(float fontSize, float width) const {
    Arrangement result{.FontSize = fontSize};
    const int count = static_cast<int>(letters.size());
    for (int first = 0; first < count; first = result.Lines.back().End)
        result.Lines.push_back(MeasureLine(first, EndOfLine(first, fontSize, width, result.SplitsWord), fontSize));
    // Empty text, or text that ends in a newline, gets one more empty line. It adds to the height
    // and gives a caret somewhere to stand.
    if (letters.empty() || letters.back().Kind == Role::NewLine) result.Lines.push_back({count, count, 0, fontSize});
    for (const Line& line : result.Lines) {
        result.Extent.X = std::max(result.Extent.X, line.Width);
        result.Extent.Y += LineHeight(line);
    }
    return result;
}

TextBlock::Arrangement TextBlock::Fit(Vec2 box, bool wrap, float largest, float smallest) const {
    const bool hasRoomForTwoLines = box.Y + WidthTolerance >= 2 * largest * Font::LineHeight;
    if (wrap && !hasRoomForTwoLines) {
        // From 40 with a floor of 10, one line is tried down to 30. If it still does not fit,
        // wrapping starts again from 40.
        Arrangement unwrapped = Shrink(box, false, largest, std::max(smallest, largest * MildShrinking));
        if (Fits(unwrapped, box)) return unwrapped;
    }
    return Shrink(box, wrap, largest, smallest);
}

TextBlock::Arrangement TextBlock::Shrink(Vec2 box, bool wrap, float largest, float smallest) const {
    // Rounding down makes each step smaller by at least a whole unit until the floor is met: 40,
    // 38, 36, 34. At the smallest size the result is returned even if it does not fit.
    for (float size = largest;; size = std::max(smallest, std::floor(size * 0.96f))) {
        Arrangement result = Arrange(size, wrap ? box.X : Unbounded);
        if (Fits(result, box) || size <= smallest) return result;
    }
}
