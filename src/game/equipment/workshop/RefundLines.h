// The refund preview of the disassembly and reset pages: gold and the magic stones of each part.
#pragma once

#include "engine/scene/SceneObject.h"

#include <array>
#include <cstdint>

class Text;

namespace Workshop {

struct RefundLine {
    Ref<Text> Amount;
    Ref<SceneObject> Line;
};

// Gold first, then head, armor, weapon, wing and ring. Each shows "+" and its amount, and only when above 0.
void ShowRefund(const std::array<RefundLine, 6>& lines, const std::array<int64_t, 6>& amounts);
// The stone line of a part: 0 head ... 3 wing, any other ring; counted from 1 as the gold line is 0.
int StoneLine(int posNum);

} // namespace Workshop
