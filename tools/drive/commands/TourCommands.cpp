// Commands of the screen tour: pictures named for the language and the screen, and the check of their layout.

#include "base/Format.h"
#include "base/Strings.h"
#include "drive/Command.h"
#include "drive/LayoutCheck.h"
#include "engine/platform/Screen.h"
#include "engine/render/Bitmap.h"
#include "game/framework/text/OrvikTrans.h"

#include <iostream>

namespace {

void PrintLayout(Driver&, const ScriptLine&) {
    const std::vector<std::string> faults = LayoutCheck::Faults();
    std::cout << (faults.empty() ? "the layout holds" : Join("\n", faults)) << std::endl;
}

// The picture first, so that a failure can be looked at.
void Look(Driver& driver, const ScriptLine& line) {
    const std::string file = Format("{0}_{1}_{2}x{3}.png", line.Text(0), OrvikTrans::Language, Screen::Width(),
                                    Screen::Height());
    driver.Screenshot().SavePng(file);
    if (const std::vector<std::string> faults = LayoutCheck::Faults(); !faults.empty())
        Fail("the layout of {0} fails:\n  {1}", file, Join("\n  ", faults));
}

} // namespace

DRIVER_COMMAND("layout", "", 0, 0, PrintLayout);
DRIVER_COMMAND("look", "NAME", 1, 1, Look);
