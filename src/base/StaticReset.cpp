#include "base/StaticReset.h"

#include <vector>

namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

StaticReset::StaticReset(void (*reset)()) {
    Resets().push_back(reset);
}

void StaticReset::RunAll() {
    // By index: a reset may be the first to touch a static that registers another.
    for (std::size_t i = 0; i < Resets().size(); ++i)
        Resets()[i]();
}
