#pragma once

#include "base/math/Vector.h"
#include "engine/render/Sprite.h"

// What fills a cell of a tile map: a handle as cheap as a pointer. It is written as one of
//
//     solid               a tile that is there but not drawn
//     a picture's path    its pivot sits on the centre of the cell
//     a folder's path     each cell picks one of its pictures, always the same one. Those named rim_left, rim_right and
//                         rim_both are kept for cells whose neighbour up that side holds another tile, as at a pit's
//                         bank
class Tile {
public:
    Tile() = default;

    // Throws when there is no such picture or folder.
    static Tile Load(std::string_view path);
    static Tile Solid() { return Load("solid"); }

    explicit operator bool() const { return kind != nullptr; }
    bool operator==(const Tile&) const = default;

    Sprite PictureAt(Vec2Int cell, Tile upLeft, Tile upRight) const;
    // The area around a cell's centre that any of its pictures may cover.
    Bounds Reach() const;

private:
    struct Kind;

    const Kind* kind = nullptr;
};

void ParseField(Tile& tile, std::string_view text);

// The smallest box that holds both.
Bounds Union(const Bounds& a, const Bounds& b);
