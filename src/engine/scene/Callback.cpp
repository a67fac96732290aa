/*
 * Holds the shared part of callbacks: a counted body that knows its owner, and the lists that run
 * them. CanRun is asked before each call, so an owner's end needs no notice to those who hold its
 * callbacks.
 */
#include "engine/scene/Callback.h"

#include "engine/scene/Reflect.h"

CallbackBody::CallbackBody(const CallbackOwner& given, bool outlivesOwner)
    : owner(given.InScene), record(given.Record), hasRecord(given.Record != nullptr), outlivesOwner(outlivesOwner) {
    if (!outlivesOwner) return;
    keptRecord = given.Record;
    // Counted in the owner's slot for as long as the body lives; the destructor must take back
    // exactly this one.
    if (owner.Slot()) ++owner.Slot()->Completions;
}

CallbackBody::~CallbackBody() {
    if (outlivesOwner && owner.Slot()) --owner.Slot()->Completions;
}

bool CallbackBody::CanRun() const {
    if (hasRecord) return !record.expired();
    // No slot means that no owner was named, so nothing can have died.
    if (!owner.Slot()) return true;
    return outlivesOwner ? !owner.IsEmpty() : static_cast<bool>(owner);
}

CallbackBase::CallbackBase(const CallbackBase& other) noexcept : body(other.body) {
    if (body) ++body->copies;
}

CallbackBase& CallbackBase::operator=(const CallbackBase& other) noexcept {
    CallbackBase copy = other;
    std::swap(body, copy.body);
    return *this;
}

CallbackBase::~CallbackBase() {
    if (body && --body->copies == 0) delete body;
}

void ListenerList::Remove(const CallbackBase& listener) {
    // Compares with a copy, as the argument may be an element of this very list, which erasing
    // would move or destroy.
    std::erase(listeners, CallbackBase(listener));
}

void ListenerList::Append(const CallbackBase& listener) {
    std::erase_if(listeners, [](const CallbackBase& old) { return !old.CanRun(); });
    if (listener) listeners.push_back(listener);
}

void ListenerList::RunAll(void (*call)(const CallbackBase&, void*), void* context, const void* argument) const {
    // Run from copies, since a listener may add or remove others while the loops go on.
    const std::vector<MethodBinding> bound = Bindings;
    const std::vector<CallbackBase> present = listeners;
    for (const MethodBinding& binding : bound) {
        try {
            if (binding.Target)
                binding.Method->Call(*binding.Target.Slot()->Target, binding.Argument.empty() ? argument : nullptr,
                                     binding.Argument);
        } catch (...) {
            Log::CaughtException(binding.Method->Name);
        }
    }
    for (const CallbackBase& listener : present) {
        try {
            call(listener, context);
        } catch (...) {
            Log::CaughtException("a listener");
        }
    }
}
