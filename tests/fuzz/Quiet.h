// What the fuzz targets share: a log that keeps nothing, since every input would otherwise fill the screen, and a test
// fixture standing up for the whole run, for targets that need the game's tables and texts.
#pragma once

#include "base/Log.h"

#include <memory>
#include <string_view>

namespace Fuzz {

inline void SilenceLog() {
    struct Quiet : Log::Sink {
        void Write(Log::Level, std::string_view) override {}
    };
    static Quiet quiet;
    Log::SetSink(&quiet);
}

// Sets the fixture up once, as a test would before its body, and keeps it for the rest of the process.
template <class Fixture>
void StandUp() {
    struct Rig : Fixture {
        void TestBody() override {}
    };
    static std::unique_ptr<Rig> rig = std::make_unique<Rig>();
    SilenceLog();
}

} // namespace Fuzz
