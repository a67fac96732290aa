// The bases of the game's managers: components of which one copy is meant to exist, reached through `Instance`.
// T is the derived class itself, whose COMPONENT line names Component as its base, or the Base that it names here. A
// derived class that overrides OnCreate or OnDestroy calls the base's version first. Destroying any copy clears
// `Instance`, even an ignored one.
#pragma once

#include "engine/scene/Component.h"

// A manager that ends with its scene. The first copy registers itself and later ones are ignored. Several kinds of
// one screen share a Base, a component of their common parts.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Ref<T> Instance;

protected:
    using Base::Base;

    void OnCreate() override {
        Base::OnCreate();
        if (!Instance) Instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        Base::OnDestroy();
        Instance = nullptr;
    }
};

// What all whole-run managers have in common.
class WholeRunComponent : public Component {
protected:
    void TakeOverFrom(const RefBase& registered);
};

// A manager that lives for the whole run. The first copy's object survives scene loads; a later copy takes over
// `Instance` but ends with its scene.
template <class T>
class SingletonAllTime : public WholeRunComponent {
public:
    static inline Ref<T> Instance;

    // Destroys the manager's object. `Instance` is cleared at once.
    void DestroyForced() {
        Destroy(Object());
        Instance = nullptr;
    }

protected:
    void OnCreate() override {
        TakeOverFrom(Instance);
        Instance = static_cast<T*>(this);
    }
    void OnDestroy() override { Instance = nullptr; }
};
