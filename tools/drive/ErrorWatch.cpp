/*
 * Stands in as the log's sink while it lives and puts the former one back at its end. Each error
 * either uses up an expected text or is kept as unexpected, under a mutex that guards both lists.
 * Write itself does not throw for an unexpected error; the failure surfaces at the next
 * ThrowIfUnexpected.
 */
#include "drive/ErrorWatch.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"

#include <algorithm>

ErrorWatch::ErrorWatch() : previousSink(Log::SetSink(this)) {}

ErrorWatch::~ErrorWatch() {
    Log::SetSink(previousSink);
}

void ErrorWatch::Expect(std::string text) {
    std::scoped_lock lock(mutex);
    expected.push_back(std::move(text));
}

void ErrorWatch::ThrowIfUnexpected() {
    std::scoped_lock lock(mutex);
    if (!unexpected.empty()) Fail("an error was logged: {0}", unexpected.front());
}

void ErrorWatch::ThrowIfStillExpecting() {
    std::scoped_lock lock(mutex);
    if (!expected.empty()) Fail("the expected error \"{0}\" never came", expected.front());
}

void ErrorWatch::Write(Log::Level level, std::string_view message) {
    Log::WriteToConsole(level, message);
    if (level != Log::Level::Error) return;
    std::scoped_lock lock(mutex);
    // The earliest expectation that fits is used up, so a text expected twice needs two errors.
    auto match = std::ranges::find_if(expected, [&](const std::string& text) { return Contains(message, text); });
    if (match != expected.end())
        expected.erase(match);
    else
        unexpected.emplace_back(message);
}
