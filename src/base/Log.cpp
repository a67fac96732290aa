/*
 * Sends each line to the current sink, or to the console when none is set, under one lock.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace Log {
namespace {

// Recursive, so that a sink may itself log from within Write without locking itself out.
std::recursive_mutex lock;
Sink* currentSink = nullptr;

} // namespace

void Write(Level level, std::string_view message) {
    const std::lock_guard guard(lock);
    if (currentSink)
        currentSink->Write(level, message);
    else
        WriteToConsole(level, message);
}

void CaughtException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type; outside a catch block this would
        // terminate the program.
        throw;
    } catch (const std::exception& exception) {
        Error(std::string(where) + ": " + exception.what());
    } catch (...) {
        Error(std::string(where) + ": unknown exception");
    }
}

Sink* SetSink(Sink* sink) {
    const std::lock_guard guard(lock);
    return std::exchange(currentSink, sink);
}

void WriteToConsole(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, std::string(message).c_str());
}

} // namespace Log
