#pragma once

#include "base/Log.h"
#include "engine/scene/Component.h"

#include <gtest/gtest.h>

// The fixture for anything that needs scene objects. Each test gets an empty scene and fresh statics, and fails on any
// logged error that it did not expect.
class EngineTest : public testing::Test, private Log::Sink {
protected:
    EngineTest();
    ~EngineTest() override;

    static void RunFrames(int count = 1);
    // Real seconds, at 60 frames a second.
    static void RunSeconds(float seconds);
    // Instantiates a template written in the test.
    static Ref<SceneObject> Spawn(std::string_view xml, const Ref<SceneObject>& parent = {});

    // Allows and requires one logged error that contains the text, before or after this call.
    void ExpectError(std::string text) { expectedErrors.push_back(std::move(text)); }
    // Whether a line of any level contains the text.
    bool Logged(std::string_view text) const;
    // How many lines contain it.
    int TimesLogged(std::string_view text) const;

private:
    void Write(Log::Level level, std::string_view message) override;

    Log::Sink* previousSink;
    std::vector<std::string> lines, errors, expectedErrors;
};
