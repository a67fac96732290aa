/*
 * Keeps the shown masks in a list, picks the one nearest to a drawable and clips the draw list to
 * its rectangle.
 */
#include "engine/render/SpriteMask.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Reflect.h"

COMPONENT(SpriteMask, Component, Size, CustomRange, FrontLayer, BackLayer, FrontOrder, BackOrder)

namespace {

std::vector<const SpriteMask*> shownMasks;

} // namespace

const SpriteMask* SpriteMask::Covering(const Drawable& drawable) {
    // A mask need not be an ancestor of the drawable. The search widens one ancestor at a time,
    // and the first whose subtree holds a covering mask decides. Among several there, the one
    // shown first wins.
    for (const SceneObject* ancestor = &drawable.Object(); ancestor; ancestor = ancestor->ParentPointer())
        for (const SpriteMask* mask : shownMasks)
            if (mask->Covers(drawable) && mask->Object().IsWithin(*ancestor)) return mask;
    return nullptr;
}

void SpriteMask::Apply(DrawList& list) const {
    // The rectangle is in the mask's own space, so its transform is set before clipping.
    list.SetTransform(Object().WorldTransform());
    list.Clip(Object().HasRect() ? Rect().LocalBounds() : Bounds::Around({0, 0}, Size));
}

void SpriteMask::OnShow() {
    shownMasks.push_back(this);
}

void SpriteMask::OnHide() {
    std::erase(shownMasks, this);
}

bool SpriteMask::Covers(const Drawable& drawable) const {
    std::pair place(drawable.EffectiveLayer(), drawable.Order);
    // Pairs compare the layer first, then the order. From back (Default, 0) to front (Default, 5),
    // orders 1 to 5 of Default are covered and order 0 is not.
    return !CustomRange || (std::pair(BackLayer, BackOrder) < place && place <= std::pair(FrontLayer, FrontOrder));
}
