/*
 * Keeps a scene tree whose links are raw pointers, with a local placement per object and world
 * transforms worked out when read. A setter writes the local value and zeroes only its own stamp;
 * the next read climbs the parent chain, compares stamps and recomputes what is out of date.
 * Structural changes go through Unlink and Link, which keep the parent pointer, the sibling list
 * and the detached flag in agreement, and then tell Lifecycle. The searches walk the same links,
 * upwards through parents or depth first through children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/frame/Lifecycle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> object = Lifecycle::CreateDetached(std::move(name));
    Lifecycle::Place({object.Get()}, parent.Get());
    return object;
}

SceneObject::~SceneObject() {
    delete rect;
}

void SceneObject::SetActive(bool value) {
    if (value == activeSelf) return;
    activeSelf = value;
    Lifecycle::RefreshActivity(*this);
    Lifecycle::NotifyChildrenChanged(parent);
}

bool SceneObject::IsTemplate() const {
    // The root decides for the whole tree, so a copy that is still detached counts as a template
    // until it is linked.
    return parent ? parent->IsTemplate() : isDetached && IsAlive();
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + Name : Name;
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
    SceneObject* const target = newParent.Get();
    if (target == parent || isDying) return;
    // IsWithin also accepts the object itself. A cycle would leave the recursive walks up the
    // parents without an end.
    if (target && target->IsWithin(*this)) throw std::logic_error(Path() + " cannot go under itself");

    // Read before Unlink, while the old parent still contributes to the world values.
    const Vec3 position = Position(), scale = WorldScale();
    const float rotation = Rotation();
    SceneObject* const oldParent = parent;
    // Taken out of a surviving tree, it goes on surviving; under a parent it shares that one's fate.
    survivesLoads = !target && Root().survivesLoads;
    Unlink();
    Link(target);

    if (keep == Keep::WorldPlacement) {
        const Vec3 outer = target ? target->WorldScale() : Vec3::All(1);
        // A wanted world scale of 6 under a parent at 2 gives a local 3. Under a parent at 0 no
        // local scale can restore it, so the own one stays instead of a division by zero.
        const auto ratio = [](float wanted, float inherited, float own) {
            return inherited == 0 ? own : wanted / inherited;
        };
        SetLocalScale({ratio(scale.X, outer.X, localScale.X), ratio(scale.Y, outer.Y, localScale.Y),
                       ratio(scale.Z, outer.Z, localScale.Z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    // Lifecycle hears of the move only once links and placement are final.
    Lifecycle::RefreshActivity(*this);
    Lifecycle::NotifyParentChanged(*this);
    Lifecycle::NotifyChildrenChanged(oldParent);
    Lifecycle::NotifyChildrenChanged(target);
}

// Null for a detached root, which is in no list; callers other than Link, which clears the flag
// first, have to check.
SmallList<SceneObject*>* SceneObject::Siblings() const {
    return parent ? &parent->children : isDetached ? nullptr : &Lifecycle::Roots;
}

void SceneObject::Link(SceneObject* newParent) {
    parent = newParent;
    isDetached = false;
    Siblings()->push_back(this);
    // The stamps alone would not show a new parent: one stamped 3 above an object stamped 9 looks
    // up to date.
    MarkWorldStale();
    if (rect) rect->Refresh();
}

void SceneObject::Unlink() {
    // The list is looked up through parent and isDetached, so it must be found before both change.
    if (SmallList<SceneObject*>* siblings = Siblings()) siblings->Remove(this);
    parent = nullptr;
    isDetached = true;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(Path() + " has no child " + std::to_string(index));
    return *children[index];
}

SmallList<SceneObject*> SceneObject::TakeChildren() {
    // The children's own parent pointers still point here afterwards; the caller has to deal with
    // them.
    return std::exchange(children, {});
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    return {children.begin(), children.end()};
}

int SceneObject::SiblingIndex() const {
    const SmallList<SceneObject*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    SmallList<SceneObject*>* siblings = Siblings();
    if (!siblings) return;
    siblings->Remove(this);
    // The index counts among the others, as the object is already out of the list: in A, B, C,
    // moving A to 1 gives B, A, C, and 3 is clamped to 2, the end.
    siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), this);
    Lifecycle::NotifyChildrenChanged(parent);
}

void SceneObject::SetAsLastSibling() {
    if (const SmallList<SceneObject*>* siblings = Siblings()) SetSiblingIndex(static_cast<int>(siblings->size()));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject* child : children) {
        // The whole path is tried as a name first, so a child whose name contains a slash can be
        // found. If a child matches "Panel" but has no "Title" below it, the loop goes on to later
        // siblings of the same name.
        if (child->Name == path) return child;
        if (slash == std::string_view::npos || child->Name != path.substr(0, slash)) continue;
        if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : children) {
        if (child->Name == name) return child;
        if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition) return;
    localPosition = position;
    // Keeps the rectangle's anchored position in step with the local one, which is the anchor
    // point plus it.
    if (hasRect) rect->anchoredPosition = position.XY() - rect->AnchorPoint();
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) == scale) return;
    NoteScaleOrTilt();
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) != degrees) MarkWorldStale();
}

void SceneObject::SetLocalRotationY(float degrees) {
    if (std::exchange(localRotationY, degrees) == degrees) return;
    NoteScaleOrTilt();
    MarkWorldStale();
}

float SceneObject::Rotation() const {
    return parent ? parent->Rotation() + localRotation : localRotation;
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(parent ? degrees - parent->Rotation() : degrees);
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const {
    // WorldTransform comes first because it also brings worldZ up to date. Depth is only added,
    // never scaled or turned.
    const Vec2 point = WorldTransform().Point(localPoint.XY());
    return {point, worldZ + localPoint.Z};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    // This call refreshes world and worldZ, which the next line reads directly.
    const Affine inverse = WorldTransform().Inverse();
    return {inverse.Direction(worldPoint.XY() - world.Origin), worldPoint.Z - worldZ};
}

namespace {
// The stamps given to world transforms as they are worked out. Going back would leave a child's stamp later than that
// of a parent moved since, so no reset of the statics touches it.
uint64_t stampsGiven = 0;
} // namespace

// Without a scale or turn about y of its own it reads only the line of its placement, and its parent's: a scale of 1
// changes no float.
void SceneObject::UpdateWorld() const {
    // The build fails if a changed layout pushes the placement fields, parent to Layer, off their
    // single cache line.
    static_assert(__builtin_offsetof(SceneObject, parent) % CacheLine == 0 &&
                  __builtin_offsetof(SceneObject, Layer) + sizeof(Layer) <=
                      __builtin_offsetof(SceneObject, parent) + CacheLine);
    Affine local = Affine::From(localPosition.XY(), localRotation, hasScaleOrTilt ? localScale.XY() : Vec2(1, 1));
    if (hasScaleOrTilt && localRotationY != 0) {
        // Only the X parts of both axes shrink, after the turn about z, so the squash runs along
        // the parent's x: 60 degrees halves it.
        const float squash = std::cos(localRotationY * RadiansPerDegree);
        local.AxisX.X *= squash;
        local.AxisY.X *= squash;
    }
    // Refreshes the parent first, so its worldZ is current for the next line and its stamp is
    // lower than the one taken here. If a parent stamped 5 with children at 6 and 7 moves and is
    // reworked as 8, both children are below 8 and count as stale.
    world = parent ? parent->WorldTransform() * local : local;
    worldZ = parent ? parent->worldZ + localPosition.Z : localPosition.Z;
    worldStamp = ++stampsGiven;
}

RectTransform& SceneObject::Rect() {
    if (!rect) {
        rect = new RectTransform(*this);
        hasRect = true;
        rect->anchoredPosition = localPosition.XY() - rect->AnchorPoint();
        // Rectangles directly below now have one above them, so they are worked out again.
        for (SceneObject* child : children)
            if (child->rect) child->rect->Refresh();
    }
    return *rect;
}

void SceneObject::Attach(Component* component) {
    if (!IsAlive()) {
        // Ownership passed with the call, so the component is deleted even when it is refused.
        delete component;
        throw std::logic_error("a component was added to the destroyed " + Name);
    }
    component->object = this;
    component->objectAddress = this;
    components.push_back(component);
    RefreshContactHooks();
    // In an inactive object the component is only stored; its first hooks do not run here.
    if (!active) return;
    Lifecycle::Create(*component);
    Lifecycle::RefreshShown(*component);
}

void SceneObject::RefreshContactHooks() {
    // A bit survives only if each component leaves that hook unheard: 110 and 011 give 010.
    // Without components all bits stay set. The result is stored before any component is told.
    uint8_t unheardByAll = ~uint8_t{0};
    for (const Component* component : components)
        unheardByAll &= component->unheardHooks;
    unheardContactHooks = unheardByAll;
    for (Component* component : components)
        component->OnContactHooksChanged();
}

Component* SceneObject::FirstAbove(ComponentTest test, Search search) const {
    // An inactive object is passed over, but the climb goes on, since an ancestor may be active.
    // This tests the state through all ancestors, so in a template Search::Active finds nothing.
    if (active || search == Search::All)
        for (Component* component : components)
            if (test(component)) return component;
    return parent ? parent->FirstAbove(test, search) : nullptr;
}

Component* SceneObject::FirstBelow(ComponentTest test, Search search) const {
    for (Component* component : components)
        if (test(component)) return component;
    for (const SceneObject* child : children)
        if (child->activeSelf || search == Search::All)
            if (Component* found = child->FirstBelow(test, search)) return found;
    return nullptr;
}

std::vector<Component*> SceneObject::AllBelow(ComponentTest test, Search search) const {
    std::vector<Component*> found;
    CollectBelow(test, search, found);
    return found;
}

void SceneObject::CollectBelow(ComponentTest test, Search search, std::vector<Component*>& found) const {
    // Own components come before the children's, the order of FirstBelow, so the first one
    // collected is the one that FirstBelow returns.
    std::copy_if(components.begin(), components.end(), std::back_inserter(found), test);
    for (const SceneObject* child : children)
        if (child->activeSelf || search == Search::All) child->CollectBelow(test, search, found);
}
