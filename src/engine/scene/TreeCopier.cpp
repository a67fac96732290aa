/*
 * Clones a tree in two passes, using the Copy pointer in each original's slot as a temporary map
 * from original to twin. CopyShape makes all objects and components and fills the map. CopyFields
 * runs only then, when each twin exists, so that Remapped can redirect a reference to any place in
 * the tree, earlier or later. Forget clears the map again, after a failure too. The Instantiate
 * functions take the finished, detached copy and have Lifecycle place it.
 */
#include "engine/scene/TreeCopier.h"

#include "engine/frame/Lifecycle.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneMemory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

SceneObject& TreeCopier::Copy(SceneObject& source) {
    if (!source.IsAlive()) throw std::logic_error("the destroyed " + source.Name + " cannot be copied");
    const SceneMemory::CopyScope inRegions;
    try {
        SceneObject& copy = CopyShape(source);
        CopyFields(source);
        Forget(source);
        return copy;
    } catch (...) {
        // Has to come before Forget, which clears the very pointer that is read here.
        DestroyNow(static_cast<SceneObject*>(source.slot->Copy));
        Forget(source);
        throw;
    }
}

// A target has a Copy only while its own tree is being copied, so a reference that leads out of
// the tree comes back unchanged, as does an empty one.
RefBase TreeCopier::Remapped(const RefBase& ref) {
    return ref && ref.Slot()->Copy ? RefBase(ref.Slot()->Copy) : ref;
}

// The components are made before their object and the children after both, which is the order of memory, so that a pass
// over a crowd that goes from each component to its object, and on to the next, reads one tree front to back.
SceneObject& TreeCopier::CopyShape(SceneObject& source) {
    MakeComponents(source);
    SceneObject& copy = Lifecycle::CreateDetached(source.Name);
    // Recorded before the children are visited, since each child finds the parent to link to
    // through this pointer.
    source.slot->Copy = &copy;
    for (Component* component : source.components)
        copy.Attach(static_cast<Component*>(component->slot->Copy));
    // The parent of the tree's root lies outside the copy and has no Copy, so the new root stays
    // unlinked.
    if (source.parent && source.parent->slot->Copy) copy.Link(static_cast<SceneObject*>(source.parent->slot->Copy));
    copy.Tag = source.Tag;
    copy.Layer = source.Layer;
    copy.activeSelf = source.activeSelf;
    copy.localPosition = source.localPosition;
    copy.localScale = source.localScale;
    copy.localRotation = source.localRotation;
    copy.localRotationY = source.localRotationY;
    copy.NoteScaleOrTilt();
    if (const RectTransform* rect = source.rect)
        copy.Rect().Set(rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta);
    for (SceneObject* child : source.children)
        CopyShape(*child);
    return copy;
}

void TreeCopier::MakeComponents(SceneObject& source) {
    try {
        for (Component* component : source.components) {
            Component* twin = ComponentType::Of(*component).Create();
            twin->enabled = component->enabled;
            component->slot->Copy = twin;
        }
    } catch (...) {
        // Slots that were not reached still hold null, and deleting null does nothing: if the
        // third of five fails, two twins are deleted. The exchange leaves no pointer to a deleted
        // twin behind.
        for (Component* component : source.components)
            delete std::exchange(component->slot->Copy, nullptr);
        throw;
    }
}

void TreeCopier::CopyFields(SceneObject& source) {
    for (Component* component : source.components)
        ComponentType::Of(*component).CopyFields(static_cast<Component&>(*component->slot->Copy), *component);
    for (SceneObject* child : source.children)
        CopyFields(*child);
}

// Works on a half-made copy as well, where some pointers are null already. One left behind would
// make a later copy of another tree redirect its references into this one.
void TreeCopier::Forget(SceneObject& source) {
    source.slot->Copy = nullptr;
    for (Component* component : source.components)
        component->slot->Copy = nullptr;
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
    const std::span<Component* const> originals = source.Object().Components();
    SceneObject& copy = TreeCopier::Copy(source.Object());
    // The slots are cleared by now, so the twin is found by position: CopyShape attaches the twins
    // in the source's order, and the component at index 2 has its twin at index 2. This is done
    // before Place, while the copy is still as it was made.
    Component* twin = copy.Components()[std::find(originals.begin(), originals.end(), &source) - originals.begin()];
    Lifecycle::Place({&copy}, parent.Get(), position);
    return twin;
}
