/*
 * Keeps each component's created, shown and started state in line with the object tree and calls
 * the hooks that belong to each change. A change of activity first spreads down the tree and
 * collects the components it touches; then OnCreate runs where due, and after it OnShow or OnHide.
 * Newly shown components queue for RunStarts, which enters them in the tick lists and calls
 * OnStart. Hooks may change the scene while all this runs, so the shared lists are walked by index
 * and state flags are set before the hook is called.
 */
#include "engine/frame/Lifecycle.h"

#include "engine/frame/Routines.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"

SmallList<SceneObject*> Lifecycle::Roots;
std::vector<Component*> Lifecycle::tickLists[Component::TickCount];
size_t Lifecycle::tickHoles[Component::TickCount];

namespace {

// A pass closes up the holes in its list once more than one place in this many is one.
constexpr size_t PlacesForEachHole = 4;

// The components whose activity has just changed. Hooks may change more, so it is used as a stack.
std::vector<Component*> changed;
std::vector<Ref<Component>> awaitingStart;

// By index, since a hook may add components.
template <class Hook>
void NotifyShown(SceneObject& object, const char* name, Hook hook) {
    for (size_t i = 0; i < object.Components().size(); ++i)
        if (Component& component = *object.Components()[i]; component.IsShown())
            RunGuarded(component, name, [&] { hook(component); });
}

template <class Hook>
void NotifyShown(const std::vector<Component*>& components, const char* name, Hook hook) {
    // The list was gathered beforehand, so each component is asked again: an earlier hook may have
    // hidden it.
    for (Component* component : components)
        if (component->IsShown()) RunGuarded(*component, name, [&] { hook(*component); });
}

bool IsShown(Component* component) {
    return component->IsShown();
}

} // namespace

SceneObject& Lifecycle::CreateDetached(std::string name) {
    return *new SceneObject(std::move(name));
}

void Lifecycle::Place(const std::vector<SceneObject*>& trees, SceneObject* parent, const Vec3* position) {
    for (SceneObject* tree : trees) {
        tree->Unlink();
        tree->Link(parent);
        if (position) tree->SetPosition(*position);
    }
    // Every tree is linked and positioned before the first hook runs, so hooks of the first tree
    // can already find the last one.
    const size_t first = changed.size();
    for (SceneObject* tree : trees)
        SpreadActivity(*tree);
    RunActivityHooks(first);
    NotifyChildrenChanged(parent);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
    const size_t first = changed.size();
    SpreadActivity(object);
    RunActivityHooks(first);
}

// An object is active if its own switch is on, it is not dying and its parent is active; a root
// needs only not to be detached. Where the result is unchanged the walk ends, since children take
// nothing else from above: switching on a child of an inactive parent collects nothing.
void Lifecycle::SpreadActivity(SceneObject& object) {
    const bool active =
        object.activeSelf && !object.isDying && (object.parent ? object.parent->active : !object.isDetached);
    if (active == object.active) return;
    object.active = active;
    changed.insert(changed.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children)
        SpreadActivity(*child);
}

// Handles the part of the stack from first on. A hook that changes activity makes a nested call,
// which works above last and shrinks the stack back: with entries 0 to 2 in hand, a hook that
// hides two more components has them handled as 3 and 4 and then removed. The vector may be
// reallocated meanwhile, so no reference into it is kept.
void Lifecycle::RunActivityHooks(size_t first) {
    const size_t last = changed.size();
    for (size_t i = first; i < last; ++i) {
        if (changed[i]->Object().active)
            Create(*changed[i]);
        else
            Routines::StopAll(*changed[i]);
    }
    // A second pass, so that by the first OnShow the whole batch has been through its OnCreate.
    for (size_t i = first; i < last; ++i)
        RefreshShown(*changed[i]);
    changed.resize(first);
}

void Lifecycle::Create(Component& component) {
    if (component.created || component.isDying) return;
    // Set before the hook, so a change of activity from within OnCreate does not run it again; a
    // hook that throws still counts as run.
    component.created = true;
    RunGuarded(component, "OnCreate", [&] { component.OnCreate(); });
}

void Lifecycle::RefreshShown(Component& component) {
    const bool shown = component.created && component.enabled && !component.isDying && component.Object().active;
    if (shown == component.shown) return;
    component.shown = shown;
    if (!shown) {
        // The component leaves the tick lists before OnHide, so a pass under way no longer reaches
        // it.
        for (int tick = 0; tick < Component::TickCount; ++tick)
            StopTicking(component, Component::Tick(tick));
        RunGuarded(component, "OnHide", [&] { component.OnHide(); });
        return;
    }
    // OnStart runs once in a component's life: one that is shown again after starting goes
    // straight back to the tick lists, at their end.
    if (component.started)
        StartTicking(component);
    else
        awaitingStart.emplace_back(component);
    RunGuarded(component, "OnShow", [&] { component.OnShow(); });
}

