#pragma once

#include "engine/frame/Routine.h"
#include "engine/scene/Callback.h"
#include "engine/scene/SceneObject.h"

class Collider;
struct Collision;

// Holds a component's field table (engine/scene/Reflect.h). A class with private template fields befriends it:
// `friend Reflect<Text>;`
template <class T>
struct Reflect;

// A piece of behaviour or appearance on a scene object. The engine drives it through the hooks below, catching and
// logging whatever one of them throws. Its .cpp declares it to the engine with COMPONENT (engine/scene/Reflect.h).
class Component : public Tracked {
public:
    // Not yet there in the constructor. Still readable, though inert, after its destruction.
    SceneObject& Object() const { return objectAddress ? *objectAddress : *object; }
    RectTransform& Rect() const { return Object().Rect(); }
    Vec3 Position() const { return Object().Position(); }
    void SetPosition(Vec3 position) { Object().SetPosition(position); }

    // The component's own switch. Switching it off stops its updates, but not its routines.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and on an active object: between OnShow and OnHide.
    bool IsShown() const { return shown; }
    bool HasStarted() const { return started; }

    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }

    // Does nothing but warn when the object is not active.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // "JEnemy on Root/slime", for messages.
    std::string Describe() const;

protected:
    Component() = default;

    // Once, when its object first becomes active. Of objects that appear together, all are created before any is shown.
    virtual void OnCreate() {}
    virtual void OnShow() {}
    // Once, after whoever made the object has filled it and before its first update.
    virtual void OnStart() {}
    // Also before destruction and at a scene's end.
    virtual void OnHide() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

    // These reach shown components only.
    virtual void OnResize() {}
    virtual void OnParentChanged() {}   // of its object or of an ancestor
    virtual void OnChildrenChanged() {} // a child came, went, moved in the order, or was shown or hidden
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ContactBook;
    friend class Lifecycle;
    friend class Routines;
    friend class SceneObject;
    friend class ShownColliders;
    friend class TreeCopier;

    enum Tick { PhysicsStepTick, UpdateTick, LateUpdateTick, TickCount };
    static constexpr int NotTicking = -1, NeverTicks = -2;

    // Override these freely. They are private because reaching the default tells the engine to stop calling.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    // Raised by the physics module on the components of a collider's object, after each step. The same holds: once a
    // default is reached, that hook of this component is not called again.
    virtual void OnTriggerEnter(Collider& other);
    virtual void OnTriggerStay(Collider& other);
    virtual void OnTriggerExit(Collider& other);
    virtual void OnCollisionEnter(const Collision& collision);
    virtual void OnCollisionStay(const Collision& collision);
    virtual void OnCollisionExit(const Collision& collision);

    enum ContactHook : uint8_t {
        TriggerEnterHook = 1,
        TriggerStayHook = 2,
        TriggerExitHook = 4,
        CollisionEnterHook = 8,
        CollisionStayHook = 16,
        CollisionExitHook = 32
    };
    void LeaveUnheard(ContactHook hook);
    // Its object's components may answer other contact hooks than before (SceneObject::RefreshContactHooks).
    virtual void OnContactHooksChanged() {}

    // What the passes over a crowd read of a component lies last, beside the fields of the class that derives from it.
    Ref<SceneObject> object;
    RunningRoutine* firstRoutine = nullptr;
    int tickIndex[TickCount] = {NotTicking, NotTicking, NotTicking};
    // The contact hooks whose defaults have been reached.
    uint8_t unheardHooks = 0;
    bool enabled = true;
    bool created = false;
    bool shown = false;
    bool started = false;
    bool isDying = false;
    // The object, read without its slot: the Ref keeps the object's memory for as long as the component has any.
    SceneObject* objectAddress = nullptr;
};
