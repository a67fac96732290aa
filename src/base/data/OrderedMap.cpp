#include "base/data/OrderedMap.h"

#include <bit>

#include "base/text/Format.h"

namespace {

// Up to this size a scan beats hashing, and the map has no buckets.
constexpr size_t ScanLimit = 8;
// A bucket holds an entry's position plus one.
constexpr uint32_t EmptyBucket = 0;

size_t Hash(OrderedIndex::Key key) {
    if (!key.Text.empty()) return std::hash<std::string_view>()(key.Text);
    return uint64_t(key.Number) * 0x9E3779B97F4A7C15 >> 32;
}

bool Same(OrderedIndex::Key a, OrderedIndex::Key b) {
    return a.Number == b.Number && a.Text == b.Text;
}

} // namespace

size_t OrderedIndex::Find(Key key) const {
    if (buckets.empty()) {
        for (size_t position = 0; position < keys.size(); ++position)
            if (Same(keys[position], key)) return position;
        return NotFound;
    }
    const size_t mask = buckets.size() - 1;
    for (size_t bucket = Hash(key) & mask; buckets[bucket] != EmptyBucket; bucket = (bucket + 1) & mask)
        if (Same(keys[buckets[bucket] - 1], key)) return buckets[bucket] - 1;
    return NotFound;
}

void OrderedIndex::Append(Key key, void* entry) {
    keys.push_back(key);
    entries.push_back(entry);
    if (Size() * 2 > buckets.size())
        Rehash();
    else
        Link(Size() - 1);
}

void OrderedIndex::RemoveAt(size_t position) {
    keys.erase(keys.begin() + position);
    entries.erase(entries.begin() + position);
    Rehash();
}

void OrderedIndex::Swap(OrderedIndex& other) noexcept {
    entries.swap(other.entries);
    keys.swap(other.keys);
    buckets.swap(other.buckets);
}

void OrderedIndex::Fail(const char* problem, Key key) {
    if (key.Text.data()) ::Fail("{0} \"{1}\"", problem, key.Text);
    ::Fail("{0} {1}", problem, key.Number);
}

void OrderedIndex::Link(size_t position) {
    const size_t mask = buckets.size() - 1;
    size_t bucket = Hash(keys[position]) & mask;
    while (buckets[bucket] != EmptyBucket)
        bucket = (bucket + 1) & mask;
    buckets[bucket] = uint32_t(position + 1);
}

void OrderedIndex::Rehash() {
    buckets.clear();
    if (Size() <= ScanLimit) return;
    buckets.resize(std::bit_ceil(Size() * 2), EmptyBucket);
    for (size_t position = 0; position < Size(); ++position)
        Link(position);
}
