#pragma once

#include <string_view>

// The program's log. Lines go to the standard error stream until a sink takes them. Safe from any thread.
// An error is something that should never happen: tests and the driver fail on one that they did not expect.
namespace Log {

enum class Level { Info, Warning, Error };

class Sink {
public:
    virtual ~Sink() = default;
    virtual void Write(Level level, std::string_view message) = 0;
};

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}
// For a catch block: logs the exception being handled as an error, with where it was caught.
void CaughtException(std::string_view where);

// Returns the sink that was set before. Null goes back to the standard error stream.
Sink* SetSink(Sink* sink);
void WriteToConsole(Level level, std::string_view message);

} // namespace Log
