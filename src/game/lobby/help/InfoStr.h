// The texts of the help pages.
#pragma once

#include "game/lobby/help/InfoIndex.h"

namespace Common::InfoStr {

inline constexpr int LineGroup = 3;

struct Group {
    std::string Heading, Body;
};

// Translated. Some topics have no page.
std::vector<Group> PageOf(InfoIndex topic);

} // namespace Common::InfoStr
