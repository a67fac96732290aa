/*
 * Base for layouts that measure through Measurable and position children in Arrange, while the
 * padding is kept in the object's LayoutElement.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/layout/Alignment.h"
#include "engine/widgets/layout/Measurable.h"

class LayoutElement;

// Places its object's children in sibling order. Hidden and floating children take no room.
class LayoutGroup : public Component, public Measurable {
public:
    Vec2 Gap() const { return gap; }
    void SetGap(Vec2 value);
    Alignment Align() const { return align; }
    void SetAlign(Alignment value);
    Insets Padding() const;
    void SetPadding(Insets value);

    // Called by LayoutElement::Update once the group's own size is settled and before the children
    // lay out their own content.
    virtual void Arrange() = 0;

protected:
    std::vector<LayoutElement*> Items() const;
    void Invalidate();

    Vec2 gap;
    Alignment align;

private:
    friend Reflect<LayoutGroup>;

    void OnCreate() override;
    void OnShow() override { Invalidate(); }
};
