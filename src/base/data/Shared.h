#pragma once

#include <memory>

[[noreturn]] void ThrowEmptyShared();

// A record or list that several owners change in place: an item, a pet, a map node. Using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> record) : pointer(std::move(record)) {}
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Shared(const Shared<Derived>& other) : pointer(other.Pointer()) {}

    T& operator*() const {
        if (!pointer) ThrowEmptyShared();
        return *pointer;
    }
    T* operator->() const { return std::addressof(**this); }
    T* Get() const { return pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return pointer; }

    // Empty unless the record is a Derived.
    template <class Derived>
    Shared<Derived> As() const {
        return Shared<Derived>(std::dynamic_pointer_cast<Derived>(pointer));
    }

    explicit operator bool() const { return pointer != nullptr; }
    // Identity, not contents.
    bool operator==(const Shared& other) const { return pointer == other.pointer; }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::shared_ptr<T>(new T(std::forward<Args>(args)...)));
}

// The base of a Shared record that names itself as a callback's owner (`{this, [this] { ... }}`) or hands itself out.
class SharedRecord : public std::enable_shared_from_this<SharedRecord> {
protected:
    template <class T>
    static Shared<T> Share(T* self) {
        return Shared<T>(std::static_pointer_cast<T>(self->shared_from_this()));
    }
};
