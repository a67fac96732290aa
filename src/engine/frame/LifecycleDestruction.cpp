#include "engine/frame/Lifecycle.h"
#include "engine/frame/Routines.h"
#include "engine/frame/Time.h"

#include <algorithm>
#include <unordered_set>

namespace {

struct Doomed {
    Ref<Tracked> Target;
    double Time;
};

std::vector<Doomed> doomed;
// Destroyed, but not yet freed. Memory goes only between frames, so no running method loses its object.
std::vector<Tracked*> graveyard;
// How many of them, from the front, have already been through a sweep.
size_t sweptGraves = 0;

// A Ref that lets go of a destroyed object is noticed within this many frames.
constexpr int FramesBetweenSweeps = 120;

// Freeing one may release others, so it goes round until nothing more can go.
template <class Test>
void FreeAllThat(Test canGo, size_t first = 0) {
    for (size_t before = graveyard.size() + 1; graveyard.size() < before;) {
        before = graveyard.size();
        const auto freed = [&](Tracked* target) { return canGo(*target) && (delete target, true); };
        graveyard.erase(std::remove_if(graveyard.begin() + first, graveyard.end(), freed), graveyard.end());
    }
    sweptGraves = graveyard.size();
}

} // namespace

void Lifecycle::DestroyLater(Tracked& target, double time) {
    doomed.push_back({target, time});
}

void Lifecycle::DestroyDue() {
    // Hooks may doom more, which go in the same pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        Tracked* target = doomed[i].Target.Get();
        if (!target || doomed[i].Time > Time::Now) continue;
        if (auto* object = dynamic_cast<SceneObject*>(target))
            DestroyTrees({object});
        else
            RemoveComponent(static_cast<Component&>(*target));
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.Target; });
}

void Lifecycle::DestroyTrees(const std::vector<SceneObject*>& trees) {
    std::vector<SceneObject*> dying;
    for (SceneObject* tree : trees)
        if (!std::exchange(tree->isDying, true)) dying.push_back(tree);

    for (SceneObject* tree : dying)
        RefreshActivity(*tree);
    // Each tree's components are listed when its turn comes, since the hooks of those before may add to it.
    std::vector<Component*> below;
    for (SceneObject* tree : dying) {
        below.clear();
        tree->CollectBelow([](Component*) { return true; }, Search::All, below);
        for (Component* component : below)
            RunDestroyHook(*component);
    }
    for (size_t i = 0; i < dying.size();) {
        if (IsSceneRoot(*dying[i]))
            i = BuryRoots(dying, i);
        else
            BuryTree(*dying[i++]);
    }
}

bool Lifecycle::IsSceneRoot(const SceneObject& tree) {
    return tree.IsAlive() && !tree.parent && !tree.isDetached;
}

void Lifecycle::BuryTree(SceneObject& tree) {
    if (!tree.IsAlive()) return;
    SceneObject* parent = tree.parent;
    tree.Unlink();
    Bury(tree);
    NotifyChildrenChanged(parent);
}

// Roots have no parent to tell, so nothing runs between the burials of those that come together, and they leave the
// roots in one pass instead of a search through them each: a scene's end costs as much more as it has more trees.
// Returns the index after them.
size_t Lifecycle::BuryRoots(const std::vector<SceneObject*>& dying, size_t first) {
    size_t last = first;
    for (; last < dying.size() && (IsSceneRoot(*dying[last]) || !dying[last]->IsAlive()); ++last)
        if (dying[last]->IsAlive()) Bury(*dying[last]);
    // A buried object is detached, and no other root is.
    Roots.RemoveIf([](const SceneObject* root) { return root->isDetached; });
    return last;
}

void Lifecycle::RunDestroyHook(Component& component) {
    if (std::exchange(component.isDying, true)) return;
    RefreshShown(component);
    if (component.created) RunGuarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void Lifecycle::RemoveComponent(Component& component) {
    RunDestroyHook(component);
    if (!component.IsAlive()) return;
    component.Object().components.Remove(&component);
    component.Object().RefreshContactHooks();
    Bury(component);
}

void Lifecycle::Bury(SceneObject& object) {
    for (Component* component : std::exchange(object.components, {}))
        Bury(*component);
    for (SceneObject* child : object.TakeChildren())
        Bury(*child);
    object.parent = nullptr;
    object.isDying = object.isDetached = true;
    object.slot->IsDestroyed = true;
    graveyard.push_back(&object);
}

void Lifecycle::Bury(Component& component) {
    Routines::StopAll(component);
    component.isDying = true;
    component.slot->IsDestroyed = true;
    graveyard.push_back(&component);
}

void Lifecycle::DestroyScene(bool survivorsToo) {
    // The scene ends before what outlives it, so that its destruction hooks still find the whole-run objects; what
    // the hooks create belongs to the old scene too.
    for (const bool survivors : {false, true}) {
        if (survivors && !survivorsToo) return;
        for (;;) {
            std::vector<SceneObject*> trees(Roots.begin(), Roots.end());
            std::erase_if(trees, [&](SceneObject* root) { return root->survivesLoads && !survivors; });
            if (trees.empty()) break;
            DestroyTrees(trees);
        }
    }
}

void Lifecycle::FreeUnheld() {
    const size_t first = Time::Frame % FramesBetweenSweeps == 0 ? 0 : sweptGraves;
    FreeAllThat([](Tracked& target) { return target.slot->Holders == 0; }, first);
}

void Lifecycle::Reclaim(bool evenAwaiting) {
    ++reclaims;
    for (size_t before = graveyard.size() + 1; graveyard.size() < before;) {
        before = graveyard.size();
        std::unordered_set<const Tracked*> kept;
        for (Tracked* target : graveyard) {
            if (evenAwaiting || target->slot->Completions == 0) continue;
            kept.insert(target);
            if (auto* component = dynamic_cast<Component*>(target)) kept.insert(&component->Object());
        }
        FreeAllThat([&](Tracked& target) { return !kept.contains(&target); });
    }
}

void Lifecycle::ForgetPending() {
    doomed.clear();
    RunStarts();
    Routines::ResumeDue();
}

void Destroy(const Ref<SceneObject>& object, float delay) {
    if (object) Lifecycle::DestroyLater(*object, Time::Now + delay);
}

void DestroyNow(const Ref<SceneObject>& object) {
    if (object) Lifecycle::DestroyTrees({object.Get()});
}

void DestroyChildren(const Ref<SceneObject>& object) {
    if (!object) return;
    for (SceneObject* child : object->ChildPointers())
        Destroy(child);
}

void DestroyComponent(const Ref<Component>& component) {
    if (component) Lifecycle::DestroyLater(*component, Time::Now);
}
