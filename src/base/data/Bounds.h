// What a value that comes from outside the program, such as a member of a saved file, may hold: the range that the
// game's own writer keeps it to. A record that holds anything else is not the game's own.
//
//     return IsWithin(option.bgm, 0.0f, 1.0f) && AllWithin(ids, 1, MaxId) && !HasRepeats(ids);
#pragma once

#include <algorithm>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

// From low to high, both included. A NaN lies within nothing.
template <class T>
constexpr bool IsWithin(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value >= low && value <= high;
}

template <class T>
bool AllWithin(const std::vector<T>& list, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::ranges::all_of(list, [&](const T& value) { return IsWithin(value, low, high); });
}

// Whether some entry comes twice or more. Quick on long lists too.
template <class T>
bool HasRepeats(std::vector<T> list) {
    std::ranges::sort(list);
    return std::ranges::adjacent_find(list) != list.end();
}

// The entries of a stored list that the game can have written, each once, in their order: an entry that the game never
// writes, or one that comes again, costs only itself, and the rest of the list stays.
template <class T, class Check>
std::vector<T> SoundEntries(std::vector<T> list, Check isSound) {
    std::vector<T> kept;
    std::set<T> seen;
    for (T& entry : list)
        if (isSound(std::as_const(entry)) && seen.insert(entry).second) kept.push_back(std::move(entry));
    return kept;
}
