#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Alignment.h"
#include "engine/widgets/layout/Measurable.h"

#include <memory>

struct TextPage;

// A label or a paragraph, with <color>, <size> and <b> tags. It wraps at its width, and shrinks until it fits its
// rectangle. What a template wrote is shown through the translator; what code sets is shown as it is.
class Text : public Graphic, public Measurable {
public:
    using Translator = std::string (*)(const std::string& source);

    Alignment Align;
    float Outline = 0;
    ::Color OutlineColor = ::Color::Black;

    Text();
    ~Text() override;

    // Also translates every template text anew: call it again when the language changes.
    static void SetTranslator(Translator translator);
    static std::string Translate(const std::string& source);

    std::string GetText() const;
    void SetText(std::string value);
    // As it reads on the screen, without tags.
    std::string PlainText() const;

    // The size before any shrinking.
    float FontSize() const { return font; }
    void SetFontSize(float value) { Change(font, value); }
    float ShownFontSize();
    bool BestFit() const { return shrink; }
    void SetBestFit(bool value) { Change(shrink, value); }
    void SetWrap(bool value) { Change(wrap, value); }
    void SetBold(bool value) { Change(bold, value); }
    // Shows tags as they are written. For whatever a player typed.
    void SetLiteral(bool value) { Change(literal, value); }

    void Draw(DrawList& list, const Shading& shading) override;
    // The part of its rectangle that its lines take, in its own coordinates.
    Bounds InkBounds();
    // On one line, and wrapped at a width, both at the full font size.
    float ContentWidth() override;
    float ContentHeight(float width) override;

protected:
    // The text broken into lines for the rectangle as it is now.
    const TextPage& Page();
    void DrawGlyphs(DrawList& list, const Shading& shading, Vec2 shift);

private:
    friend Reflect<Text>;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    TextPage& Shaped();

    std::string text;
    bool translate = true;
    float font = 22, minFont = 10, spacing = 1;
    bool shrink = true, wrap = true, bold = false, literal = false;
    std::unique_ptr<TextPage> page;
};
