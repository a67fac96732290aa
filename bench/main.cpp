// Measures the registered figures and prints one "name value" line each, and fails where one is beyond its mark. An
// argument keeps those that contain it.
#include "base/Log.h"
#include "base/StaticReset.h"
#include "bench/Figure.h"
#include "engine/frame/FrameLoop.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

struct Registered {
    double (*Measure)();
    double Mark;
};

std::map<std::string, Registered>& Figures() {
    static std::map<std::string, Registered> figures;
    return figures;
}

// A figure taken from a run that went wrong means nothing, so a logged error fails the program.
class ErrorWatch : public Log::Sink {
public:
    bool SawError = false;

    void Write(Log::Level level, std::string_view message) override {
        SawError |= level == Log::Level::Error;
        Log::WriteToConsole(level, message);
    }
};

} // namespace

Figure::Figure(const char* name, double (*measure)(), double mark) {
    Figures()[name] = {measure, mark};
}

int main(int argc, char** argv) {
    ErrorWatch errors;
    Log::SetSink(&errors);
    std::map<std::string, double> results;
    for (const auto& [name, figure] : Figures()) {
        if (argc > 1 && name.find(argv[1]) == std::string::npos) continue;
        try {
            results[name] = figure.Measure();
        } catch (...) {
            Log::CaughtException(name);
        }
        FrameLoop::Reset();
        StaticReset::RunAll();
        // A figure's words go out whole before the next one's game writes its log to the unbuffered error stream.
        std::fflush(stdout);
    }
    Log::SetSink(nullptr);
    for (const auto& [name, value] : results)
        std::printf("%s %.4g\n", name.c_str(), value);
    std::fflush(stdout);
    bool beyondMarks = false;
    for (const auto& [name, value] : results) {
        const double mark = Figures().at(name).Mark;
        if (value <= mark) continue; // not a number is beyond any mark
        std::fprintf(stderr, "%s is beyond its mark of %g.\n", name.c_str(), mark);
        beyondMarks = true;
    }
    return errors.SawError || beyondMarks ? 1 : 0;
}
