#pragma once

#include "base/math/Vector.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SmallList.h"

#include <span>
#include <string_view>
#include <vector>

// Whether a search looks at hidden objects too.
enum class Search { Active, All };
// What an object keeps when it gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

// A node of the scene's tree: a name, a place, children, and the components that make it something.
// A template is the same kind of tree, but is never active.
class SceneObject final : public Tracked {
public:
    // An empty, active object.
    static Ref<SceneObject> Create(std::string name, const Ref<SceneObject>& parent = {});

    // Layer is declared with the placement, Name and Tag last.

    bool IsActiveSelf() const { return activeSelf; }
    // Active itself and through all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);
    bool IsTemplate() const;
    // "Canvas/Panel/Title", for messages.
    std::string Path() const;

    // The tree. A loop that can reach game code runs over Children(), which is a copy.
    Ref<SceneObject> Parent() const { return parent; }
    SceneObject* ParentPointer() const { return parent; }
    SceneObject& Root();
    bool IsWithin(const SceneObject& ancestorOrSelf) const;
    void SetParent(const Ref<SceneObject>& newParent, Keep keep = Keep::WorldPlacement);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    std::vector<Ref<SceneObject>> Children() const;
    std::span<SceneObject* const> ChildPointers() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A child, hidden or not, by name or by a path such as "Panel/Title".
    Ref<SceneObject> Find(std::string_view path) const;
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    // The place. Angles are degrees, counter-clockwise about z; a turn about y is drawn as a squash.
    Vec3 LocalPosition() const { return localPosition; }
    Vec3 LocalScale() const { return localScale; }
    float LocalRotation() const { return localRotation; }
    float LocalRotationY() const { return localRotationY; }
    void SetLocalPosition(Vec3 position);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }
    void SetLocalRotation(float degrees);
    void SetLocalRotationY(float degrees);

    // Without a parent it is the local one, read without working out the world transform.
    Vec3 Position() const { return parent ? Vec3{WorldTransform().Origin, worldZ} : localPosition; }
    // The sum and the product of the local ones, from the root down.
    float Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(float degrees);
    // Without a parent the world position is the local one, so a move need not work out the world transform.
    void Move(Vec3 worldOffset) {
        parent ? SetPosition(Position() + worldOffset) : SetLocalPosition(localPosition + worldOffset);
    }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    const Affine& WorldTransform() const {
        if (IsWorldStale()) UpdateWorld();
        return world;
    }
    // Asks for the memory that placing the object reads, ahead of a pass over many objects that will: its placement's
    // line. A move reads nothing else, whatever lies below the object.
    void PrefetchPlacement() const { __builtin_prefetch(&parent); }
    // The same for its parent's, which working out its world transform reads, or for its own where it has none, without
    // a branch. It reads the object's placement.
    void PrefetchParentPlacement() const { (parent ? parent : this)->PrefetchPlacement(); }
    // Changes whenever the world transform may have.
    uint32_t TransformVersion() const { return static_cast<uint32_t>(WorldStamp()); }

    bool HasRect() const { return hasRect; }
    // Gives the object a rectangle if it has none.
    RectTransform& Rect();

    // The components, in the order added. Searches go in hierarchy order and begin with this object.
    std::span<Component* const> Components() const { return components; }

    template <class T>
    Ref<T> AddComponent() {
        const Ref<T> component = new T;
        Attach(&*component);
        return component;
    }
    // Takes ownership, and runs the first hooks if the object is active.
    void Attach(Component* component);

    // T may also be an interface.
    template <class T>
    T* ComponentPointer() const {
        for (Component* component : components)
            if (T* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return ComponentPointer<T>();
    }
    template <class T>
    Ref<T> FindInParents(Search search = Search::Active) const {
        return static_cast<T*>(FirstAbove(Is<T>, search));
    }
    template <class T>
    Ref<T> FindInChildren(Search search = Search::Active) const {
        return static_cast<T*>(FirstBelow(Is<T>, search));
    }
    // Search::Active skips hidden descendants, but not this object: it works in a template or a pooled object too.
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        for (Component* component : AllBelow(Is<T>, search))
            found.emplace_back(static_cast<T*>(component));
        return found;
    }

    using ComponentTest = bool (*)(Component*);
    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    Component* FirstAbove(ComponentTest test, Search search) const;
    Component* FirstBelow(ComponentTest test, Search search) const;
    std::vector<Component*> AllBelow(ComponentTest test, Search search) const;

