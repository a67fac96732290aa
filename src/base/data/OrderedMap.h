// A hash map that iterates in insertion order. Keys are texts, integers, enumerations or pointers.
// It follows the standard containers' spelling, and `at` and `Add` throw with the key in the message. A reference to a
// value stays valid until its entry is erased; iterators last until the next insertion or erasure.
// Nearly every header of the game includes this one, so the hashing lives in one untemplated class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The entries of an OrderedMap in their order, with a hash table over their positions.
class OrderedIndex {
public:
    // A key reduced to one of the two things that can be hashed and compared.
    struct Key {
        std::string_view Text;
        int64_t Number = 0;
    };
    static constexpr size_t NotFound = size_t(-1);

    size_t Find(Key key) const;
    // The key's text must live as long as the entry.
    void Append(Key key, void* entry);
    void RemoveAt(size_t position);
    void Swap(OrderedIndex& other) noexcept;

    size_t Size() const { return entries.size(); }
    void* const* Entries() const { return entries.data(); }

    [[noreturn]] static void Fail(const char* problem, Key key);

private:
    void Link(size_t position);
    void Unlink(size_t position);
    void Rehash();

    std::vector<void*> entries;
    std::vector<Key> keys;
    std::vector<uint32_t> buckets;
};

template <class Key, class Mapped>
class OrderedMap {
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;

    template <class Entry>
    struct Iterator {
        using value_type = std::remove_const_t<Entry>;
        using difference_type = ptrdiff_t;

        void* const* Position = nullptr;

        Entry& operator*() const { return *static_cast<Entry*>(*Position); }
        Entry* operator->() const { return static_cast<Entry*>(*Position); }
        Iterator& operator++() { return ++Position, *this; }
        Iterator operator++(int) { return {Position++}; }
        bool operator==(const Iterator& other) const { return Position == other.Position; }
    };
    using iterator = Iterator<value_type>;
    using const_iterator = Iterator<const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries)
            Add(entry.first, entry.second);
    }
    OrderedMap(const OrderedMap& other) {
        for (const value_type& entry : other)
            Append(entry.first, entry.second);
    }
    OrderedMap(OrderedMap&& other) noexcept { index.Swap(other.index); }
    OrderedMap& operator=(OrderedMap other) noexcept { return index.Swap(other.index), *this; }
    ~OrderedMap() { clear(); }

    size_t size() const { return index.Size(); }
    bool empty() const { return size() == 0; }
    bool contains(Lookup key) const { return Position(key) != OrderedIndex::NotFound; }

    iterator begin() { return {index.Entries()}; }
    iterator end() { return {index.Entries() + size()}; }
    const_iterator begin() const { return {index.Entries()}; }
    const_iterator end() const { return {index.Entries() + size()}; }
    iterator find(Lookup key) { return contains(key) ? iterator{index.Entries() + Position(key)} : end(); }
    const_iterator find(Lookup key) const {
        return contains(key) ? const_iterator{index.Entries() + Position(key)} : end();
    }

    // The value, or nullptr when the key is missing.
    Mapped* TryGet(Lookup key) { return Find(key); }
    const Mapped* TryGet(Lookup key) const { return Find(key); }
    Mapped GetOr(Lookup key, Mapped fallback = {}) const {
        const Mapped* found = Find(key);
        return found ? *found : fallback;
    }
    Mapped& at(Lookup key) { return Require(key); }
    const Mapped& at(Lookup key) const { return Require(key); }

    // Inserts a default value when the key is missing.
    Mapped& operator[](Lookup key) {
        Mapped* found = Find(key);
        return found ? *found : Append(key, Mapped());
    }
    // Throws when the key is already there.
    Mapped& Add(Lookup key, Mapped value) {
        if (contains(key)) OrderedIndex::Fail("duplicate key", Reduce(key));
        return Append(key, std::move(value));
    }
    // Keeps the existing value, and returns false, when the key is already there.
    bool TryAdd(Lookup key, Mapped value) { return !contains(key) && (Append(key, std::move(value)), true); }

    // Takes time in proportion to the size of the map.
    bool erase(Lookup key) {
        size_t position = Position(key);
        if (position == OrderedIndex::NotFound) return false;
        value_type* entry = EntryAt(position);
        index.RemoveAt(position);
        delete entry;
        return true;
    }
    void clear() {
        OrderedIndex old;
        old.Swap(index);
        for (size_t i = 0; i < old.Size(); ++i)
            delete static_cast<value_type*>(old.Entries()[i]);
    }

    // The entry at a place in the insertion order.
    const value_type& Nth(size_t position) const {
        if (position >= size()) OrderedIndex::Fail("no entry at position", {{}, int64_t(position)});
        return *EntryAt(position);
    }
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const value_type& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }
    std::vector<Mapped> Values() const {
        std::vector<Mapped> values;
        for (const value_type& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    // Equal maps hold the same entries in the same order.
    bool operator==(const OrderedMap& other) const {
        if (size() != other.size()) return false;
        for (size_t i = 0; i < size(); ++i)
            if (!(*EntryAt(i) == *other.EntryAt(i))) return false;
        return true;
    }

private:
    static OrderedIndex::Key Reduce(Lookup key) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return {key, 0};
        } else {
            static_assert(std::is_integral_v<Key> || std::is_enum_v<Key> || std::is_pointer_v<Key>);
            return {{}, int64_t(key)};
        }
    }
    size_t Position(Lookup key) const { return index.Find(Reduce(key)); }
    value_type* EntryAt(size_t position) const { return static_cast<value_type*>(index.Entries()[position]); }
    Mapped* Find(Lookup key) const {
        size_t position = Position(key);
        return position == OrderedIndex::NotFound ? nullptr : &EntryAt(position)->second;
    }
    Mapped& Require(Lookup key) const {
        Mapped* found = Find(key);
        if (!found) OrderedIndex::Fail("missing key", Reduce(key));
        return *found;
    }
    Mapped& Append(Lookup key, Mapped value) {
        auto* entry = new value_type(Key(key), std::move(value));
        index.Append(Reduce(entry->first), entry);
        return entry->second;
    }

    OrderedIndex index;
};
