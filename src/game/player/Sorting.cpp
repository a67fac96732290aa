/*
 * Compares texts by the rank of their characters, then by length, then by case.
 */
#include "game/player/Sorting.h"

#include <cctype>

namespace {

// Other bytes end at 255, so adding 256 puts '0' (304) and 'a' (353) above them.
int Rank(unsigned char character) {
    return std::isalnum(character) ? 256 + std::tolower(character) : character;
}

} // namespace

bool CollatesBefore(std::string_view a, std::string_view b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (Rank(a[i]) != Rank(b[i])) return Rank(a[i]) < Rank(b[i]);
    // Lower case has the higher codes, so a > b puts "a" before "A".
    return a.size() != b.size() ? a.size() < b.size() : a > b;
}
