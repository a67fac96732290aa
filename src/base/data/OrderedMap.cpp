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
    if (!buckets.empty()) Unlink(position);
    keys.erase(keys.begin() + position);
    entries.erase(entries.begin() + position);
    // A table left far larger than its entries is made anew, so that renumbering stays in proportion to them.
    if (Size() <= ScanLimit || Size() * 8 < buckets.size()) Rehash();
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

// Empties the entry's bucket without hashing the others anew: those after it in its run that would no longer be found
// move back into the gap, and the entries after it in the order move up one place.
void OrderedIndex::Unlink(size_t position) {
    const size_t mask = buckets.size() - 1;
    size_t gap = Hash(keys[position]) & mask;
    while (buckets[gap] != position + 1)
        gap = (gap + 1) & mask;
    for (size_t bucket = (gap + 1) & mask; buckets[bucket] != EmptyBucket; bucket = (bucket + 1) & mask) {
        const size_t home = Hash(keys[buckets[bucket] - 1]) & mask;
        // Unless its home lies after the gap, the entry is found from there.
        if (((bucket - home) & mask) < ((bucket - gap) & mask)) continue;
        buckets[gap] = buckets[bucket];
        gap = bucket;
    }
    buckets[gap] = EmptyBucket;
    for (uint32_t& bucket : buckets)
        if (bucket > position + 1) --bucket;
}

void OrderedIndex::Rehash() {
    buckets.clear();
    if (Size() <= ScanLimit) return;
    buckets.resize(std::bit_ceil(Size() * 2), EmptyBucket);
    for (size_t position = 0; position < Size(); ++position)
        Link(position);
}
