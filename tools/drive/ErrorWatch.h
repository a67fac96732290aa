#pragma once

#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

// Passes the log on to the console and keeps account of its errors for as long as it lives.
class ErrorWatch : private Log::Sink {
public:
    ErrorWatch();
    ~ErrorWatch() override;

    // Allows and requires one later error that contains the text.
    void Expect(std::string text);
    void ThrowIfUnexpected();
    void ThrowIfStillExpecting();

private:
    void Write(Log::Level level, std::string_view message) override;

    std::mutex mutex;
    std::vector<std::string> expected, unexpected;
    Log::Sink* previousSink;
};
