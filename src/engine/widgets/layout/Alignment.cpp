/*
 * Reads alignments and paddings from text, throwing on an unknown word or a wrong count of
 * numbers.
 */
#include "engine/widgets/layout/Alignment.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"

#include <stdexcept>

void ParseField(Alignment& alignment, std::string_view text) {
    // Starting from the centre leaves an unnamed axis there: "left" gives 0 across and 0.5 down.
    alignment = {};
    for (const std::string& word : SplitAny(text, " -")) {
        if (word == "left" || word == "right")
            alignment.Across = word == "right";
        else if (word == "top" || word == "bottom")
            alignment.Down = word == "bottom";
        else if (word == "spread")
            alignment.Spread = true;
        else if (word != "center")
            throw std::runtime_error("\"" + word + "\" is not an alignment");
    }
}

void ParseField(Insets& insets, std::string_view text) {
    std::vector<float> sides;
    for (const std::string& word : SplitNonEmpty(text, ' '))
        sides.push_back(ParseFloat(word));
    const size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) throw std::runtime_error("a padding takes one, two or four numbers");
    // The remainder repeats short lists: "8 4" reads indices 0, 1, 0, 1, so left and right are 8,
    // top and bottom 4.
    insets = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}
