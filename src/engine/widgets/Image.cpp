/*
 * Draws a sprite or a plain coloured rectangle into its object's rectangle, whole or filled up to
 * an amount. Draw takes the picture's box from PictureArea, cuts it by FilledPart, and hands the
 * draw list a sliced piece, a plain piece or a fan. The content methods tell the layout what size
 * the sprite asks for: its borders when it is sliced, otherwise its own size or one worked out
 * from a stated side.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/layout/LayoutElement.h"

#include <algorithm>
#include <cmath>

COMPONENT(Image, Graphic, sprite, amount, Aspect, FillMethod, FillOrigin, Clockwise, BorderScale, Additive, Grey)

namespace {

Vec2 PointIn(const Bounds& area, Vec2 fraction) {
    return area.Min + area.Size() * fraction;
}
Bounds PartOf(const Bounds& area, const Bounds& part) {
    return {PointIn(area, part.Min), PointIn(area, part.Max)};
}

// Where a ray from the centre of the unit square leaves it.
Vec2 EdgeOfSquare(float degrees) {
    // Dividing by twice the longer component brings that component to 0.5. At 45 degrees both are
    // about 0.71, which gives the corner (1, 1); at 0 degrees the result is (1, 0.5).
    const Vec2 ray = Vec2::FromDegrees(degrees);
    return Vec2(0.5f, 0.5f) + ray / (2 * std::max(std::abs(ray.X), std::abs(ray.Y)));
}

// The callers read a negative result as no stated size.
float StatedSize(const Component& image, float Vec2::* axis) {
    const auto* element = image.Object().ComponentPointer<LayoutElement>();
    return element ? element->Preferred().*axis : LayoutElement::FromParent;
}

} // namespace

void Image::SetSprite(Sprite value) {
    const bool sameSize = sprite.Size() == value.Size();
    sprite = value;
    if (!sameSize) LayoutElement::ContentChanged(Object());
}

void Image::SetFillAmount(float value) {
    // NaN fails the comparison and becomes 0, where std::min alone would have let it through.
    amount = value > 0 ? std::min(value, 1.f) : 0;
}

void Image::SetNativeSize() {
    if (!sprite) return;
    // Both anchors move to the middle of the old ones, so that the rectangle takes the sprite's
    // size instead of stretching with its parent.
    const Vec2 anchor = Lerp(Rect().AnchorMin(), Rect().AnchorMax(), 0.5f);
    Rect().Set(anchor, anchor, Rect().Pivot(), Rect().AnchoredPosition(), sprite.Size());
}

float Image::ContentWidth() {
    if (!sprite) return 0;
    if (const SliceBorder border = sprite.Border(); border.Any()) return (border.Left + border.Right) * BorderScale;
    const float height = StatedSize(*this, &Vec2::Y);
    // A stated height of 50 gives a 200 by 100 sprite a width of 100.
    return height < 0 ? sprite.Size().X : height * sprite.Size().X / sprite.Size().Y;
}

float Image::ContentHeight(float width) {
    if (!sprite) return 0;
    if (const SliceBorder border = sprite.Border(); border.Any()) return (border.Top + border.Bottom) * BorderScale;
    // Without a stated width the sprite is not enlarged: at a width of 300, a 200 by 100 sprite
    // asks for a height of 100, not 150.
    if (StatedSize(*this, &Vec2::X) < 0) width = std::min(width, sprite.Size().X);
    return width * sprite.Size().Y / sprite.Size().X;
}

Bounds Image::PictureArea() const {
    const Bounds box = Rect().LocalBounds();
    // A horizontal fill under Keep takes the whole box, whatever the sprite's shape.
    const bool isBar = FillMethod == ::FillMethod::Horizontal && Aspect == ImageAspect::Keep;
    if (!sprite || sprite.Border().Any() || Aspect == ImageAspect::Stretch || isBar) return box;
    // The braces matter: this overload returns values, while the one with two arguments would
    // return references to temporaries. A 100 by 100 sprite in a 300 by 100 box gives 1 and 3, so
    // Keep draws it at 100 by 100 and Cover at 300 by 300.
    const auto [fitting, covering] = std::minmax({box.Width() / sprite.Size().X, box.Height() / sprite.Size().Y});
    return Bounds::Around(box.Center(), sprite.Size() * (Aspect == ImageAspect::Keep ? fitting : covering));
}

Bounds Image::FilledPart() const {
    // In fractions of the picture. An amount of 0.25 from the right leaves X from 0.75 to 1. None
    // and Radial keep the whole square.
    Bounds part{{0, 0}, {1, 1}};
    if (FillMethod == ::FillMethod::Horizontal) {
        if (FillOrigin == ::FillOrigin::Right)
            part.Min.X = 1 - amount;
        else
            part.Max.X = amount;
    } else if (FillMethod == ::FillMethod::Vertical) {
        if (FillOrigin == ::FillOrigin::Top)
            part.Min.Y = 1 - amount;
        else
            part.Max.Y = amount;
    }
    return part;
}

void Image::Draw(DrawList& list, const Shading& shading) {
    if (!sprite && Color.WithAlpha(1) == ::Color::White) return;
    Paint paint{.Tint = Color * shading.Tint, .Additive = Additive, .Grey = Grey || shading.Grey};
    paint.Tint.A *= FadeAlpha();
    const bool isEmptied = FillMethod != ::FillMethod::None && amount <= 0;
    if (paint.Tint.A <= 0 || isEmptied || Rect().Width() <= 0 || Rect().Height() <= 0) return;

    const Sprite picture = sprite ? sprite : Sprite::White();
    // A covering picture can reach beyond the rectangle, so it is clipped, and the state saved
    // here lifts that clip at the end.
    const DrawList::State outer = list.CurrentState();
    if (Aspect == ImageAspect::Cover) list.Clip(Rect().LocalBounds());
    // The same fractions cut the area and the sprite, so a plain picture is uncovered rather than
    // squeezed. A sliced one is laid out afresh in the smaller area.
    const Bounds part = FilledPart(), area = PartOf(PictureArea(), part);
    // A full radial fill needs no fan and takes the ordinary paths, where borders are sliced.
    if (FillMethod == ::FillMethod::Radial && amount < 1)
        DrawRadial(list, picture, paint);
    else if (picture.Border().Any())
        list.AddSliced(picture, area, BorderScale, paint);
    else
        list.AddSpritePart(picture, area, part, paint);
    list.Restore(outer);
}

// A fan with a corner every eighth of a turn, which puts one in each corner of the picture.
void Image::DrawRadial(DrawList& list, Sprite picture, const Paint& paint) const {
    const Bounds area = PictureArea();
    // Relies on the order of the FillOrigin values: Bottom, Right, Top and Left give -90, 0, 90
    // and 180 degrees.
    const float start = 90.f * (static_cast<int>(FillOrigin) - 1), sweep = amount * 360;
    std::vector<MeshVertex> corners{{area.Center(), {0.5f, 0.5f}}};
    std::vector<int> triangles;
    // Runs until a step has reached the sweep, and the last one is cut to it. An amount of 0.3
    // sweeps 108 degrees, with corners at 0, 45, 90 and 108.
    for (int step = 0; (step - 1) * 45.f < sweep; ++step) {
        const Vec2 uv = EdgeOfSquare(start + std::min(step * 45.f, sweep) * (Clockwise ? -1 : 1));
        corners.push_back({PointIn(area, uv), uv});
        // The centre is vertex 0, so this step's corner is vertex step + 1 and the one before it
        // is vertex step. The first corner has none before it to form a triangle with.
        if (step > 0) triangles.insert(triangles.end(), {0, step, step + 1});
    }
    list.AddTriangles(picture, area.Size(), corners, triangles, paint);
}
