/*
 * Collects what is logged while a test runs and judges it when the fixture goes. The constructor
 * installs the fixture as the log sink, and Write keeps each line, with errors in a second list.
 * The destructor ends the scene before it restores the old sink and compares errors with
 * expectations, so errors logged during teardown count too.
 */
#include "engine/EngineTest.h"

#include "base/StaticReset.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <cmath>

namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

EngineTest::EngineTest() : previousSink(Log::SetSink(this)) {}

EngineTest::~EngineTest() {
    FrameLoop::Reset();
    StaticReset::RunAll();
    Log::SetSink(previousSink);

    for (const std::string& expected : expectedErrors) {
        // Each expectation uses up one error, so a text expected twice needs two errors that
        // contain it.
        const auto match = std::find_if(errors.begin(), errors.end(), Containing(expected));
        if (match == errors.end())
            ADD_FAILURE() << "no error was logged with: " << expected;
        else
            errors.erase(match);
    }
    constexpr size_t MostReported = 10;
    errors.resize(std::min(errors.size(), MostReported));
    for (const std::string& error : errors)
        ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        FrameLoop::RunFrame(1.f / Time::FramesPerSecond);
}

void EngineTest::RunSeconds(float seconds) {
    // Rounds to the nearest whole frame: at 60 a second, 0.19 s runs 11 frames.
    RunFrames(std::lround(seconds * Time::FramesPerSecond));
}

Ref<SceneObject> EngineTest::Spawn(std::string_view xml, const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Parse(xml), parent);
}

bool EngineTest::Logged(std::string_view text) const {
    return std::any_of(lines.begin(), lines.end(), Containing(text));
}

int EngineTest::TimesLogged(std::string_view text) const {
    return int(std::count_if(lines.begin(), lines.end(), Containing(text)));
}

void EngineTest::Write(Log::Level level, std::string_view message) {
    lines.emplace_back(message);
    if (level == Log::Level::Error) errors.emplace_back(message);
}
