#pragma once

#include "engine/render/Bitmap.h"

#include <unordered_map>

struct Glyph;
struct Picture;

// Where a rasterised picture or glyph lies on a texture.
struct TextureRegion {
    int Texture = 0;
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
    // In pixels. The bearing leads from a glyph's pen to its top left corner, y up.
    int Width = 0, Height = 0, BearingX = 0, BearingY = 0;
};

enum class PictureLook { Plain, White, Grey };

// Bytes of texture memory, four a pixel: what the textures hold, and what the last frame drew its pictures from.
struct TextureMemory {
    int64_t Current = 0, Desired = 0;
};

// Rasterises pictures and glyphs at the size they are seen and packs them onto shared pages; a large picture gets a
// texture of its own. It touches no GPU: it lists what changed, and the window uploads that.
class TextureCache {
public:
    struct Upload {
        int X, Y;
        Bitmap Pixels;
    };
    struct Texture {
        // Zero while the slot is free.
        int Width = 0, Height = 0;
        std::vector<Upload> Uploads;
        bool IsPage = false;
        int LastUsedFrame = 0;
    };

    // Forgets what has gone unused or stale. `screenScale` is 1 at 720 lines: pictures seen at it map pixel to pixel.
    void BeginFrame(float screenScale);

    // `scale` is the number of screen pixels to a pixel of art.
    const TextureRegion& PictureRegion(const Picture& picture, float scale, PictureLook look);
    // `size` is in pixels and `halfPixels` is the outline's width. A blank glyph has no width.
    const TextureRegion& GlyphRegion(const Glyph& glyph, int size, int halfPixels);

    std::vector<Texture>& Textures() { return textures; }
    // As of the last BeginFrame of any cache.
    static TextureMemory Memory();

private:
    struct Key {
        uint64_t Source;
        int Size, Variant;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return (key.Source * 1009 + key.Size) * 31 + key.Variant; }
    };
    // A row of a page, filled from the left.
    struct Shelf {
        int Texture, Top, Height, Filled;
    };

    int DetailLevel(const Picture& picture, float scale) const;
    Bitmap Rasterize(const Picture& picture, int level, PictureLook look) const;
    TextureRegion Store(const Bitmap& bitmap);
    Shelf& ShelfFor(int width, int height);
    int AddTexture(int width, int height, bool isPage);
    void ReleaseIdleTextures();
    void Clear();

    std::unordered_map<Key, TextureRegion, KeyHash> pictures, glyphs;
    std::vector<Texture> textures;
    std::vector<Shelf> shelves;
    int pageCount = 0;
    int frame = 0;
    float baseScale = 1;
};
