/*
 * Shapes a string into a page of lines and draws its letters, over an outline if there is one. The
 * page is built on demand: Invalidate drops it, Shaped parses and shapes the text again, and Page
 * fits it to the rectangle as it is now. Measuring for the layout starts from the shaped text too,
 * but leaves the page's arrangement alone. Labels share one translator, which applies while their
 * text is still the template's.
 */
#include "engine/widgets/Text.h"

#include "base/StaticReset.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/text/TextPage.h"

#include <algorithm>
#include <cmath>

COMPONENT(Text, Graphic, text, translate, font, minFont, spacing, shrink, wrap, bold, literal, Align, Outline,
          OutlineColor)

namespace {

Text::Translator translator = nullptr;

Color Shaded(Color color, const Shading& shading) {
    // The grey is worked out in full before a channel is overwritten. The tint comes after it and
    // so keeps its own hue.
    if (shading.Grey) color.R = color.G = color.B = 0.3f * color.R + 0.59f * color.G + 0.11f * color.B;
    return color * shading.Tint;
}

} // namespace

STATIC_RESET(translator = nullptr)

Text::Text() {
    BlocksPointer = false;
}
Text::~Text() = default;

void Text::SetTranslator(Translator value) {
    translator = value;
    // A label set from code has the flag off and keeps its page.
    for (const Ref<Text>& label : Scenes::FindComponents<Text>(Search::All))
        if (label->translate) label->Invalidate();
}

std::string Text::Translate(const std::string& source) {
    return translator && !source.empty() ? translator(source) : source;
}

std::string Text::GetText() const {
    return translate ? Translate(text) : text;
}

void Text::SetText(std::string value) {
    // Clearing the flag drops the page by itself, so a label given the very string its template
    // held still changes from the translation to that string.
    Change(translate, false);
    Change(text, std::move(value));
}

std::string Text::PlainText() const {
    return literal ? GetText() : StripRichText(GetText());
}

float Text::ShownFontSize() {
    return Page().Arrangement.FontSize;
}

void Text::Invalidate() {
    page.reset();
    LayoutElement::ContentChanged(Object());
}

TextPage& Text::Shaped() {
    if (!page) {
        const std::vector<TextSpan> spans = literal ? std::vector{TextSpan{GetText()}} : ParseRichText(GetText());
        page = std::make_unique<TextPage>(TextPage{TextBlock(spans, font, bold, spacing)});
    }
    return *page;
}

const TextPage& Text::Page() {
    TextPage& current = Shaped();
    const Bounds box = Rect().LocalBounds();
    // Line breaks depend on the size alone, so a box that only moved keeps its arrangement. A new
    // page has no box yet and is fitted here. The smallest size is held to `font`: a font of 8
    // with a minimum of 10 stays at 8.
    if (!current.Box || current.Box->Size() != box.Size())
        current.Arrangement = current.Block.Fit(box.Size(), wrap, font, shrink ? std::min(minFont, font) : font);
    current.Box = box;
    current.Align = Align;
    return current;
}

float Text::ContentWidth() {
    // Rounded up, because a width even slightly below the line's own could make it wrap.
    return std::ceil(Shaped().Block.Arrange(font, TextBlock::Unbounded).Extent.X);
}

float Text::ContentHeight(float width) {
    const Vec2 room{width, TextBlock::Unbounded};
    // The height is left open, so the answer is what the text needs at this width, not what its
    // rectangle has. A smaller size is allowed only if the text both shrinks and wraps.
    return std::ceil(Shaped().Block.Fit(room, wrap, font, shrink && wrap ? std::min(minFont, font) : font).Extent.Y);
}

Bounds Text::InkBounds() {
    const TextPage& shown = Page();
    std::optional<Bounds> ink;
    shown.ForEachLine([&](const TextBlock::Line& line, Vec2 corner) {
        // The corner is the line's top left and Y grows upwards, so the line reaches down from it.
        const Bounds taken{{corner.X, corner.Y - shown.Block.LineHeight(line)}, {corner.X + line.Width, corner.Y}};
        ink = ink ? Bounds{{std::min(ink->Min.X, taken.Min.X), std::min(ink->Min.Y, taken.Min.Y)},
                           {std::max(ink->Max.X, taken.Max.X), std::max(ink->Max.Y, taken.Max.Y)}}
                  : taken;
    });
    // Without lines the result is an empty box.
    return ink.value_or(Bounds{});
}

void Text::Draw(DrawList& list, const Shading& shading) {
    DrawGlyphs(list, shading, {});
}

void Text::DrawGlyphs(DrawList& list, const Shading& shading, Vec2 shift) {
    const float alpha = Color.A * FadeAlpha();
    if (alpha <= 0) return;
    const TextPage& shown = Page();
    const auto addGlyphs = [&](float outline) {
        shown.ForEachLetter([&](const TextBlock::Letter& letter, const Bounds& cell, const TextBlock::Line& line) {
            const bool isBlank = letter.Kind == TextBlock::Role::Space || letter.Kind == TextBlock::Role::NewLine;
            if (isBlank || !list.IsVisible({cell.Min + shift, cell.Max + shift})) return;
            ::Color color = Shaded(outline > 0 ? OutlineColor : letter.Tint.value_or(Color.WithAlpha(1)), shading);
            // `alpha` already holds the colour's own opacity, which is why the letters take that
            // colour opaque; otherwise it would count twice.
            color.A *= alpha;
            // From the middle of the cell up half a line, then down by the ascent, to the
            // baseline. With a line height of 1.2 and an ascent of 0.9, a size of 20 puts it 6
            // below the middle.
            const Vec2 pen(cell.Min.X, cell.Center().Y + (Font::LineHeight / 2 - Font::Ascent) * line.Size);
            list.AddGlyph(letter.Shape, pen + shift, shown.Arrangement.FontSize * letter.Scale, color, outline);
        });
    };
    // The outline is stated for the full font size and shrinks with the text: 2 at size 22 becomes
    // 1 at size 11. It goes down for the whole text first, so that no letter's outline covers its
    // neighbour.
    if (Outline > 0) addGlyphs(Outline * shown.Arrangement.FontSize / font);
    addGlyphs(0);
}
