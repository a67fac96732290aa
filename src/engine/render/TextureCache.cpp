/*
 * Rasterises pictures and glyphs on first use and hands out the regions of textures where their
 * pixels lie. Small bitmaps share pages, packed in rows called shelves, and large ones get a
 * texture each. Regions and shelves refer to textures by index, so an index must keep its meaning
 * for as long as anything holds it. BeginFrame has to come before the frame's lookups, as it sets
 * the scale and is where old textures are dropped. Pixels wait in each texture's Uploads.
 */
#include "engine/render/TextureCache.h"

#include "base/StaticReset.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/art/Picture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int PageSize = 2048;
// Beyond this many pages everything is dropped, and what is still seen is rasterised again.
constexpr int MaxPages = 6;
// Used for two measures: the longest side of a bitmap in pixels, which decides whether it goes on
// a page, and that of a picture in art pixels, which selects its detail range.
constexpr int LargestOnPage = 640;
constexpr float LargestSide = 4094;
// Counted in frames, so the time depends on the frame rate: 30 seconds at 60 frames a second.
constexpr int IdleFrames = 1800;

// Pictures are rasterised at steps of the square root of two, so that a growing object needs only a few of them.
constexpr float LevelsPerDoubling = 2;

TextureMemory lastMemory;
STATIC_RESET(lastMemory = {})

struct DetailRange {
    float Lowest, Highest;
    // The part of a step by which a picture may be magnified before the next level is made.
    float Slack;
};
constexpr DetailRange SmallPictures{-6, 5, 0.15f};
constexpr DetailRange Backdrops{-2, 1, 0.5f};

void ApplyLook(Bitmap& bitmap, PictureLook look) {
    if (look == PictureLook::Plain) return;
    for (Bitmap::Pixel& pixel : bitmap.Pixels) {
        // The weights add up to 256, so full white stays 255 and nothing overflows.
        auto luminance = static_cast<uint8_t>((pixel.R * 77 + pixel.G * 150 + pixel.B * 29) / 256);
        // The white look copies alpha into the colours, which leaves a white silhouette with its
        // soft edges.
        pixel.R = pixel.G = pixel.B = look == PictureLook::White ? pixel.A : luminance;
    }
}

} // namespace

TextureMemory TextureCache::Memory() {
    return lastMemory;
}

void TextureCache::BeginFrame(float screenScale) {
    lastMemory = {};
    for (const Texture& texture : textures) {
        const int64_t bytes = int64_t{texture.Width} * texture.Height * 4;
        lastMemory.Current += bytes;
        // The counter has not moved on yet, so this finds what was marked as used in the frame
        // just finished.
        if (texture.LastUsedFrame == frame) lastMemory.Desired += bytes;
    }
    ++frame;
    // Levels are relative to the base scale, so bitmaps made for another scale would be found
    // under the same keys with the wrong size. Clearing here, and not while pages are added, keeps
    // the regions handed out during a frame valid.
    if (screenScale != baseScale || pageCount > MaxPages) Clear();
    baseScale = screenScale;
    ReleaseIdleTextures();
}

const TextureRegion& TextureCache::PictureRegion(const Picture& picture, float scale, PictureLook look) {
    // The address identifies the picture, so a recoloured one is stored apart.
    Key key{reinterpret_cast<uintptr_t>(&picture), DetailLevel(picture, scale), static_cast<int>(look)};
    auto found = pictures.find(key);
    if (found == pictures.end()) found = pictures.emplace(key, Store(Rasterize(picture, key.Size, look))).first;
    textures[found->second.Texture].LastUsedFrame = frame;
    return found->second;
}

const TextureRegion& TextureCache::GlyphRegion(const Glyph& glyph, int size, int halfPixels) {
    // The last part packs two values without clashes: an outline of 3 half pixels gives 6 when
    // plain and 7 when bold.
    Key key{uint64_t{glyph.Face} << 32 | glyph.Index, size, halfPixels * 2 + glyph.Bold};
    auto [found, isNew] = glyphs.try_emplace(key);
    TextureRegion& region = found->second;
    if (isNew) {
        GlyphImage image = FontLibrary::Main().Rasterize(glyph, size, halfPixels / 2.f);
        // A blank glyph is remembered without pixels, so it takes no room and is not rasterised
        // again.
        if (image.Pixels.Width > 0) region = Store(image.Pixels);
        region.BearingX = image.Left;
        region.BearingY = image.Top;
    }
    return region;
}

