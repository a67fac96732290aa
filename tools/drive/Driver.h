#pragma once

#include "app/GameOptions.h"
#include "drive/ErrorWatch.h"

#include <functional>
#include <memory>

class Game;
class Renderer;
class Window;
struct Bitmap;

struct DriverOptions {
    GameOptions Game;
    int64_t Seed = 1;
    // Wednesday 4 March 2026 at 03:00 UTC, which is noon where the days reset.
    int64_t StartInstant = 1'772'593'200'000;
    std::string Language = "en";
};

// Runs the real game on a virtual clock, as fast as it can, for a script's commands. Whatever fails throws, and so
// does any frame that logs an unexpected error.
class Driver {
public:
    static constexpr float DefaultPatience = 60;

    explicit Driver(const DriverOptions& options);
    ~Driver();

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // Runs frames until the condition holds. Returns false when it has not within that many seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = DefaultPatience);

    // Draws the current frame. Nothing else does.
    Bitmap Screenshot();
    // Tells the game that it quits: it makes its last writes, and stays until Finish.
    void Quit();
    // Quits the game, takes it down and checks that the errors were exactly those expected.
    void Finish();

    // The script's seed, for whatever a command draws at random.
    const int64_t Seed;
    ErrorWatch Errors;
    // Unless this is set, a game that quits by itself fails the script.
    bool ExpectsQuit = false;

private:
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<Game> game;
};
