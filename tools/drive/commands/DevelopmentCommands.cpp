// The first line "development" plays the script as a development build (main.cpp takes it); anywhere else it is a
// mistake.

#include "base/text/Format.h"
#include "drive/Command.h"

namespace {

void Development(Driver&, const ScriptLine&) {
    Fail("development can only be the first line of a script");
}

} // namespace

DRIVER_COMMAND("development", "", 0, 0, Development);
