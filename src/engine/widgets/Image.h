#pragma once

#include "base/data/Enum.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/layout/Measurable.h"

struct Paint;

// How a picture without slice borders meets a rectangle of another shape.
ENUM(ImageAspect, Keep, Stretch, Cover)
ENUM(FillMethod, None, Horizontal, Vertical, Radial)
// Where a fill begins. Sides that do not lie along a straight fill mean its usual start, the left or the bottom.
ENUM(FillOrigin, Bottom, Right, Top, Left)

// A picture, sliced when it has borders. Without a sprite it is a plain rectangle of its colour, or nothing at all
// while that colour is white.
class Image : public Graphic, public Measurable {
public:
    ImageAspect Aspect = ImageAspect::Keep;
    ::FillMethod FillMethod = ::FillMethod::None;
    ::FillOrigin FillOrigin = ::FillOrigin::Bottom;
    bool Clockwise = true;
    float BorderScale = 1;
    bool Additive = false;
    bool Grey = false;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    float FillAmount() const { return amount; }
    void SetFillAmount(float value);
    // Gives the rectangle the picture's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Shading& shading) override;
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    friend Reflect<Image>;

    Bounds PictureArea() const;
    Bounds FilledPart() const;
    void DrawRadial(DrawList& list, Sprite picture, const Paint& paint) const;

    Sprite sprite;
    float amount = 1;
};
