#pragma once

#include "base/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

struct Picture;

// One world unit is this many pixels of art, and of the screen at 1280 x 720.
inline constexpr float PixelsPerUnit = 100;

// The widths, in pixels of art, of the edges that do not stretch when a picture is sliced.
struct SliceBorder {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool Any() const { return Left > 0 || Top > 0 || Right > 0 || Bottom > 0; }
};

// A handle to a picture of content/art. It is as cheap as a pointer and stays valid for the whole run.
// An empty sprite draws nothing and has no size.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture* picture) : picture(picture) {}

    // The path is relative to content/art, has no extension and ignores case. A missing picture gives an empty sprite.
    static Sprite Load(std::string_view path);
    // A plain white square, for fills.
    static Sprite White();

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Path() const;
    // The last segment of the path.
    std::string Name() const;
    // In pixels of art.
    Vec2 Size() const;
    // From (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 Pivot() const;
    SliceBorder Border() const;
    // The area that the picture covers around its pivot, y up, with `pixelsPerUnit` pixels of art to a unit.
    Bounds Area(float pixelsPerUnit = PixelsPerUnit) const;

    // The same picture with other colours. `swaps` holds pairs ("#5fc8ff=#ff7a3c") and palette names, parted by blanks.
    Sprite Recolored(std::string_view swaps) const;

    const Picture* Source() const { return picture; }

private:
    const Picture* picture = nullptr;
};

// Reads a template's field: a path that must exist, then any colour swaps. The empty text gives an empty sprite.
void ParseField(Sprite& sprite, std::string_view text);

// The pictures of one folder of content/art, found by name.
class SpriteAtlas {
public:
    SpriteAtlas() = default;

    // A folder that holds no picture gives an empty atlas.
    static SpriteAtlas Load(std::string_view folder);

    explicit operator bool() const { return !folder.empty(); }
    bool operator==(const SpriteAtlas&) const = default;

    const std::string& Path() const { return folder; }
    Sprite GetSprite(std::string_view name) const;
    // Every picture in the folder and below it, ordered by path.
    std::vector<Sprite> Sprites() const;

private:
    std::string folder;
};

void ParseField(SpriteAtlas& atlas, std::string_view folder);
