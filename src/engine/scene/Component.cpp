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
    if (!object.IsEmpty()) Lifecycle::RefreshShown(*this);
}

void Component::AskAheadForTicks(const void* first, std::size_t bytes) {
    const std::ptrdiff_t offset = static_cast<const char*>(first) - reinterpret_cast<const char*>(this);
    // A stretch outside the component, or too far into it to note, is not asked for.
    if (offset < 0 || offset > UINT16_MAX) bytes = 0;
    tickedFieldsOffset = bytes ? static_cast<uint16_t>(offset) : 0;
    tickedFieldsBytes = static_cast<uint8_t>(std::min(bytes, PrefetchMostLines * CacheLine - 1));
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

void Component::LeaveUnheard(ContactHook hook) {
    unheardHooks |= hook;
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
