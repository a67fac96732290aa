#pragma once

#include "engine/scene/Component.h"

// Runs the components' hooks and decides when memory goes. For the scene and template modules only.
class Lifecycle {
public:
    static SmallList<SceneObject*> Roots;

    // An object outside the scene, for building a template.
    static SceneObject& CreateDetached(std::string name);
    // Puts detached trees into the scene, then runs their first hooks.
    static void Place(const std::vector<SceneObject*>& trees, SceneObject* parent, const Vec3* position = nullptr);
    static void KeepAcrossLoads(SceneObject& object) { object.Root().survivesLoads = true; }

    // Brings a tree's activity, or one component's, in line with its switches.
    static void RefreshActivity(SceneObject& object);
    static void RefreshShown(Component& component);
    static void Create(Component& component);

    static void NotifyResize(SceneObject& object);
    static void NotifyChildrenChanged(SceneObject* object);
    static void NotifyParentChanged(SceneObject& object);
    static void NotifyPause(bool isPaused);
    static void NotifyQuit();

    static void RunStarts();
    static void RunPhysicsSteps() { RunTicks(Component::PhysicsStepTick, &Component::OnPhysicsStep, "OnPhysicsStep"); }
    static void RunUpdates() { RunTicks(Component::UpdateTick, &Component::OnUpdate, "OnUpdate"); }
    static void RunLateUpdates() { RunTicks(Component::LateUpdateTick, &Component::OnLateUpdate, "OnLateUpdate"); }
    static void NeverTick(Component& component, Component::Tick tick);

    static void DestroyLater(Tracked& target, double time);
    static void DestroyTrees(const std::vector<SceneObject*>& trees);
    static void DestroyDue();
    static void DestroyScene(bool survivorsToo);
    // Frees what is destroyed and held by no Ref.
    static void FreeUnheld();
    // Frees what is destroyed and not awaiting a completion, or simply all that is destroyed.
    static void Reclaim(bool evenAwaiting = false);
    // How many times Reclaim has run: what a Ref held through one of them may have lost.
    static uint32_t Reclaims() { return reclaims; }
    static void ForgetPending();

private:
    static inline uint32_t reclaims = 0;
    // The components whose hook of each tick runs, in the order in which they started; a hidden one leaves a hole.
    static std::vector<Component*> tickLists[Component::TickCount];
    // How many holes each list has at most, so that a pass closes them only once they are many: closing up writes
    // the new place into each component after the first hole.
    static size_t tickHoles[Component::TickCount];

    static void SpreadActivity(SceneObject& object);
    static void RunActivityHooks(size_t first);
    static void RunTicks(Component::Tick tick, void (Component::*hook)(), const char* name);
    static void RunTicksClosingHoles(Component::Tick tick, void (Component::*hook)(), const char* name);
    static void MoveTicking(Component::Tick tick, size_t from, size_t place);
    static void StartTicking(Component& component);
    static void StopTicking(Component& component, Component::Tick tick);
    static void RunDestroyHook(Component& component);
    static void RemoveComponent(Component& component);
    static bool IsSceneRoot(const SceneObject& tree);
    static void BuryTree(SceneObject& tree);
    static size_t BuryRoots(const std::vector<SceneObject*>& dying, size_t first);
    static void Bury(SceneObject& object);
    static void Bury(Component& component);
};

// Runs a hook, logging what it throws.
template <class Hook>
void RunGuarded(Component& component, const char* name, Hook hook) {
    try {
        hook();
    } catch (...) {
        Log::CaughtException(std::string(name) + " of " + component.Describe());
    }
}
