#pragma once

#include "engine/scene/SceneMemory.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

class Component;
class SceneObject;
class Tracked;

// What a Ref points at. It outlives its target for as long as any Ref holds it.
struct RefSlot {
    Tracked* Target;
    Tracked* Copy = nullptr; // set only while the target's tree is being copied
    uint32_t Holders = 0;
    uint32_t Completions = 0; // these keep the target's memory across scene loads
    bool IsDestroyed = false;

    static void* operator new(std::size_t size) { return SceneMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SceneMemory::Free(block, size); }
};

// The base of whatever a Ref can hold: scene objects and components.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // False from the end of the frame in which it was destroyed.
    bool IsAlive() const { return !slot->IsDestroyed; }

    // Scene memory: see SceneMemory.h.
    static void* operator new(std::size_t size) { return SceneMemory::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SceneMemory::Free(block, size); }

protected:
    Tracked() : slot(new RefSlot{this}) {}

private:
    friend class RefBase;
    friend class Lifecycle;
    friend class TreeCopier;

    RefSlot* slot;
};

// The part of Ref that does not depend on the type.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Tracked* target) : slot(target ? target->slot : nullptr) { Hold(); }
    RefBase(const RefBase& other) : slot(other.slot) { Hold(); }
    RefBase(RefBase&& other) noexcept : slot(other.slot) { other.slot = nullptr; }
    RefBase& operator=(RefBase other) noexcept {
        RefSlot* const held = slot;
        slot = other.slot;
        other.slot = held;
        return *this;
    }
    ~RefBase() {
        if (slot && --slot->Holders == 0 && !slot->Target) delete slot;
    }

    explicit operator bool() const { return slot && !slot->IsDestroyed; }
    // True when there is not even a destroyed target to read.
    bool IsEmpty() const { return !slot || !slot->Target; }
    RefSlot* Slot() const { return slot; }

protected:
    Tracked* Checked() const {
        if (!slot || !slot->Target) ThrowEmpty();
        return slot->Target;
    }

private:
    void Hold() {
        if (slot) ++slot->Holders;
    }
    [[noreturn]] static void ThrowEmpty();

    RefSlot* slot = nullptr;
};

// The only way to keep a scene object or a component; T need only be declared.
//
// It tests false once the target is destroyed, but the target's own fields stay readable while a Ref holds it. A scene
// load reclaims what is destroyed and not awaiting a completion; a Ref to that is then empty. Using an empty one
// throws.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : RefBase(target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& target) : RefBase(&target) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* operator->() const { return static_cast<T*>(Checked()); }
    T& operator*() const { return *operator->(); }
    // Null unless the target is alive. Good until the end of the frame.
    T* Get() const { return *this ? operator->() : nullptr; }

    // Empty unless the target is a Derived.
    template <class Derived>
    Ref<Derived> As() const {
        return IsEmpty() ? nullptr : dynamic_cast<Derived*>(operator->());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Slot() == b.Slot(); }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const { return reinterpret_cast<size_t>(ref.Slot()) / alignof(max_align_t); }
};
