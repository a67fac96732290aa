#pragma once

#include <memory>
#include <type_traits>
#include <utility>

template <class Signature>
class Handler;

// How a service answers. Services know nothing of scenes, so a handler keeps no owner alive: the game passes a
// Completion or an Action, or a lambda that holds only values and handles. A service never answers inside the call
// that asked. Calling an empty handler does nothing.
template <class Result, class... Args>
class Handler<Result(Args...)> {
public:
    Handler() = default;

    template <class Function>
        requires(!std::is_same_v<Function, Handler> && std::is_invocable_r_v<Result, Function&, Args...>)
    Handler(Function function) : target(std::make_shared<Holder<Function>>(std::move(function))) {}

    explicit operator bool() const { return target != nullptr; }

    Result operator()(Args... args) const {
        // The copy lets a handler replace itself while it runs.
        const std::shared_ptr<Target> running = target;
        return running ? running->Call(std::forward<Args>(args)...) : Result();
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual Result Call(Args... args) = 0;
    };

    template <class Function>
    struct Holder final : Target {
        explicit Holder(Function held) : function(std::move(held)) {}
        Result Call(Args... args) override { return static_cast<Result>(function(std::forward<Args>(args)...)); }
        Function function;
    };

    std::shared_ptr<Target> target;
};
