// The fixture for tests of the game. Each test starts in an empty scene with the real tables, English texts, an empty
// data folder, a fixed seed, and a clock that moves only with the frames. The local services answer from memory, and
// the framework's managers exist: ciphers, preloader, back key, running indexes and delayed actions.
#pragma once

#include "base/time/DateTime.h"
#include "engine/EngineTest.h"
#include "engine/input/Key.h"

class FixedPrompter;
class LocalServices;

class GameTest : public EngineTest {
protected:
    // Wednesday 12 June 2024, 12:00 in Korea, which is also the device's time zone.
    static constexpr int64_t StartMs = 1'718'161'200'000;
    static constexpr TimeSpan Zone{9, 0, 0};
    static constexpr int Seed = 1;

    GameTest();
    ~GameTest() override;

    // A manager on an object of its own: Add<JUser>(). Its creation hook has run; its start hook waits for a frame.
    template <class T>
    static Ref<T> Add() {
        return SceneObject::Create("manager")->AddComponent<T>();
    }
    // Presses and releases a key, which takes one frame.
    static void Tap(Key key);

    // Makes a file of content for this test alone, hiding any shipped one: AddAsset("scenes/Lobby.xml", "<scene/>").
    void AddAsset(std::string_view path, std::string_view bytes);
    // Replaces a table for this test.
    void SetTable(const std::string& name, std::string_view csv);

    // Removed after the test. The game's persistent data goes into its subfolder "saves".
    const std::string Folder;
    // Answers the store's, the ads' and the consent form's questions: yes, until told otherwise.
    const std::unique_ptr<FixedPrompter> Player;
    std::unique_ptr<LocalServices> Local;
};
