#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

// A growable list of plain values for the scene's own bookkeeping, half the size of a std::vector. Its first
// InlineCount items live inside it, so that a list that most owners keep short costs no allocation and is read from the
// owner's own memory; a longer one moves to the heap and stays there.
template <class T, uint32_t InlineCount = 0>
    requires std::is_trivially_copyable_v<T>
class SmallList {
public:
    SmallList() = default;
    SmallList(const SmallList&) = delete;
    SmallList& operator=(const SmallList&) = delete;
    SmallList(SmallList&& other) noexcept { TakeFrom(other); }
    SmallList& operator=(SmallList&& other) noexcept {
        if (this != &other) {
            Free();
            TakeFrom(other);
        }
        return *this;
    }
    ~SmallList() { Free(); }

    T* begin() { return items; }
    T* end() { return items + count; }
    const T* begin() const { return items; }
    const T* end() const { return items + count; }
    T* data() { return items; }
    const T* data() const { return items; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t index) { return items[index]; }
    const T& operator[](size_t index) const { return items[index]; }
    T& back() { return items[count - 1]; }
    operator std::span<const T>() const { return {items, count}; }

    void push_back(T value) {
        if (count == capacity) Grow();
        items[count++] = value;
    }
    void insert(const T* place, T value) {
        const size_t index = place - items;
        push_back(value);
        std::rotate(items + index, items + count - 1, items + count);
    }
    // Take out every item equal to the value, or that passes the test, keeping the others' order.
    void Remove(T value) { count = static_cast<uint32_t>(std::remove(begin(), end(), value) - items); }
    template <class Test>
    void RemoveIf(Test test) {
        count = static_cast<uint32_t>(std::remove_if(begin(), end(), test) - items);
    }
    void clear() { count = 0; }

private:
    struct NoItems {};

    T* InlineItems() {
        if constexpr (InlineCount == 0)
            return nullptr;
        else
            return inlineItems.data();
    }
    bool IsInline() const { return items == const_cast<SmallList*>(this)->InlineItems(); }

    void Grow() {
        capacity = std::max<uint32_t>(4, capacity * 2);
        T* const grown = static_cast<T*>(::operator new(capacity * sizeof(T)));
        if (count) std::memcpy(grown, items, count * sizeof(T));
        Free();
        items = grown;
    }
    void Free() {
        if (!IsInline()) ::operator delete(items);
    }
    // Leaves the other empty; an inline list is copied, a heap one changes hands.
    void TakeFrom(SmallList& other) {
        count = std::exchange(other.count, 0);
        if (other.IsInline()) {
            items = InlineItems();
            capacity = InlineCount;
            if (count) std::memcpy(items, other.items, count * sizeof(T));
        } else {
            items = std::exchange(other.items, other.InlineItems());
            capacity = std::exchange(other.capacity, InlineCount);
        }
    }

    T* items = InlineItems();
    uint32_t count = 0, capacity = InlineCount;
    [[no_unique_address]] std::conditional_t<InlineCount == 0, NoItems, std::array<T, InlineCount>> inlineItems;
};
