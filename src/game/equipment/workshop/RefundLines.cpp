/*
 * Fills the refund rows by index, so lines and amounts must share one order; null widgets are
 * passed over.
 */
#include "game/equipment/workshop/RefundLines.h"

#include "base/text/Format.h"
#include "engine/widgets/Widgets.h"

namespace Workshop {

void ShowRefund(const std::array<RefundLine, 6>& lines, const std::array<int64_t, 6>& amounts) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].Amount) lines[i].Amount->SetText("+" + ToText(amounts[i], "N0"));
        if (lines[i].Line) lines[i].Line->SetActive(amounts[i] > 0);
    }
}

int StoneLine(int posNum) {
    return posNum >= 0 && posNum <= 3 ? posNum + 1 : 5;
}

} // namespace Workshop
