/*
 * Passes shaping on to the shared FontLibrary and measures a line by adding up its glyphs'
 * advances, bold thickening included.
 */
#include "engine/render/Font.h"

#include "engine/render/FontLibrary.h"

std::vector<Glyph> Font::Shape(std::string_view text, bool bold) {
    return FontLibrary::Main().Shape(text, bold);
}

float Font::Measure(std::string_view text, float size, bool bold) {
    float width = 0;
    for (const Glyph& glyph : Shape(text, bold))
        width += glyph.Advance;
    return width * size;
}
