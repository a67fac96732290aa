// Measures the registered figures and prints one "name value" line each. An argument keeps those that contain it.
#include "base/Log.h"
#include "base/StaticReset.h"
#include "bench/Figure.h"
#include "engine/frame/FrameLoop.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

std::map<std::string, double (*)()>& Figures() {
    static std::map<std::string, double (*)()> figures;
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

Figure::Figure(const char* name, double (*measure)()) {
    Figures()[name] = measure;
}

int main(int argc, char** argv) {
    ErrorWatch errors;
    Log::SetSink(&errors);
    std::map<std::string, double> results;
    for (const auto& [name, measure] : Figures()) {
        if (argc > 1 && name.find(argv[1]) == std::string::npos) continue;
        try {
            results[name] = measure();
        } catch (...) {
            Log::CaughtException(name);
        }
        FrameLoop::Reset();
        StaticReset::RunAll();
    }
    Log::SetSink(nullptr);
    for (const auto& [name, value] : results)
        std::printf("%s %.4g\n", name.c_str(), value);
    return errors.SawError ? 1 : 0;
}
