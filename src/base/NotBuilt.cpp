/*
 * Keeps the reported names under a lock, so that calls from several threads log each name once.
 */
#include "base/NotBuilt.h"

#include "base/Log.h"

#include <mutex>
#include <set>
#include <string>

void NotBuilt(std::string_view name) {
    static std::mutex lock;
    static std::set<std::string> reported;
    const std::lock_guard guard(lock);
    if (reported.emplace(name).second) Log::Warning("not built yet: " + std::string(name));
}
