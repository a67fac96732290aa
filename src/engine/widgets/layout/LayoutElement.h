#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Alignment.h"

// How an object is sized: by a stated number, by its content, or by its parent. Every element of a template has one.
// A size that code gives the rectangle counts as stated. Changes are gathered and laid out at the end of the frame.
class LayoutElement : public Component {
public:
    // In place of a stated size: the parent decides, or the content does.
    static constexpr float FromParent = -1, FromContent = -2;

    // Lays out at once whatever has changed, for code that must read positions in the same frame.
    static void UpdateAll();
    // To be called when what an object shows may need other room.
    static void ContentChanged(SceneObject& object);

    Vec2 Preferred() const { return preferred; }
    void SetPreferredWidth(float width);
    void SetPreferredHeight(float height);
    // The share of a row's or column's spare room.
    float Grow() const { return grow; }
    void SetGrow(float weight);
    // A floating object is left alone by its parent's layout.
    bool Floats() const { return floats; }
    void SetFloats(bool value);
    Insets Padding() const { return padding; }
    void SetPadding(Insets value);

    // The stated size, or else what the content would like.
    float MeasureWidth();
    float MeasureHeight(float width);
    // Its size across a column or row that has this much room.
    float WidthWithin(float room);
    float HeightWithin(float room, float width);
    // Sets the rectangle on a layout's behalf; `corner` is its top left from the parent's, y down.
    void Place(Vec2 corner, Vec2 size);
    // Takes the rectangle as it is now for the layout's own doing.
    void AcceptRect() { knownSize = Rect().SizeDelta(); }

private:
    friend Reflect<LayoutElement>;

    void OnShow() override;
    void OnResize() override;
    void OnChildrenChanged() override;

    LayoutElement* ParentElement() const;
    bool IsInLayout() const;
    bool AdoptSizeFromCode();
    void Enqueue();
    void Invalidate();
    void InvalidateWithParent();
    void Update();
    void FitToContent();
    float ContentWidth();
    float ContentHeight(float width);

    Vec2 preferred{FromParent, FromParent}, knownSize{100, 100};
    float minWidth = 0, minHeight = 0, maxWidth = 1e9f, maxHeight = 1e9f;
    float grow = 0;
    bool floats = false;
    Insets padding;

    bool isDirty = false, isQueued = false;
    float measuredWidth = -1, measuredHeight = -1, measuredAtWidth = -1;
};
