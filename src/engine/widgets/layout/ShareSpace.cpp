/*
 * Settles sizes along one axis in place: claims that exceed the space are cut first, then growing
 * ones divide what is left.
 */
#include "engine/widgets/layout/ShareSpace.h"

#include <algorithm>
#include <vector>

namespace {

void Grow(std::span<SpaceClaim> claims, float space) {
    float weights = 0;
    for (const SpaceClaim& claim : claims) {
        weights += claim.Grow;
        if (claim.Grow <= 0) space -= claim.Size;
    }
    for (SpaceClaim& claim : claims)
        if (claim.Grow > 0) claim.Size = std::max(0.f, space) * claim.Grow / weights;
}

// Yielding sizes of 40, 100 and 200 in a space of 220 become 40, 90 and 90: the smallest needs
// less than an equal part and leaves more for the rest.
void Squeeze(std::span<SpaceClaim> claims, float space) {
    std::vector<SpaceClaim*> yielding;
    for (SpaceClaim& claim : claims) {
        if (claim.Yields)
            yielding.push_back(&claim);
        else
            space -= claim.Size;
    }
    std::sort(yielding.begin(), yielding.end(), [](auto* a, auto* b) { return a->Size < b->Size; });
    float waiting = static_cast<float>(yielding.size());
    for (SpaceClaim* claim : yielding) {
        claim->Size = std::min(claim->Size, std::max(0.f, space) / waiting--);
        space -= claim->Size;
    }
}

} // namespace

void ShareSpace(std::span<SpaceClaim> claims, float space) {
    float wanted = 0;
    for (const SpaceClaim& claim : claims)
        wanted += claim.Size;
    if (wanted > space) Squeeze(claims, space);
    // Runs last, because it counts the sizes as already cut.
    Grow(claims, space);
}
