/*
 * Turns sprites, sliced pictures, rectangles and glyphs into screen triangles. Begin must open
 * each frame, as it sets the view, the clip and the texture cache's scale. Pictures pass through
 * AddTriangles, which skips the unseen and chooses a resolution; glyphs have their own path, which
 * can align them with the screen's pixels. Both end in Emit, which applies transform, tint,
 * opacity and clip at once, so a later change of state does not touch what was already added.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Font.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Vertex = DrawList::Vertex;

constexpr float ReferenceHeight = 720;
// Two triangles that share the diagonal from corner 0 to corner 2, in the order that Quad lists
// the corners.
constexpr int QuadTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr Bounds WholePicture{{0, 0}, {1, 1}};

// Text up to this many pixels high is rasterised at its own size; larger text at a few sizes only.
constexpr int LargestExactGlyph = 48, GlyphSizeStep = 16, LargestGlyph = 256;

constexpr int SliceLines = 4;
// Two triangles for each of the nine cells between the four by four corners. Cell 4, the middle
// one, starts at corner 5 and gives 5, 6, 10 and 5, 10, 9.
constexpr auto SliceTriangles = [] {
    std::array<int, 54> triangles{};
    auto next = triangles.begin();
    for (int cell = 0; cell < 9; ++cell)
        for (int offset : {0, 1, SliceLines + 1, 0, SliceLines + 1, SliceLines})
            *next++ = cell / 3 * SliceLines + cell % 3 + offset;
    return triangles;
}();

std::array<MeshVertex, 4> Quad(const Bounds& area, const Bounds& part) {
    return {{{area.Min, part.Min},
             {{area.Max.X, area.Min.Y}, {part.Max.X, part.Min.Y}},
             {area.Max, part.Max},
             {{area.Min.X, area.Max.Y}, {part.Min.X, part.Max.Y}}}};
}

// The box around the transformed area. A 10 by 4 area turned by a quarter becomes 4 by 10. The
// absolute values also take care of mirrored areas, whose width or height is negative.
Bounds Enclose(const Affine& map, const Bounds& area) {
    Vec2 x = map.AxisX * area.Width(), y = map.AxisY * area.Height();
    return Bounds::Around(map.Point(area.Center()), {std::abs(x.X) + std::abs(y.X), std::abs(x.Y) + std::abs(y.Y)});
}

// Boxes the corners in local space first, so under a rotation the result may be larger than the
// shape, but not smaller. There must be at least one corner.
Bounds Enclose(const Affine& map, std::span<const MeshVertex> corners) {
    Bounds area{corners[0].Position, corners[0].Position};
    for (const MeshVertex& corner : corners) {
        area.Min = {std::min(area.Min.X, corner.Position.X), std::min(area.Min.Y, corner.Position.Y)};
        area.Max = {std::max(area.Max.X, corner.Position.X), std::max(area.Max.Y, corner.Position.Y)};
    }
    return Enclose(map, area);
}

uint8_t Byte(float channel) {
    return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
}

// The four lines that cut one axis of a sliced picture, in the area and on the picture.
struct SliceAxis {
    std::array<float, SliceLines> Positions, Uvs;

    SliceAxis(float from, float to, float lowBorder, float highBorder, float pixels, float unitsPerPixel) {
        float borders = (lowBorder + highBorder) * unitsPerPixel, length = std::abs(to - from);
        // Borders of 10 and 20 pixels at one unit each cut 0 to 100 at 10 and 80. In a length of
        // 15 they shrink by half and meet at 5, leaving no middle. The sign makes the steps run
        // backwards in a mirrored area.
        float step = std::copysign(unitsPerPixel, to - from) * (borders > length ? length / borders : 1);
        Positions = {from, from + lowBorder * step, to - highBorder * step, to};
        Uvs = {0, lowBorder / pixels, 1 - highBorder / pixels, 1};
    }
};

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    auto mix = [t](float from, float to) { return from + (to - from) * t; };
    auto channel = [&](uint8_t from, uint8_t to) { return static_cast<uint8_t>(mix(from, to) + 0.5f); };
    return {mix(a.X, b.X),     mix(a.Y, b.Y),     channel(a.R, b.R), channel(a.G, b.G),
            channel(a.B, b.B), channel(a.A, b.A), mix(a.U, b.U),     mix(a.V, b.V)};
}

// What is left of a triangle while the edges of a rectangle cut it.
struct Polygon {
    // Cutting a triangle by one line adds at most one corner, so four cuts leave no more than
    // seven.
    std::array<Vertex, 16> Corners;
    int Count = 0;

    // Keeps the side of the line on which `sign` times the distance from it is positive.
    Polygon Cut(float Vertex::* axis, float line, float sign) const {
        Polygon kept;
        for (int i = 0; i < Count; ++i) {
            const Vertex &from = Corners[i], &to = Corners[(i + 1) % Count];
            // Depth is positive on the kept side. An edge going from depth 3 to -1 is cut at 3 / 4
            // of its way. A corner exactly on the line is kept as it is, and its zero product adds
            // no second one.
            float fromDepth = (from.*axis - line) * sign, toDepth = (to.*axis - line) * sign;
            if (fromDepth >= 0) kept.Corners[kept.Count++] = from;
            if (fromDepth * toDepth < 0)
                kept.Corners[kept.Count++] = Between(from, to, fromDepth / (fromDepth - toDepth));
        }
        return kept;
    }
};

// A size of 20.4 gives 20, 50 gives 64, and anything above 256 gives 256, to be stretched when
// drawn.
int GlyphPixelSize(float seenSize) {
    if (seenSize <= LargestExactGlyph) return static_cast<int>(std::lround(seenSize));
    return static_cast<int>(std::ceil(std::min<float>(seenSize, LargestGlyph) / GlyphSizeStep)) * GlyphSizeStep;
}

} // namespace

void DrawList::Begin(const View& newView) {
    view = newView;
    Vec2 origin = view.WorldToScreen({0, 0});
    // The view's screen points have y up and vertices have y down, hence the negative scale and
    // the flipped origin. At 100 pixels to a unit, with the world's origin at (640, 360) of 720
    // rows, world point (1, 1) lands on (740, 260).
    worldToScreen = {{view.Scale(), 0}, {0, -view.Scale()}, {origin.X, view.PixelSize.Y - origin.Y}};
    // The opacity is left to its default, so each frame starts opaque and with the whole screen as
    // its clip.
    state = {worldToScreen, {{0, 0}, view.PixelSize}};
    vertices.clear();
    indices.clear();
    batches.clear();
    textures.BeginFrame(view.PixelSize.Y / ReferenceHeight);
}

void DrawList::SetTransform(const Affine& localToWorld) {
    // Starts from the world each time, so transforms do not pile up: a child must pass its full
    // transform to the world.
    state.ToScreen = worldToScreen * localToWorld;
}

void DrawList::Clip(const Bounds& area) {
    Bounds seen = Enclose(state.ToScreen, area), &clip = state.Clip;
    // If the two areas do not meet, Max ends up below Min, and Shows then refuses everything until
    // an earlier state is restored. A rotated area clips to its enclosing box.
    clip.Min = {std::max(clip.Min.X, seen.Min.X), std::max(clip.Min.Y, seen.Min.Y)};
    clip.Max = {std::min(clip.Max.X, seen.Max.X), std::min(clip.Max.Y, seen.Max.Y)};
}

bool DrawList::IsVisible(const Bounds& area) const {
    return Shows(Enclose(state.ToScreen, area));
}

bool DrawList::Shows(const Bounds& screenArea) const {
    return state.Clip.Width() > 0 && state.Clip.Height() > 0 && state.Clip.Overlaps(screenArea);
}

void DrawList::AddSprite(Sprite sprite, const Bounds& area, const Paint& paint) {
    AddSpritePart(sprite, area, WholePicture, paint);
}

void DrawList::AddSpritePart(Sprite sprite, const Bounds& area, const Bounds& part, const Paint& paint) {
    // Also keeps the division below from dividing by zero.
    if (part.Width() == 0 || part.Height() == 0) return;
    // The size the whole picture would have: half of it across 50 units means 100. This lets
    // AddTriangles choose the same resolution as for the full picture.
    Vec2 wholeSize(area.Width() / part.Width(), area.Height() / part.Height());
    AddTriangles(sprite, wholeSize, Quad(area, part), QuadTriangles, paint);
}

void DrawList::AddSliced(Sprite sprite, const Bounds& area, float unitsPerPixel, const Paint& paint) {
    SliceBorder border = sprite.Border();
    if (!border.Any()) return AddSprite(sprite, area, paint);

    SliceAxis columns(area.Min.X, area.Max.X, border.Left, border.Right, sprite.Size().X, unitsPerPixel);
    // Local y points up, so the bottom border is the low one.
    SliceAxis rows(area.Min.Y, area.Max.Y, border.Bottom, border.Top, sprite.Size().Y, unitsPerPixel);
    std::array<MeshVertex, SliceLines * SliceLines> corners;
    for (int y = 0; y < SliceLines; ++y)
        for (int x = 0; x < SliceLines; ++x)
            corners[y * SliceLines + x] = {{columns.Positions[x], rows.Positions[y]}, {columns.Uvs[x], rows.Uvs[y]}};
    // The size is the picture's natural one, not the area's, because the borders keep that scale
    // however far the middle stretches.
    AddTriangles(sprite, sprite.Size() * unitsPerPixel, corners, SliceTriangles, paint);
}

void DrawList::AddRectangle(const Bounds& area, Color color) {
    AddSprite(Sprite::White(), area, {color});
}

void DrawList::AddTriangles(Sprite sprite, Vec2 size, std::span<const MeshVertex> corners,
                            std::span<const int> triangles, const Paint& paint) {
    if (!sprite || corners.empty() || paint.Tint.A * state.Opacity <= 0) return;
    Bounds seen = Enclose(state.ToScreen, corners);
    if (!Shows(seen) || seen.Width() == 0 || seen.Height() == 0) return;

    // Colour is decided by the cache's version of the picture, and the white one for a flash uses
    // the same scale, so both layers cover the same shape.
    float scale = SeenScale(sprite, size);
    PictureLook look = paint.Grey ? PictureLook::Grey : PictureLook::Plain;
    Emit(textures.PictureRegion(*sprite.Source(), scale, look), corners, triangles, paint.Tint, paint.Additive);
    // Lays a white silhouette over the picture. A flash of 0.25 covers a quarter of its colour,
    // and multiplying by the tint's alpha lets the flash fade along with it.
    if (paint.Flash > 0)
        Emit(textures.PictureRegion(*sprite.Source(), scale, PictureLook::White), corners, triangles,
             Color::White.WithAlpha(paint.Flash * paint.Tint.A), paint.Additive);
}

void DrawList::AddGlyph(const Glyph& glyph, Vec2 pen, float size, Color color, float outline) {
    pen += glyph.Offset * size;
    float scale = std::max(state.ToScreen.AxisX.Length(), state.ToScreen.AxisY.Length());
    // Below one pixel there is nothing to see, and pixelSize, which is divided by below, would
    // round to 0.
    if (size * scale < 1 || color.A * state.Opacity <= 0) return;
    // A generous box about the pen, as the glyph's real extent is known only once its region has
    // been fetched.
    if (!IsVisible(Bounds::Around(pen, Vec2(3, 3) * (size + outline)))) return;

    int pixelSize = GlyphPixelSize(size * scale);
    float unitsPerPixel = size / pixelSize;
    // The outline is counted in half pixels. One unit around a glyph of size 24 rasterised at 48
    // makes 2 pixels, so 4 halves. It is capped at the glyph's own size.
    int halfPixels = static_cast<int>(std::lround(std::min(outline, size) / unitsPerPixel * 2));
    const TextureRegion& region = textures.GlyphRegion(glyph, pixelSize, halfPixels);
    if (region.Width == 0) return;

    if (pixelSize <= LargestExactGlyph && IsUpright()) {
        // Small text is sharpest when its pixels are the screen's.
        Vec2 seen = state.ToScreen.Point(pen);
        // Moves the pen to the nearest whole screen pixel. The y difference is reversed because
        // local y points up: a pen seen at row 20.3 moves up by 0.3 pixels.
        pen += Vec2(std::round(seen.X) - seen.X, seen.Y - std::round(seen.Y)) / scale;
        // Draws one texture pixel to one screen pixel, so a glyph of 20.4 pixels rasterised at 20
        // is shown at 20, not stretched.
        unitsPerPixel = 1 / scale;
    }
    // BearingY leads from the pen to the bitmap's top edge, so taking off its height gives the
    // bottom left corner.
    Vec2 corner = pen + Vec2(region.BearingX, region.BearingY - region.Height) * unitsPerPixel;
    Bounds area{corner, corner + Vec2(region.Width, region.Height) * unitsPerPixel};
    Emit(region, Quad(area, WholePicture), QuadTriangles, color, false);
}

bool DrawList::IsUpright() const {
    const Affine& map = state.ToScreen;
    // True only for an even scale without turning or mirroring. AxisY points to negative y because
    // the screen's y runs down.
    return map.AxisX.X > 0 && map.AxisX.Y == 0 && map.AxisY == Vec2(0, -map.AxisX.X);
}

// Screen pixels to one picture pixel, along whichever axis needs more: a picture 64 pixels wide
// seen 128 pixels wide gives at least 2.
float DrawList::SeenScale(Sprite sprite, Vec2 size) const {
    Vec2 pixels = sprite.Size();
    return std::max((state.ToScreen.AxisX * size.X).Length() / pixels.X,
                    (state.ToScreen.AxisY * size.Y).Length() / pixels.Y);
}

// With premultiplied colour, light is added by giving it no alpha, so additive shapes need no batch of their own.
void DrawList::Emit(const TextureRegion& region, std::span<const MeshVertex> corners, std::span<const int> triangles,
                    Color tint, bool additive) {
    int firstVertex = static_cast<int>(vertices.size()), firstIndex = static_cast<int>(indices.size());
    bool inside = true;
    for (const MeshVertex& corner : corners) {
        Vec2 point = state.ToScreen.Point(corner.Position);
        Color color = corner.Tint * tint;
        // Alpha is limited to 1 before it multiplies the colour, so that a tint with more alpha
        // does not brighten the picture.
        float alpha = std::min(color.A, 1.f) * state.Opacity;
        inside = inside && state.Clip.Contains(point);
        vertices.push_back({point.X, point.Y, Byte(color.R * alpha), Byte(color.G * alpha), Byte(color.B * alpha),
                            Byte(additive ? 0 : alpha), region.Left + (region.Right - region.Left) * corner.Uv.X,
                            region.Bottom + (region.Top - region.Bottom) * corner.Uv.Y});
    }
    // A clip as large as the screen needs no cutting here, as the GPU drops what falls outside its
    // target.
    if (inside || state.Clip == Bounds{{0, 0}, view.PixelSize}) {
        for (int index : triangles)
            indices.push_back(firstVertex + index);
    } else {
        // The uncut vertices stay in the list as the source for the pieces, but no index points to
        // them.
        ClipTriangles(firstVertex, triangles);
    }
    ExtendBatch(region.Texture, firstIndex);
}

// Cutting the triangles here, not with a scissor, lets masked shapes share a batch with the rest.
void DrawList::ClipTriangles(int firstVertex, std::span<const int> triangles) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Polygon polygon;
        // Corners are copied out before the insert below, which may move the vertex storage.
        for (int index : triangles.subspan(i, 3))
            polygon.Corners[polygon.Count++] = vertices[firstVertex + index];
        polygon = polygon.Cut(&Vertex::X, state.Clip.Min.X, 1)
                      .Cut(&Vertex::X, state.Clip.Max.X, -1)
                      .Cut(&Vertex::Y, state.Clip.Min.Y, 1)
                      .Cut(&Vertex::Y, state.Clip.Max.Y, -1);
        int fan = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), polygon.Corners.begin(), polygon.Corners.begin() + polygon.Count);
        // A polygon of five corners becomes 0 1 2, 0 2 3 and 0 3 4. With fewer than three corners
        // left, nothing is added.
        for (int corner = 2; corner < polygon.Count; ++corner)
            indices.insert(indices.end(), {fan, fan + corner - 1, fan + corner});
    }
}

void DrawList::ExtendBatch(int texture, int firstIndex) {
    int added = static_cast<int>(indices.size()) - firstIndex;
    // A shape that was clipped away entirely must not open a batch, since Window's DrawBatch
    // cannot take one without indices.
    if (added == 0) return;
    // Joins only the latest batch, to keep the order from back to front: textures A, B, A make
    // three batches.
    if (batches.empty() || batches.back().Texture != texture) batches.push_back({texture, firstIndex, 0});
    batches.back().IndexCount += added;
}
