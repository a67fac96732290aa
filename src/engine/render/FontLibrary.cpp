/*
 * Finds the installed fonts through fontconfig, shapes text with HarfBuzz and rasterises glyphs
 * with FreeType. Shape cuts the text into runs that share a face, chosen character by character,
 * and ShapeRun appends each run's glyphs in ems. A glyph records the index of its face, so
 * Rasterize can later find the same face and draw it at whatever pixel size is asked. Those
 * indices and the cached choices in faceOfCharacter refer to positions in the list of faces, which
 * must therefore keep its order once the constructor has filled it.
 */
#include "engine/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* Preference = "NanumSquareRound,Noto Sans,Noto Sans CJK KR,Noto Sans Thai,Noto Sans Arabic:bold";
// The typeface is bold already, so bold text is made by thickening it by this many ems.
constexpr float Emboldening = 0.03f;

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    return std::lround(pixels * 64);
}

struct Character {
    char32_t Code;
    size_t Length;
};

// A byte that begins no character counts as a replacement character.
Character FirstCharacter(std::string_view text) {
    // The decoder returns no positive length for malformed bytes. Counting such a byte as one long
    // makes the loop in Shape move on.
    FcChar32 code = 0;
    int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &code, static_cast<int>(text.size()));
    return length > 0 ? Character{code, static_cast<size_t>(length)} : Character{U'\uFFFD', 1};
}

// Rasterize works on outlines and keeps only coverage, so bitmap and colour fonts are of no use. A
// property that the pattern lacks leaves its variable false: without an outline entry the font is
// refused, without a colour entry it is not.
bool IsUsable(FcPattern* font) {
    FcBool outline = FcFalse, color = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    FcPatternGetBool(font, FC_COLOR, 0, &color);
    return outline && !color;
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    int width = static_cast<int>(coverage.width), height = static_cast<int>(coverage.rows);
    // A blank glyph, such as a space, gives an image of width 0, by which TextureCache knows that
    // there is nothing to store.
    if (width == 0 || height == 0) return {};
    // The clear margin keeps the edges smooth when the text is turned or scaled.
    GlyphImage image{Bitmap(width + 2, height + 2), glyph.left - 1, glyph.top + 1};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Rows are pitch bytes apart, which can be more than the width. The coverage goes into
            // all four channels, giving white already multiplied by its alpha.
            uint8_t alpha = coverage.buffer[y * coverage.pitch + x];
            image.Pixels.At(x + 1, y + 1) = {alpha, alpha, alpha, alpha};
        }
    }
    return image;
}

void Stroke(FT_Library library, FT_Glyph& shape, float width) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, Fixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, so the result is the whole glyph grown by the width rather than
    // a hollow line. The last argument destroys the old glyph and puts the new one in its place.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

} // namespace

struct FontLibrary::Face {
    std::string File;
    int Index = 0;
    FcCharSet* Characters = nullptr;
    FT_Face Outlines = nullptr;
    hb_font_t* Shaper = nullptr;

    // A face that was never opened still has a null shaper and null outlines, which both libraries
    // accept here.
    ~Face() {
        hb_font_destroy(Shaper);
        FT_Done_Face(Outlines);
        FcCharSetDestroy(Characters);
    }
};

FontLibrary& FontLibrary::Main() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(Preference));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    // The third argument trims the list: a font that adds no characters to those before it is left
    // out.
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        FcChar8* file = nullptr;
        FcCharSet* characters = nullptr;
        if (!IsUsable(font) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch)
            continue;
        Face& face = *faces.emplace_back(std::make_unique<Face>());
        // The path and the character set belong to the font set, which is destroyed below, so the
        // face takes its own copy of one and its own reference to the other.
        face.File = reinterpret_cast<const char*>(file);
        face.Characters = FcCharSetCopy(characters);
        FcPatternGetInteger(font, FC_INDEX, 0, &face.Index);
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    if (faces.empty() || FT_Init_FreeType(&freeType) != 0) throw std::runtime_error("no font is installed");
}

FontLibrary::~FontLibrary() {
    // The faces must go first: closing FreeType frees the faces still open in it, and their
    // destructors would then free them again.
    faces.clear();
    FT_Done_FreeType(freeType);
    FcFini();
}