int TextureCache::DetailLevel(const Picture& picture, float scale) const {
    const DetailRange& range = std::max(picture.Size.X, picture.Size.Y) > LargestOnPage ? Backdrops : SmallPictures;
    // For a small picture, 1.05 times the base scale gives 0.14 - 0.15, rounded up to level 0,
    // while 1.1 times gives 0.28 - 0.15, rounded up to level 1.
    float level = std::ceil(std::log2(scale / baseScale) * LevelsPerDoubling - range.Slack);
    // Written so that a scale of 0, whose logarithm is minus infinity, and a NaN both end at the
    // lowest level.
    return static_cast<int>(level > range.Lowest ? std::min(level, range.Highest) : range.Lowest);
}

Bitmap TextureCache::Rasterize(const Picture& picture, int level, PictureLook look) const {
    float scale = baseScale * std::exp2(level / LevelsPerDoubling);
    auto pixels = [&](float side) { return static_cast<int>(std::clamp(std::round(side * scale), 1.f, LargestSide)); };
    Bitmap bitmap = picture.Rasterize(pixels(picture.Size.X), pixels(picture.Size.Y));
    ApplyLook(bitmap, look);
    return bitmap;
}

TextureRegion TextureCache::Store(const Bitmap& bitmap) {
    Upload upload{0, 0, bitmap.Extruded()};
    int width = upload.Pixels.Width, height = upload.Pixels.Height, index = 0;
    if (std::max(width, height) > LargestOnPage) {
        index = AddTexture(width, height, false);
    } else {
        Shelf& shelf = ShelfFor(width, height);
        index = shelf.Texture;
        upload.X = shelf.Filled;
        upload.Y = shelf.Top;
        shelf.Filled += width;
    }
    // Taken only now, because adding a texture may move the whole vector.
    Texture& texture = textures[index];
    // The region starts one pixel in, past the extruded edge, so that smoothing at the border does
    // not pick up a neighbour.
    float left = upload.X + 1.f, top = upload.Y + 1.f;
    texture.Uploads.push_back(std::move(upload));
    return {.Texture = index,
            .Left = left / texture.Width,
            .Top = top / texture.Height,
            .Right = (left + bitmap.Width) / texture.Width,
            .Bottom = (top + bitmap.Height) / texture.Height,
            .Width = bitmap.Width,
            .Height = bitmap.Height};
}

TextureCache::Shelf& TextureCache::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves)
        if (height <= shelf.Height && shelf.Height <= height * 3 / 2 + 8 && shelf.Filled + width <= PageSize)
            return shelf;

    Shelf shelf{.Height = (height + 7) / 8 * 8};
    // New shelves go below the newest one, so only the latest page gains any. Older pages still
    // fill up along the shelves they have.
    if (!shelves.empty()) {
        shelf.Texture = shelves.back().Texture;
        shelf.Top = shelves.back().Top + shelves.back().Height;
    }
    if (shelves.empty() || shelf.Top + shelf.Height > PageSize) {
        shelf.Texture = AddTexture(PageSize, PageSize, true);
        shelf.Top = 0;
        ++pageCount;
    }
    return shelves.emplace_back(shelf);
}

int TextureCache::AddTexture(int width, int height, bool isPage) {
    // Width 0 marks a released slot. Slots are reused and not erased, since erasing would shift
    // the indices that regions hold.
    auto slot = std::ranges::find(textures, 0, &Texture::Width);
    if (slot == textures.end()) slot = textures.emplace(slot);
    *slot = {.Width = width, .Height = height, .IsPage = isPage, .LastUsedFrame = frame};
    return static_cast<int>(slot - textures.begin());
}

void TextureCache::ReleaseIdleTextures() {
    for (int index = 0; index < std::ssize(textures); ++index) {
        Texture& texture = textures[index];
        // Pages are shared by many regions and are freed only by Clear.
        if (texture.IsPage || texture.Width == 0 || frame - texture.LastUsedFrame < IdleFrames) continue;
        texture = {};
        auto liesOnIt = [index](const auto& entry) { return entry.second.Texture == index; };
        // The slot may soon hold other pixels, so the regions that point to it must go now.
        std::erase_if(pictures, liesOnIt);
        std::erase_if(glyphs, liesOnIt);
    }
}

// Everything that holds a texture index is emptied together, because numbering starts again from
// 0.
void TextureCache::Clear() {
    pictures.clear();
    glyphs.clear();
    textures.clear();
    shelves.clear();
    pageCount = 0;
}
