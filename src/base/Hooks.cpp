/*
 * Remembers which hooks have been reported, so that an empty one is logged once, until a static
 * reset clears the set.
 */
#include "base/Hooks.h"

#include "base/Log.h"
#include "base/StaticReset.h"
#include "base/text/Format.h"

#include <set>
#include <string>

namespace {

std::set<std::string, std::less<>> told;
STATIC_RESET(told.clear())

} // namespace

void Hooks::TellEmpty(std::string_view hook, std::string_view filler, std::string_view instead) {
    if (!told.emplace(hook).second) return;
    Log::Warning(Format("{0}: {1} is empty, which {2} fills in", instead, hook, filler));
}
