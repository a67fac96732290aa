// Commands of the screen tour: pictures named for the language and the screen, and the check of their layout.

#include "base/text/Format.h"
#include "drive/Command.h"
#include "drive/LayoutCheck.h"

#include <iostream>

namespace {

void PrintLayout(Driver&, const ScriptLine&) {
    const std::vector<std::string> faults = LayoutCheck::Faults();
    std::cout << (faults.empty() ? "the layout holds" : Join("\n", faults)) << std::endl;
}

void PrintMoves(Driver& driver, const ScriptLine&) {
    const std::vector<std::string> moves = LayoutCheck::Moves(driver, 1);
    std::cout << (moves.empty() ? "nothing moves" : Join("\n", moves)) << std::endl;
}

void Look(Driver& driver, const ScriptLine& line) {
    Tour::Look(driver, line.Text(0));
}

} // namespace

DRIVER_COMMAND("layout", "", 0, 0, PrintLayout);
DRIVER_COMMAND("look", "NAME", 1, 1, Look);
DRIVER_COMMAND("moves", "", 0, 0, PrintMoves);
