#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Font.h"

#include <memory>
#include <unordered_map>

struct FT_LibraryRec_;

// A glyph's white pixels, and where their top left corner lies from the pen (y up).
struct GlyphImage {
    Bitmap Pixels;
    int Left = 0, Top = 0;
};

// The installed fonts in order of preference, each opened when a character first needs it.
class FontLibrary {
public:
    static FontLibrary& Main();

    std::vector<Glyph> Shape(std::string_view text, bool bold);
    // `size` and `outline` are in pixels.
    GlyphImage Rasterize(const Glyph& glyph, float size, float outline);

private:
    struct Face;

    FontLibrary();
    ~FontLibrary();

    uint16_t FaceFor(char32_t character);
    Face& Opened(uint16_t index);
    void ShapeRun(std::string_view text, size_t start, size_t end, Glyph style, std::vector<Glyph>& glyphs);

    FT_LibraryRec_* freeType = nullptr;
    std::vector<std::unique_ptr<Face>> faces;
    std::unordered_map<char32_t, uint16_t> faceOfCharacter;
};
