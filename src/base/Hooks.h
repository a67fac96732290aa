// What a layer asks of those above it: the engine of the game, the framework and the game's core of the screens. The
// class below declares a hook, a function pointer that stays empty until a file above fills it in at start-up, beside
// what answers it:
//
//     FILL_HOOK(Tables::ShowBrokenTable, ShowBrokenTablePopup)
//
// The caller asks whether it is filled in, naming that file and what happens while it is empty:
//
//     if (HOOK_IS_FILLED(Tables::ShowBrokenTable, "JPopupMgr.cpp", "no popup tells of it")) ...
//
// and an empty hook says so in the log, once a run: "no popup tells of it: Tables::ShowBrokenTable is empty, which
// JPopupMgr.cpp fills in". Tests leave the hooks as the game fills them.
#pragma once

#include "base/Macros.h"

#include <string_view>

#define FILL_HOOK(hook, function) static const bool UNIQUE_NAME(filledHook) = ((hook) = (function), true);

#define HOOK_IS_FILLED(hook, filler, instead) Hooks::IsFilled((hook), #hook, (filler), (instead))

namespace Hooks {

// Logs, the first time of a run for each hook, that it is empty, what happens instead and which file fills it in.
void TellEmpty(std::string_view hook, std::string_view filler, std::string_view instead);

template <class Function>
bool IsFilled(Function* hook, std::string_view name, std::string_view filler, std::string_view instead) {
    if (hook) return true;
    TellEmpty(name, filler, instead);
    return false;
}

} // namespace Hooks