// Remembers the first face that has the character. One that no face has is remembered too, with
// face 0, so the list is searched once for each character.
uint16_t FontLibrary::FaceFor(char32_t character) {
    auto [known, isNew] = faceOfCharacter.try_emplace(character, 0);
    if (isNew) {
        auto face =
            std::ranges::find_if(faces, [&](auto& each) { return FcCharSetHasChar(each->Characters, character); });
        if (face != faces.end()) known->second = static_cast<uint16_t>(face - faces.begin());
    }
    return known->second;
}

FontLibrary::Face& FontLibrary::Opened(uint16_t index) {
    Face& face = *faces.at(index);
    // The shaper is set last, so having one means that the face is completely open.
    if (face.Shaper) return face;
    if (FT_New_Face(freeType, face.File.c_str(), face.Index, &face.Outlines) != 0)
        throw std::runtime_error("cannot open the font " + face.File);
    hb_blob_t* blob = hb_blob_create_from_file(face.File.c_str());
    hb_face_t* tables = hb_face_create(blob, face.Index);
    face.Shaper = hb_font_create(tables);
    // The font holds a reference to the tables, and they hold one to the blob, so both local
    // references can be given up.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);
    return face;
}

std::vector<Glyph> FontLibrary::Shape(std::string_view text, bool bold) {
    std::vector<Glyph> glyphs;
    Glyph style{.Bold = bold};
    size_t runStart = 0;
    for (size_t at = 0; at < text.size();) {
        Character character = FirstCharacter(text.substr(at));
        // A change of face ends the run. If two characters of one byte use face 0 and the next
        // uses face 2, bytes 0 to 2 are shaped with face 0 and a new run starts at byte 2. When
        // the very first character needs another face, the run before it is empty and ShapeRun
        // ignores it.
        if (uint16_t face = FaceFor(character.Code); face != style.Face) {
            ShapeRun(text, runStart, at, style, glyphs);
            style.Face = face;
            runStart = at;
        }
        at += character.Length;
    }
    ShapeRun(text, runStart, text.size(), style, glyphs);
    return glyphs;
}

void FontLibrary::ShapeRun(std::string_view text, size_t start, size_t end, Glyph style, std::vector<Glyph>& glyphs) {
    if (start == end) return;
    Face& face = Opened(style.Face);
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is passed with the run marked inside it. HarfBuzz then sees the neighbouring
    // characters, and its clusters count bytes from the start of the text, not of the run.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), start, static_cast<int>(end - start));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face.Shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font is scaled to the face's units per em, so this division gives ems: 550
    // units of 1000 become 0.55.
    auto ems = [&](hb_position_t units) { return static_cast<float>(units) / face.Outlines->units_per_EM; };
    for (unsigned i = 0; i < count; ++i) {
        Glyph& glyph = glyphs.emplace_back(style);
        glyph.Index = infos[i].codepoint;
        glyph.Cluster = static_cast<int>(infos[i].cluster);
        // Bold widens only glyphs that move the pen, 0.55 to 0.58 for instance. A combining mark
        // with no advance must not push the text after it along.
        glyph.Advance = ems(positions[i].x_advance) + (style.Bold && positions[i].x_advance > 0 ? Emboldening : 0);
        glyph.Offset = {ems(positions[i].x_offset), ems(positions[i].y_offset)};
    }
    hb_buffer_destroy(buffer);
}

GlyphImage FontLibrary::Rasterize(const Glyph& glyph, float size, float outline) {
    FT_Face face = Opened(glyph.Face).Outlines;
    // The face is shared by all sizes, so the size is set on each call. At 72 dots per inch a
    // point is a pixel. Bitmaps are refused because the steps below need an outline.
    if (FT_Set_Char_Size(face, 0, Fixed(size), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
        throw std::runtime_error("cannot read a glyph of " + faces[glyph.Face]->File);
    if (glyph.Bold) FT_Outline_Embolden(&face->glyph->outline, Fixed(size * Emboldening));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape) != 0) throw std::bad_alloc();
    if (outline > 0) Stroke(freeType, shape, outline);
    GlyphImage image;
    // Success replaces the outline with a bitmap glyph and frees the outline. After a failure
    // shape is still the outline, so the single release below fits both cases, and the image stays
    // empty.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(shape));
    FT_Done_Glyph(shape);
    return image;
}
