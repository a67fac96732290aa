#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Routines.h"

#include <cstdlib>
#include <cxxabi.h>

void Component::SetEnabled(bool value) {
    enabled = value;
    if (!object.IsEmpty()) Lifecycle::RefreshShown(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (Object().IsActive() && !isDying) return Routines::Start(*this, std::move(routine));
    Log::Warning("no routine can start on the inactive " + Describe());
    return {};
}

void Component::StopAllRoutines() {
    Routines::StopAll(*this);
}

std::string Component::Describe() const {
    const char* mangled = typeid(*this).name();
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

void Component::OnTriggerEnter(Collider&) {
    unheardHooks |= TriggerEnterHook;
}

void Component::OnTriggerStay(Collider&) {
    unheardHooks |= TriggerStayHook;
}

void Component::OnTriggerExit(Collider&) {
    unheardHooks |= TriggerExitHook;
}

void Component::OnCollisionEnter(const Collision&) {
    unheardHooks |= CollisionEnterHook;
}

void Component::OnCollisionStay(const Collision&) {
    unheardHooks |= CollisionStayHook;
}

void Component::OnCollisionExit(const Collision&) {
    unheardHooks |= CollisionExitHook;
}
