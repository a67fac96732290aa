#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

class DrawList;

// From back to front. `Auto` is `Default` in the world; below a canvas it means "in my place among the widgets".
ENUM(SortingLayer, Auto, Background, Floor, Default, Effects, UI, Overlay)

// A component that shows something. Every frame the enabled ones are drawn by layer, then by order, then from the
// highest y to the lowest. A subclass that overrides OnEnable or OnDisable calls this class's too.
class Drawable : public Component {
public:
    SortingLayer Layer = SortingLayer::Auto;
    int Order = 0;
    // Added to the object's y for sorting.
    float SortOffset = 0;
    // Shown only inside the nearest SpriteMask that covers it.
    bool Masked = false;

    // Adds the component's shapes; it sets the list's transform itself.
    virtual void Draw(DrawList& list) = 0;
    // True for a canvas: the renderer then leaves the drawables below it whose layer is `Auto` for it to draw.
    virtual bool DrawsDescendants() const { return false; }
    virtual float SortY() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
