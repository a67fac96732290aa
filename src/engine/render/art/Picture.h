#pragma once

#include "engine/render/Sprite.h"

#include <string>

struct Bitmap;

// A piece of vector art with its layers and colour swaps resolved: what a Sprite points to.
struct Picture {
    std::string Path;
    // In pixels of art.
    Vec2 Size;
    SliceBorder Border;
    // The visible area and the pivot in the shapes' own coordinates, y down.
    Vec2 ViewOrigin, ViewSize, PivotPoint;
    // SVG elements.
    std::string Shapes;

    Bitmap Rasterize(int width, int height) const;
};
