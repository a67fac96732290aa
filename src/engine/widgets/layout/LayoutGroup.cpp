/*
 * Common ground of the layouts: it sees to it that the group and its children have a
 * LayoutElement, which holds their sizes and padding, and reports a new gap or alignment to the
 * group's own element.
 */
#include "engine/widgets/layout/LayoutGroup.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/layout/LayoutElement.h"

COMPONENT(LayoutGroup, Component, gap, align)

namespace {

// Any other object gets its element when it is first needed. It keeps its size, and floats if it has been anchored.
LayoutElement& ElementOf(SceneObject& object) {
    if (auto* element = object.ComponentPointer<LayoutElement>()) return *element;
    LayoutElement& element = *object.AddComponent<LayoutElement>();
    const Vec2 center(0.5f, 0.5f);
    element.SetFloats(object.Rect().AnchorMin() != center || object.Rect().AnchorMax() != center);
    // Stating the present size keeps the object as large as it was; by default its parent would
    // decide.
    element.SetPreferredWidth(object.Rect().Width());
    element.SetPreferredHeight(object.Rect().Height());
    return element;
}

} // namespace

void LayoutGroup::SetGap(Vec2 value) {
    gap = value;
    Invalidate();
}

void LayoutGroup::SetAlign(Alignment value) {
    align = value;
    Invalidate();
}

Insets LayoutGroup::Padding() const {
    return ElementOf(Object()).Padding();
}
void LayoutGroup::SetPadding(Insets value) {
    ElementOf(Object()).SetPadding(value);
}

// Creates missing elements on the way, so merely listing the items can add components to the
// children.
std::vector<LayoutElement*> LayoutGroup::Items() const {
    std::vector<LayoutElement*> items;
    for (SceneObject* child : Object().ChildPointers())
        if (child->IsActiveSelf() && child->HasRect() && !ElementOf(*child).Floats())
            items.push_back(&ElementOf(*child));
    return items;
}

void LayoutGroup::Invalidate() {
    LayoutElement::ContentChanged(Object());
}
void LayoutGroup::OnCreate() {
    ElementOf(Object());
}
