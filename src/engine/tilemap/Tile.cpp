/*
 * Loads tiles by path and picks the picture that a cell shows. Load keeps one shared Kind per
 * path, and a Tile is a pointer to it, so two tiles are equal when they came from the same path
 * text. PictureAt then chooses between the rims and the variants, by the neighbours and the cell's
 * own coordinates.
 */
#include "engine/tilemap/Tile.h"

#include <algorithm>
#include <map>
#include <stdexcept>

struct Tile::Kind {
    explicit Kind(std::string_view path);
    void Add(Sprite picture);

    std::vector<Sprite> Variants;
    Sprite RimLeft, RimRight, RimBoth;
    Bounds Reach;
};

namespace {

// Unsigned arithmetic wraps, so negative cells hash like any others. The result depends on the
// cell alone, which keeps its variant the same from draw to draw.
uint32_t Scramble(Vec2Int cell) {
    uint32_t hash = static_cast<uint32_t>(cell.X) * 0x9e3779b1u ^ static_cast<uint32_t>(cell.Y) * 0x85ebca6bu;
    hash = (hash ^ hash >> 15) * 0xc2b2ae35u;
    return hash ^ hash >> 16;
}

} // namespace

Tile::Kind::Kind(std::string_view path) {
    if (path == "solid") return;
    if (const Sprite picture = Sprite::Load(path))
        Add(picture);
    else
        for (Sprite variant : SpriteAtlas::Load(path).Sprites())
            Add(variant);
    if (Variants.empty()) throw std::runtime_error("there is no tile '" + std::string(path) + "'");
}

void Tile::Kind::Add(Sprite picture) {
    const std::string name = picture.Name();
    if (name == "rim_left")
        RimLeft = picture;
    else if (name == "rim_right")
        RimRight = picture;
    else if (name == "rim_both")
        RimBoth = picture;
    else
        Variants.push_back(picture);

    Reach = Union(Reach, picture.Area());
}

Tile Tile::Load(std::string_view path) {
    static std::map<std::string, Kind> kinds;
    Tile tile;
    // A map's nodes stay put as it grows, so the pointer holds. A Kind that throws while loading
    // is not kept, and the next call tries again.
    tile.kind = &kinds.try_emplace(std::string(path), path).first->second;
    return tile;
}

Sprite Tile::PictureAt(Vec2Int cell, Tile upLeft, Tile upRight) const {
    if (!kind || kind->Variants.empty()) return {};
    const bool endsLeft = upLeft != *this, endsRight = upRight != *this;
    // With neither side ending this names RimRight, which the next line then ignores. A rim that
    // was not loaded falls through to a variant.
    const Sprite rim = endsLeft && endsRight ? kind->RimBoth : endsLeft ? kind->RimLeft : kind->RimRight;
    if ((endsLeft || endsRight) && rim) return rim;
    return kind->Variants[Scramble(cell) % kind->Variants.size()];
}

Bounds Tile::Reach() const {
    return kind ? kind->Reach : Bounds();
}

void ParseField(Tile& tile, std::string_view text) {
    tile = text.empty() ? Tile() : Tile::Load(text);
}

Bounds Union(const Bounds& a, const Bounds& b) {
    return {{std::min(a.Min.X, b.Min.X), std::min(a.Min.Y, b.Min.Y)},
            {std::max(a.Max.X, b.Max.X), std::max(a.Max.Y, b.Max.Y)}};
}
