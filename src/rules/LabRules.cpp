/*
 * Turns stored levels, player levels and grades into yields and prices by plain formulas, with no
 * state kept. Stored levels and brackets are clamped before use, so one out of range gets the
 * nearest valid rate; the passive skills' grades are taken as given.
 */
#include "rules/LabRules.h"

#include <algorithm>
#include <cstring>

namespace LabRules {
namespace {

int Level(int storedLevel) {
    return std::clamp(storedLevel, 0, MaxSmeltryLevel - 1);
}

int Bracket(int bracket) {
    return std::clamp(bracket, 0, 9);
}

} // namespace

int GoldUnit(int storedLevel) {
    return 7 + Level(storedLevel);
}

int ExpUnit(int storedLevel) {
    return 1 + Level(storedLevel);
}

int StoneUnit(int storedLevel) {
    return 1 + Level(storedLevel);
}

int SstoneUnit(int storedLevel) {
    return 1 + Level(storedLevel);
}

int UnitOf(const char* type, int storedLevel) {
    if (std::strcmp(type, "gold") == 0) return GoldUnit(storedLevel);
    if (std::strcmp(type, "exp") == 0) return ExpUnit(storedLevel);
    if (std::strcmp(type, "stone") == 0) return StoneUnit(storedLevel);
    if (std::strcmp(type, "sstone") == 0) return SstoneUnit(storedLevel);
    return 0;
}

int ChanceBracket(int playerLevel) {
    // Searched from the top so that the highest bracket reached wins. The comparison is strict:
    // level 10 is still in bracket 0, level 11 is the first of bracket 1, and 91 upward is bracket
    // 9.
    for (int bracket = 9; bracket >= 1; --bracket)
        if (playerLevel > bracket * 10) return bracket;
    return 0;
}

int GoldChance(int bracket) {
    return 2520 + 360 * Bracket(bracket);
}

int ExpChance(int bracket) {
    return 6 * (Bracket(bracket) + 1);
}

int StoneChance(int bracket) {
    return 5 + Bracket(bracket);
}

int64_t PassiveGold(int grade, bool isMain) {
    return int64_t{grade} * grade * (isMain ? 40'000 : 20'000);
}

int PassiveElixir(int grade, bool isMain) {
    return grade * grade * (isMain ? 2 : 1);
}

} // namespace LabRules