private:
    friend class Component;
    friend class ContactBook;
    friend class Lifecycle;
    friend class RectTransform;
    friend class ShownColliders;
    friend class TreeCopier;

    explicit SceneObject(std::string name) : Name(std::move(name)) {}
    ~SceneObject() override;

    // Cut from scene memory on a cache line, where the layout below pays.
    static void* operator new(std::size_t size) { return SceneMemory::Allocate(size, SceneMemory::Placing::OnLine); }

    SmallList<SceneObject*>* Siblings() const;
    void Link(SceneObject* newParent);
    void Unlink();
    void CollectBelow(ComponentTest test, Search search, std::vector<Component*>& found) const;
    // A change of its own placement. What lies below finds out when it is read, from the stamps.
    void MarkWorldStale() { worldStamp = 0; }
    // Stale when its own placement or that of an object above changed since it was worked out, or when the world
    // transform of an object above was worked out after that of the one below it, which it may have changed. A move
    // touches only the object moved, and a read only the chain above it, whose lines a pass that reads several of its
    // members finds at hand.
    bool IsWorldStale() const {
        uint64_t stamp = worldStamp;
        for (const SceneObject* above = parent; above && stamp != 0; above = above->parent) {
            const uint64_t aboveStamp = above->worldStamp;
            if (aboveStamp > stamp) return true;
            stamp = aboveStamp;
        }
        return stamp == 0;
    }
    uint64_t WorldStamp() const { return WorldTransform(), worldStamp; }
    void UpdateWorld() const;
    void NoteScaleOrTilt() { hasScaleOrTilt = localScale.X != 1 || localScale.Y != 1 || localRotationY != 0; }
    // Leaves the object without children.
    SmallList<SceneObject*> TakeChildren();

    // An object cut from scene memory begins on a cache line (SceneMemory.h), and what the passes over a crowd read
    // and write of its place fills its second: reading where it is, moving it, and working out its world transform read
    // nothing else of it when it has no rectangle, scale or turn about y of its own, which the flags beside say, and
    // working out a child's reads its parent's line too. The first line holds the rest of the local placement, the
    // children and the rectangle; the components, with the contact hooks that none of them answers, come after both,
    // and the name and tag last.
    bool isDetached = true; // a root outside the scene: a template, or a copy not yet placed
    bool survivesLoads = false;
    bool isDying = false;
    bool activeSelf = true;
    bool active = false;
    SmallList<SceneObject*> children;
    RectTransform* rect = nullptr;
    Vec3 localScale{1, 1, 1};
    float localRotationY = 0;

    SceneObject* parent = nullptr;
    // When the world transform was last worked out, from a count that all objects share and that only goes up (it is
    // never reset, and 62 bits do not run out); 0 when its own placement has changed since.
    mutable uint64_t worldStamp : 62 = 0;
    uint64_t hasRect : 1 = false;
    // A local scale other than 1 across the plane, or a turn about y.
    uint64_t hasScaleOrTilt : 1 = false;
    mutable Affine world;
    Vec3 localPosition;
    mutable float worldZ = 0;
    float localRotation = 0;

public:
    int Layer = 0;

private:
    // After a component came or went, or found a contact hook of its own to be the default: works out which hooks
    // none answers, and tells each component that what they answer may have changed.
    void RefreshContactHooks();

    // The contact hooks that no component here answers (Component's unheardHooks), before the list for the physics.
    uint8_t unheardContactHooks = 0;
    // Most objects have a few components, which stay inside the object.
    SmallList<Component*, 4> components;

public:
    std::string Name;
    std::string Tag;
};

// Copies a template or a live object under a parent (none: the scene's root), keeping its local placement. References
// into the copied tree are remapped. The creation and shown hooks run inside this call. An empty source throws.
Ref<SceneObject> Instantiate(const Ref<SceneObject>& source, const Ref<SceneObject>& parent = {});
// As Instantiate, but the copy is at a world position before its hooks run.
Ref<SceneObject> InstantiateAt(const Ref<SceneObject>& source, Vec3 position, const Ref<SceneObject>& parent = {});
Component* InstantiateComponent(const Component& source, const Ref<SceneObject>& parent, const Vec3* position);

// Copy the component's whole object and return the component's copy.
template <class T>
    requires(!std::is_same_v<T, SceneObject>)
Ref<T> Instantiate(const Ref<T>& source, const Ref<SceneObject>& parent = {}) {
    return static_cast<T*>(InstantiateComponent(*source, parent, nullptr));
}
template <class T>
    requires(!std::is_same_v<T, SceneObject>)
Ref<T> InstantiateAt(const Ref<T>& source, Vec3 position, const Ref<SceneObject>& parent = {}) {
    return static_cast<T*>(InstantiateComponent(*source, parent, &position));
}

// At the end of the frame, or after a delay in game time. Whatever is absent or already destroyed is ignored.
void Destroy(const Ref<SceneObject>& object, float delay = 0);
void DestroyNow(const Ref<SceneObject>& object);
void DestroyChildren(const Ref<SceneObject>& object);
// Takes one component off its object at the end of the frame.
void DestroyComponent(const Ref<Component>& component);
