// The few searches and edits that the game makes on its lists, without the weight of <algorithm>.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "base/math/Numeric.h"

// The position of the first match, or -1.
template <class T, class Test>
int FindIndex(const std::vector<T>& list, Test test) {
    for (int i = 0; i < Count(list); ++i)
        if (test(list[i])) return i;
    return -1;
}

template <class T, class Item>
int IndexOf(const std::vector<T>& list, const Item& item) {
    return FindIndex(list, [&](const T& other) { return other == item; });
}

template <class T, class Item>
bool Contains(const std::vector<T>& list, const Item& item) {
    return IndexOf(list, item) >= 0;
}

// Throws when the index is out of range.
template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    if (!IsIndexOf(list, index)) ThrowIndexOutOfRange(index, Count(list));
    list.erase(list.begin() + index);
}

template <class T, class Item>
bool RemoveFirst(std::vector<T>& list, const Item& item) {
    int index = IndexOf(list, item);
    if (index >= 0) RemoveAt(list, index);
    return index >= 0;
}

template <class T>
void Append(std::vector<T>& list, std::type_identity_t<std::vector<T>> more) {
    for (T& item : more)
        list.push_back(std::move(item));
}

template <class T, class Test>
std::vector<T> Where(const std::vector<T>& list, Test test) {
    std::vector<T> matches;
    for (const T& item : list)
        if (test(item)) matches.push_back(item);
    return matches;
}

template <class T>
T Sum(const std::vector<T>& list) {
    T total{};
    for (const T& item : list)
        total += item;
    return total;
}
