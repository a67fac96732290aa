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
// The lines of a page that names them as the disassembly and reset pages do.
template <class Page>
void ShowRefundOn(const Page& page, const std::array<int64_t, 6>& amounts) {
    ShowRefund({{{page.TextDisassembleGold, page.ObjDisassembleGold},
                 {page.TextDisassembleStone_Head, page.ObjDisassembleStone_Head},
                 {page.TextDisassembleStone_Armor, page.ObjDisassembleStone_Armor},
                 {page.TextDisassembleStone_Weapon, page.ObjDisassembleStone_Weapon},
                 {page.TextDisassembleStone_Wing, page.ObjDisassembleStone_Wing},
                 {page.TextDisassembleStone_Ring, page.ObjDisassembleStone_Ring}}},
               amounts);
}
// The stone line of a part: 0 head ... 3 wing, any other ring; counted from 1 as the gold line is 0.
int StoneLine(int posNum);

} // namespace Workshop
