#pragma once

#include "base/math/Vector.h"

class SceneObject;

// A UI object's rectangle, placed against its parent's. The anchors are fractions of the parent's rectangle; the size
// is the anchors' span plus the size delta; the pivot, a fraction of the rectangle itself, is the object's position.
// y is up. The object's local position and the anchored position are two views of one place, and either can be set.
class RectTransform {
public:
    explicit RectTransform(SceneObject& object) : object(object) {}

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    // The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }

    Vec2 Size() const { return size; }
    float Width() const { return size.X; }
    float Height() const { return size.Y; }
    // In the object's own space, whose origin is the pivot.
    Bounds LocalBounds() const { return {-size * pivot, size - size * pivot}; }
    Bounds WorldBounds() const;

    void SetAnchors(Vec2 min, Vec2 max) { Set(min, max, pivot, anchoredPosition, sizeDelta); }
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin, max); }
    void SetPivot(Vec2 value) { Set(anchorMin, anchorMax, value, anchoredPosition, sizeDelta); }
    void SetAnchoredPosition(Vec2 value) { Set(anchorMin, anchorMax, pivot, value, sizeDelta); }
    void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition.Y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition.X, y}); }
    void SetSizeDelta(Vec2 value) { Set(anchorMin, anchorMax, pivot, anchoredPosition, value); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    // The actual size, whatever the anchors.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, size.Y}); }
    void SetHeight(float height) { SetSize({size.X, height}); }
    // Everything at once, with one refresh.
    void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

private:
    friend class SceneObject;
    friend class TreeCopier;

    Bounds ParentBounds() const;
    Vec2 AnchorPoint() const;
    void Refresh(bool pivotMoved = false);

    SceneObject& object;
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 anchoredPosition, sizeDelta{100, 100}, size{100, 100};
};
