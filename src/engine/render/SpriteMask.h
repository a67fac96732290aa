#pragma once

#include "engine/render/Drawable.h"

// A rectangle outside which masked drawables do not show. It is its object's rectangle, or else Size about the object.
class SpriteMask : public Component {
public:
    Vec2 Size{1, 1};
    // With a range the mask covers only what is sorted above its back and no further than its front.
    bool CustomRange = false;
    SortingLayer FrontLayer = SortingLayer::Default, BackLayer = SortingLayer::Default;
    int FrontOrder = 0, BackOrder = 0;

    // Of the shown masks that cover the drawable, the one nearest to it in the tree. Null when there is none.
    static const SpriteMask* Covering(const Drawable& drawable);

    void Apply(DrawList& list) const;

private:
    void OnShow() override;
    void OnHide() override;
    bool Covers(const Drawable& drawable) const;
};
