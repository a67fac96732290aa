/*
 * Connects a component to the frame loop, mostly by passing requests on to Lifecycle and Routines.
 * The default hooks double as detectors: a call that reaches one shows that the class has no
 * override. A default update hook then reports its tick to Lifecycle, while a default contact hook
 * goes through LeaveUnheard.
 */
#include "engine/scene/Component.h"

#include "engine/frame/Lifecycle.h"
#include "engine/frame/Routines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>

// What a component keeps for the engine fills one cache line, ahead of its own class's fields.
static_assert(sizeof(Component) <= 64);

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before it has an object, as in its constructor, a component only stores the flag.
    if (!object.IsEmpty()) Lifecycle::RefreshShown(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Object() throws while there is no object at all; an inactive object or a dying component
    // gets the warning and an empty handle.
    if (Object().IsActive() && !isDying) return Routines::Start(*this, std::move(routine));
    Log::Warning("no routine can start on the inactive " + Describe());
    return {};
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

std::string Component::Describe() const {
    const char* mangled = typeid(*this).name();
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    return std::string(name ? name.get() : mangled) + " on " + (object.IsEmpty() ? "nothing" : object->Path());
}

void Component::OnPhysicsStep() {
    Lifecycle::NeverTick(*this, PhysicsStepTick);
}

void Component::OnUpdate() {
    Lifecycle::NeverTick(*this, UpdateTick);
}

void Component::OnLateUpdate() {
    Lifecycle::NeverTick(*this, LateUpdateTick);
}

void Component::LeaveUnheard(ContactHook hook) {
    unheardHooks |= hook;
    // The bit must be set first, so that the refresh sees it.
    Object().RefreshContactHooks();
}

void Component::OnTriggerEnter(Collider&) {
    LeaveUnheard(TriggerEnterHook);
}

void Component::OnTriggerStay(Collider&) {
    LeaveUnheard(TriggerStayHook);
}

void Component::OnTriggerExit(Collider&) {
    LeaveUnheard(TriggerExitHook);
}

void Component::OnCollisionEnter(const Collision&) {
    LeaveUnheard(CollisionEnterHook);
}

void Component::OnCollisionStay(const Collision&) {
    LeaveUnheard(CollisionStayHook);
}

void Component::OnCollisionExit(const Collision&) {
    LeaveUnheard(CollisionExitHook);
}
