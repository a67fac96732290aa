#pragma once

#include "base/Log.h"
#include "base/data/Shared.h"
#include "engine/scene/Ref.h"

#include <typeinfo>
#include <vector>

// Callbacks that are safe when their owner dies first. One that captures anything names its owner:
//
//     {this, [this] { ... }}        a component, a scene object, a Ref to either, or a Shared record
//     {nullptr, [id] { ... }}       it holds only values and handles
//
// An Action is skipped once its owner is destroyed. A Completion keeps the owner's memory and still runs, so it applies
// data first and touches widgets only if they are alive. A component that stores a Completion of its own drops it when
// it is destroyed, or neither could ever be reclaimed. The function may leave out all the arguments. Main thread only.

struct CallbackOwner {
    CallbackOwner(std::nullptr_t) {}
    CallbackOwner(const Tracked* owner) : InScene(owner) {}
    CallbackOwner(const RefBase& owner) : InScene(owner) {}
    CallbackOwner(const SharedRecord* owner) : Record(owner->shared_from_this()) {}
    template <class T>
    CallbackOwner(const Shared<T>& owner) : Record(owner.Pointer()) {}

    RefBase InScene;
    std::shared_ptr<const void> Record;
};

// The captured function and its owner, shared by a callback's copies.
class CallbackBody {
public:
    CallbackBody(const CallbackOwner& owner, bool outlivesOwner);
    CallbackBody(const CallbackBody&) = delete;
    virtual ~CallbackBody();

    bool CanRun() const;

private:
    friend class CallbackBase;

    RefBase owner;
    std::weak_ptr<const void> record;
    std::shared_ptr<const void> keptRecord;
    bool hasRecord;
    bool outlivesOwner;
    int copies = 1;
};

class CallbackBase {
public:
    CallbackBase() = default;
    CallbackBase(const CallbackBase& other) noexcept;
    CallbackBase& operator=(const CallbackBase& other) noexcept;
    ~CallbackBase();

    explicit operator bool() const { return body != nullptr; }
    // True for copies of one callback.
    bool operator==(const CallbackBase& other) const { return body == other.body; }
    bool CanRun() const { return body && body->CanRun(); }

protected:
    explicit CallbackBase(CallbackBody* body) : body(body) {}
    std::shared_ptr<const void> KeepRecord() const { return body->record.lock(); }

    CallbackBody* body = nullptr;
};

template <bool OutlivesOwner, class... Args>
class Callback : public CallbackBase {
    template <class F>
    static constexpr bool Fits = requires(F f, Args... args) { f(args...); } || requires(F f) { f(); };

public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
        requires Fits<F>
    Callback(const CallbackOwner& owner, F function) : CallbackBase(new BodyFor<F>(owner, std::move(function))) {}
    template <class F>
        requires(std::is_empty_v<F> || std::is_pointer_v<F>) && Fits<F>
    Callback(F capturingNothing) : Callback(nullptr, capturingNothing) {}

    // Calling an empty callback does nothing.
    void operator()(Args... args) const {
        if (!CanRun()) return;
        const Callback running = *this; // the function may overwrite the callback that holds it
        const std::shared_ptr<const void> record = KeepRecord();
        static_cast<Body*>(running.body)->Call(args...);
    }

private:
    struct Body : CallbackBody {
        using CallbackBody::CallbackBody;
        virtual void Call(Args... args) = 0;
    };

    template <class F>
    struct BodyFor final : Body {
        BodyFor(const CallbackOwner& owner, F&& function) : Body(owner, OutlivesOwner), Function(std::move(function)) {}
        void Call(Args... args) override {
            if constexpr (requires { Function(args...); })
                Function(args...);
            else
                Function();
        }
        F Function;
    };
};

template <class... Args>
using Action = Callback<false, Args...>;
template <class... Args>
using Completion = Callback<true, Args...>;

// A method of a component that a template has bound to an event.
struct MethodBinding {
    RefBase Target;
    const struct Method* Method;
    std::string Argument;
};

// Listeners in the order added, after any methods that a template bound.
class ListenerList {
public:
    // Spares the template's bindings.
    void RemoveAll() { listeners.clear(); }
    void Remove(const CallbackBase& listener);
    explicit operator bool() const { return !listeners.empty() || !Bindings.empty(); }

    std::vector<MethodBinding> Bindings;

protected:
    void Append(const CallbackBase& listener);
    // Runs those present at the start. One that throws is logged and the rest still run.
    void RunAll(void (*call)(const CallbackBase& listener, void* context), void* context, const void* argument) const;

private:
    std::vector<CallbackBase> listeners;
};

template <bool OutlivesOwner, class... Args>
class Listeners : public ListenerList {
public:
    using Listener = Callback<OutlivesOwner, Args...>;

    void Add(const Listener& listener) { Append(listener); }

    void operator()(Args... args) const {
        auto call = [&](const CallbackBase& stored) {
            Listener listener;
            static_cast<CallbackBase&>(listener) = stored;
            listener(args...);
        };
        const void* const arguments[] = {std::addressof(args)..., nullptr};
        RunAll([](const CallbackBase& stored, void* context) { (*static_cast<decltype(call)*>(context))(stored); },
               &call, arguments[0]);
    }
};

// Raised by calling it. As a component's field it can be bound in a template: onclick="Submit".
template <class... Args>
using Event = Listeners<false, Args...>;
// Several completions that run as one, such as a popup's closed actions.
template <class... Args>
using Completions = Listeners<true, Args...>;
