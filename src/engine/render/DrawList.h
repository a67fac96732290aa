#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/View.h"

#include <cstdint>
#include <span>
#include <vector>

class TextureCache;
struct Glyph;
struct TextureRegion;

// How a picture is coloured.
struct Paint {
    Color Tint;
    // Adds light to what lies below instead of covering it.
    bool Additive = false;
    // From 0 to 1: how far the picture is washed to white.
    float Flash = 0;
    // Drains the picture's own colours before the tint, as for a disabled button.
    bool Grey = false;
};

// A corner of a triangle. `Uv` runs from (0, 0) at the picture's bottom left to (1, 1) at its top right.
struct MeshVertex {
    Vec2 Position;
    Vec2 Uv;
    Color Tint;
};

// Collects a frame's triangles, back to front, and merges those that share a texture into batches.
// Shapes are given in a local space, y up, that the current transform carries into the world.
class DrawList {
public:
    // Screen pixels, y down, with premultiplied colour: the layout that the GPU takes.
    struct Vertex {
        float X, Y;
        uint8_t R, G, B, A;
        float U, V;
    };
    // A run of indices that one draw call covers.
    struct Batch {
        int Texture, FirstIndex, IndexCount;
    };
    // What applies to everything added. Save it with CurrentState and put it back with Restore.
    struct State {
        Affine ToScreen;
        Bounds Clip;
        float Opacity = 1;
    };

    explicit DrawList(TextureCache& textures) : textures(textures) {}

    // Empties the list for a new frame.
    void Begin(const View& view);
    const View& CurrentView() const { return view; }

    void SetTransform(const Affine& localToWorld);
    // Narrows the clip rectangle to the screen bounds of a local area.
    void Clip(const Bounds& area);
    // Multiplies the opacity.
    void Fade(float opacity) { state.Opacity *= opacity; }
    const State& CurrentState() const { return state; }
    void Restore(const State& saved) { state = saved; }
    // Whether any of a local area lies inside the clip rectangle.
    bool IsVisible(const Bounds& area) const;

    // Stretches the picture over the area. An area whose Min and Max have traded places mirrors it.
    void AddSprite(Sprite sprite, const Bounds& area, const Paint& paint = {});
    // Stretches only a part of the picture, given in Uv coordinates, over the area.
    void AddSpritePart(Sprite sprite, const Bounds& area, const Bounds& part, const Paint& paint = {});
    // Keeps the picture's borders at `unitsPerPixel` (less where the area is too small) and stretches the rest.
    void AddSliced(Sprite sprite, const Bounds& area, float unitsPerPixel, const Paint& paint = {});
    // Three indices make a triangle. `size` is about how large the whole picture appears, in local units.
    void AddTriangles(Sprite sprite, Vec2 size, std::span<const MeshVertex> corners, std::span<const int> triangles,
                      const Paint& paint = {});
    void AddRectangle(const Bounds& area, Color color);
    // Draws a glyph with its pen on the baseline. With an `outline` width it draws the glyph grown by that much:
    // add all the outlines of a text first, then its plain glyphs.
    void AddGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, float outline = 0);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void Emit(const TextureRegion& region, std::span<const MeshVertex> corners, std::span<const int> triangles,
              Color tint, bool additive);
    void ClipTriangles(int firstVertex, std::span<const int> triangles);
    void ExtendBatch(int texture, int firstIndex);
    float SeenScale(Sprite sprite, Vec2 size) const;
    bool Shows(const Bounds& screenArea) const;
    bool IsUpright() const;

    TextureCache& textures;
    View view;
    Affine worldToScreen;
    State state;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};