void Lifecycle::NotifyResize(SceneObject& object) {
    NotifyShown(object, "OnResize", [](Component& component) { component.OnResize(); });
}

void Lifecycle::NotifyChildrenChanged(SceneObject* object) {
    if (object) NotifyShown(*object, "OnChildrenChanged", [](Component& component) { component.OnChildrenChanged(); });
}

void Lifecycle::NotifyParentChanged(SceneObject& object) {
    // Nothing below an inactive object can be shown, so there is nobody to tell.
    if (!object.active) return;
    NotifyShown(object.AllBelow(IsShown, Search::Active), "OnParentChanged",
                [](Component& component) { component.OnParentChanged(); });
}

void Lifecycle::NotifyPause(bool isPaused) {
    NotifyShown(Scenes::AllComponents(IsShown, Search::Active), "OnApplicationPause",
                [&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::NotifyQuit() {
    NotifyShown(Scenes::AllComponents(IsShown, Search::Active), "OnApplicationQuit",
                [](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::RunStarts() {
    // The size is read anew each time, so a component first shown by another's OnStart starts in
    // this same pass.
    for (size_t i = 0; i < awaitingStart.size(); ++i) {
        Component* component = awaitingStart[i].Get();
        // One that was hidden and shown again before its start is queued twice; the started flag
        // skips the second entry. One that is hidden now is dropped, and RefreshShown queues it
        // again when it is next shown.
        if (!component || !component->shown || component->started) continue;
        component->started = true;
        // Comes before the hook so that a component hidden by its own OnStart has places to give
        // up; entered afterwards, it would tick while hidden.
        StartTicking(*component);
        RunGuarded(*component, "OnStart", [&] { component->OnStart(); });
    }
    awaitingStart.clear();
}

// By index, since a hook may add to the list. Whoever is shown during the pass joins at the end and waits for the
// next, and whoever is hidden leaves a hole, so that each component is reached once a pass.
void Lifecycle::RunTicks(Component::Tick tick, void (Component::*hook)(), const char* name) {
    std::vector<Component*>& components = tickLists[tick];
    const size_t count = components.size();
    // With 100 places, 25 holes are still stepped over, and the 26th makes the pass close them.
    if (tickHoles[tick] * PlacesForEachHole > count) return RunTicksClosingHoles(tick, hook, name);
    for (size_t i = 0; i < count; ++i)
        if (Component* const component = components[i]) RunGuarded(*component, name, [&] { (component->*hook)(); });
}

// The same, closing the holes on the way: those after the first move up, and so do those that join during the pass.
void Lifecycle::RunTicksClosingHoles(Component::Tick tick, void (Component::*hook)(), const char* name) {
    std::vector<Component*>& components = tickLists[tick];
    const size_t count = components.size();
    // The holes that hooks make from here on, behind the pass or ahead of it, are counted anew.
    tickHoles[tick] = 0;
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Component* const component = components[i];
        if (!component) continue;
        // Moved before its hook runs, so that if the hook hides it, StopTicking clears the new
        // place. In a list of A, hole, B, C, B moves to place 1 and C to place 2; what remains in
        // the old places is overwritten or cut off by the final resize.
        if (kept != i) MoveTicking(tick, i, kept);
        ++kept;
        RunGuarded(*component, name, [&] { (component->*hook)(); });
    }
    // Those that joined during the pass are moved up behind the rest but not called.
    for (size_t i = count; i < components.size(); ++i)
        if (components[i]) MoveTicking(tick, i, kept++);
    components.resize(kept);
}

// The list and the component's tickIndex must change together, or StopTicking would later clear a
// place that belongs to another.
void Lifecycle::MoveTicking(Component::Tick tick, size_t from, size_t place) {
    Component* const moved = tickLists[tick][place] = tickLists[tick][from];
    moved->tickIndex[tick] = static_cast<int>(place);
}

void Lifecycle::StartTicking(Component& component) {
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // Passes over ticks where the component already has a place and those ruled out by
        // NeverTick.
        if (component.tickIndex[tick] != Component::NotTicking) continue;
        component.tickIndex[tick] = static_cast<int>(tickLists[tick].size());
        tickLists[tick].push_back(&component);
    }
}

void Lifecycle::StopTicking(Component& component, Component::Tick tick) {
    // A negative index means that there is no place to clear. Otherwise the place is set to null,
    // not erased, so the indices of the other components and of a running pass stay right.
    if (component.tickIndex[tick] < 0) return;
    tickLists[tick][std::exchange(component.tickIndex[tick], Component::NotTicking)] = nullptr;
    ++tickHoles[tick];
}

void Lifecycle::NeverTick(Component& component, Component::Tick tick) {
    // The place must be cleared first, since the mark overwrites the index needed to find it.
    // StartTicking then leaves this tick alone for good.
    StopTicking(component, tick);
    component.tickIndex[tick] = Component::NeverTicks;
}
