#include "engine/scene/TreeCopier.h"

#include "engine/frame/Lifecycle.h"
#include "engine/scene/Reflect.h"

#include <algorithm>
#include <stdexcept>

SceneObject& TreeCopier::Copy(SceneObject& source) {
    if (!source.IsAlive()) throw std::logic_error("the destroyed " + source.Name + " cannot be copied");
    try {
        SceneObject& copy = CopyShape(source);
        CopyFields(source);
        Forget(source);
        return copy;
    } catch (...) {
        DestroyNow(static_cast<SceneObject*>(source.copy));
        Forget(source);
        throw;
    }
}

RefBase TreeCopier::Remapped(const RefBase& ref) {
    return ref && ref.Slot()->Target->copy ? RefBase(ref.Slot()->Target->copy) : ref;
}

SceneObject& TreeCopier::CopyShape(SceneObject& source) {
    SceneObject& copy = Lifecycle::CreateDetached(source.Name);
    source.copy = &copy;
    if (source.parent && source.parent->copy) copy.Link(static_cast<SceneObject*>(source.parent->copy));
    copy.Tag = source.Tag;
    copy.Layer = source.Layer;
    copy.activeSelf = source.activeSelf;
    copy.localPosition = source.localPosition;
    copy.localScale = source.localScale;
    copy.localRotation = source.localRotation;
    copy.localRotationY = source.localRotationY;
    if (const RectTransform* rect = source.rect) {
        copy.rect = new RectTransform(copy);
        copy.rect->Set(rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta);
    }
    for (Component* component : source.components) {
        Component* twin = ComponentType::Of(*component).Create();
        twin->enabled = component->enabled;
        component->copy = twin;
        copy.Attach(twin);
    }
    for (SceneObject* child : source.children)
        CopyShape(*child);
    return copy;
}

void TreeCopier::CopyFields(SceneObject& source) {
    for (Component* component : source.components)
        ComponentType::Of(*component).CopyFields(static_cast<Component&>(*component->copy), *component);
    for (SceneObject* child : source.children)
        CopyFields(*child);
}

void TreeCopier::Forget(SceneObject& source) {
    source.copy = nullptr;
    for (Component* component : source.components)
        component->copy = nullptr;
    for (SceneObject* child : source.children)
        Forget(*child);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> copy = TreeCopier::Copy(*source);
    Lifecycle::Place({copy.Get()}, parent.Get());
    return copy;
}

Ref<SceneObject> InstantiateAt(const Ref<SceneObject>& source, Vec3 position, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> copy = TreeCopier::Copy(*source);
    Lifecycle::Place({copy.Get()}, parent.Get(), &position);
    return copy;
}

Component* InstantiateComponent(const Component& source, const Ref<SceneObject>& parent, const Vec3* position) {
    if (!source.IsAlive()) throw std::logic_error("the destroyed " + source.Describe() + " cannot be copied");
    const std::vector<Component*>& originals = source.Object().Components();
    SceneObject& copy = TreeCopier::Copy(source.Object());
    Component* twin = copy.Components()[std::find(originals.begin(), originals.end(), &source) - originals.begin()];
    Lifecycle::Place({&copy}, parent.Get(), position);
    return twin;
}
