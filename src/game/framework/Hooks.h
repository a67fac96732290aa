// What the framework asks of the game above it. A framework class declares a hook, a function pointer that stays
// empty until a file of the game fills it in at start-up, beside what answers it:
//
//     FILL_HOOK(Tables::ShowBrokenTable, ShowBrokenTablePopup)
//
// Each hook says what happens while it is empty. Tests leave the hooks as the game fills them.
#pragma once

#include "base/Macros.h"

#define FILL_HOOK(hook, function) static const bool UNIQUE_NAME(filledHook) = ((hook) = (function), true);
