#pragma once

#include "base/data/Enum.h"
#include "engine/scene/Component.h"

class DrawList;

// From back to front. `Auto` is `Default` in the world; below a canvas it means "in my place among the widgets".
ENUM(SortingLayer, Auto, Background, Floor, Default, Effects, UI, Overlay)

// A component that shows something. Every frame the enabled ones are drawn by layer, then by order, then from the
// highest y to the lowest. A subclass that overrides OnShow or OnHide calls this class's too.
class Drawable : public Component {
public:
    SortingLayer Layer = SortingLayer::Auto;
    int Order = 0;
    // Added to the object's y for sorting.
    float SortOffset = 0;
    // Shown only inside the nearest SpriteMask that covers it.
    bool Masked = false;

    // Every drawable that is shown, in no order.
    static const std::vector<Drawable*>& AllShown();

    // Draws it within its mask, logs whatever it throws, and leaves the list's state as it was.
    void Render(DrawList& list);
    // Adds the component's shapes; it sets the list's transform itself.
    virtual void Draw(DrawList& list) = 0;
    // True for a canvas: the renderer then leaves the drawables below it whose layer is `Auto` for it to draw.
    virtual bool DrawsDescendants() const { return false; }
    virtual float SortY() const;
    SortingLayer EffectiveLayer() const { return Layer == SortingLayer::Auto ? SortingLayer::Default : Layer; }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    friend class Renderer;

    int listIndex = -1;
    // Among equals, the one shown later is in front.
    uint64_t showNumber = 0;
};
