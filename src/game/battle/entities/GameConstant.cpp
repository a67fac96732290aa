/*
 * Turns the element cycle into a damage factor by asking in both directions which element beats
 * the other.
 */
#include "game/battle/entities/GameConstant.h"

namespace Entity {

float GameConstant::GetAttributeConstant(std::string_view defAttr, std::string_view attAttr) {
    const auto beats = [](std::string_view winner, std::string_view loser) {
        // Elements outside the cycle map to "none", so without this test "none" against "none"
        // would count as a win and give 1.3.
        return winner != "none" && GetAdvantageAttr(loser) == winner;
    };
    if (beats(attAttr, defAttr)) return 1.3f;
    return beats(defAttr, attAttr) ? 0.7f : 1;
}

std::string GameConstant::GetAdvantageAttr(std::string_view attr) {
    if (attr == "fire") return "wind";
    if (attr == "ice") return "fire";
    if (attr == "wind") return "light";
    if (attr == "light") return "ice";
    return "none";
}

} // namespace Entity
