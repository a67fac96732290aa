/*
 * Computes a UI rectangle's size and local position from its anchors, pivot, anchored position and
 * size delta. The setters end in Set, which stores all five inputs and calls Refresh once. Refresh
 * derives the results from the parent's bounds and passes a change of shape down the tree.
 */
#include "engine/scene/RectTransform.h"

#include "engine/frame/Lifecycle.h"

#include <algorithm>

Bounds RectTransform::WorldBounds() const {
    const Affine& world = object.WorldTransform();
    const Bounds local = LocalBounds();
    const Vec2 first = world.Point(local.Min);
    Bounds bounds{first, first};
    // All four corners are needed, because under rotation any of them can become an extreme.
    for (Vec2 corner : {local.Max, Vec2(local.Min.X, local.Max.Y), Vec2(local.Max.X, local.Min.Y)}) {
        const Vec2 point = world.Point(corner);
        bounds = {{std::min(bounds.Min.X, point.X), std::min(bounds.Min.Y, point.Y)},
                  {std::max(bounds.Max.X, point.X), std::max(bounds.Max.Y, point.Y)}};
    }
    return bounds;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // With offsets 10 and 110 and pivot 0.5, the position becomes 60 and the size delta 100;
    // OffsetMin gives 60 - 50 = 10 again.
    Set(anchorMin, anchorMax, pivot, min + (max - min) * pivot, max - min);
}

void RectTransform::SetSize(Vec2 value) {
    // In a parent 800 wide with anchors 0 and 1, a width of 600 needs a delta of -200.
    SetSizeDelta(value - ParentBounds().Size() * (anchorMax - anchorMin));
}

void RectTransform::Set(Vec2 newMin, Vec2 newMax, Vec2 newPivot, Vec2 newPosition, Vec2 newSizeDelta) {
    const bool pivotMoved = newPivot != pivot;
    anchorMin = newMin;
    anchorMax = newMax;
    pivot = newPivot;
    anchoredPosition = newPosition;
    sizeDelta = newSizeDelta;
    Refresh(pivotMoved);
}

Bounds RectTransform::ParentBounds() const {
    return object.parent && object.parent->rect ? object.parent->rect->LocalBounds() : Bounds();
}

// Where the pivot lies in the parent when the anchored position is zero.
Vec2 RectTransform::AnchorPoint() const {
    // For a parent from -400 to 400, anchors 0.25 and 0.75 and pivot 0.5 give -400 + 800 * 0.5 =
    // 0.
    const Bounds outer = ParentBounds();
    return outer.Min + outer.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Refresh(bool pivotMoved) {
    const Vec3 position(AnchorPoint() + anchoredPosition, object.localPosition.Z);
    if (std::exchange(object.localPosition, position) != position) object.MarkWorldStale();

    const Vec2 newSize = ParentBounds().Size() * (anchorMax - anchorMin) + sizeDelta;
    // The new size is stored even when this returns. A moved pivot shifts LocalBounds at an
    // unchanged size, so the children must still be placed again.
    if (std::exchange(size, newSize) == newSize && !pivotMoved) return;
    for (size_t i = 0; i < object.children.size(); ++i)
        if (RectTransform* child = object.children[i]->rect) child->Refresh();
    // Comes after the children's refresh, so that listeners find the subtree already laid out.
    Lifecycle::NotifyResize(object);
}
