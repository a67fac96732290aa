// The four items that an equipment package brings, part and grade by part and grade. The client draws them as the
// purchase is sent.
#pragma once

#include "rules/items/ShopIds.h"

#include <array>

namespace PackageEquipment {

struct Items {
    std::array<int, 4> Parts, Grades;
};

inline constexpr Items Starter{{0, 1, 2, 3}, {3, 3, 4, 3}};
inline constexpr Items Advanced{{0, 1, 2, 3}, {4, 4, 5, 4}};
inline constexpr Items Rings{{4, 4, 4, 4}, {4, 4, 4, 5}};
inline constexpr Items Necklaces{{5, 5, 5, 5}, {4, 4, 4, 5}};

// Null for a product that brings none, as the other store's rings and necklaces.
constexpr const Items* Of(int pid) {
    switch (pid) {
    case ShopIds::StarterPackage:
    case ShopIds::StarterPackageOther: return &Starter;
    case ShopIds::AdvancedPackage:
    case ShopIds::AdvancedPackageOther: return &Advanced;
    case ShopIds::RingPackage: return &Rings;
    case ShopIds::NecklacePackage: return &Necklaces;
    default: return nullptr;
    }
}

} // namespace PackageEquipment
