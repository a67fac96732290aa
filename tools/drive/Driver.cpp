/*
 * Steps the game frame by frame on a fixed clock that it advances itself. The constructor sets the
 * clock, randomness, language and screen size before it creates the game. RunSeconds and RunUntil
 * both go through RunFrames, which checks for logged errors after each frame.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "engine/frame/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <cstdlib>

namespace {

constexpr double FrameSeconds = 1.0 / Time::FramesPerSecond;

int FramesIn(float seconds) {
    return RoundToInt(seconds * Time::FramesPerSecond);
}

} // namespace

Driver::Driver(const DriverOptions& options) : Seed(options.Seed) {
    // This must be set before SDL opens its audio. The dummy driver needs no sound device, and the
    // last argument overwrites a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    Clock::Fix(options.StartInstant);
    Random::FixEntropy(options.Seed);
    Application::SetSystemLanguage(options.Language);
    Screen::SetSize(options.Game.Width, options.Game.Height);
    game = std::make_unique<Game>(options.Game, Game::ServerMode::Stepped);
}

Driver::~Driver() = default;

void Driver::RunFrames(int count) {
    // Once the application is quitting, the remaining frames are skipped without an error, so
    // fewer than count may run.
    for (int i = 0; i < count && !Application::IsQuitting(); ++i) {
        Clock::Advance(FrameSeconds);
        game->RunFrame(static_cast<float>(FrameSeconds));
        Errors.ThrowIfUnexpected();
    }
}

void Driver::RunSeconds(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. One that already
    // holds costs no frame, and zero seconds means a single test.
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0 || Application::IsQuitting()) return false;
        RunFrames();
    }
    return true;
}

Bitmap Driver::Screenshot() {
    if (!window) {
        window = std::make_unique<Window>(
            Window::Options{.Width = Screen::Width(), .Height = Screen::Height(), .Offscreen = true});
        renderer = std::make_unique<Renderer>();
    }
    renderer->Draw(*window);
    return window->Capture();
}

void Driver::Quit() {
    if (Application::IsQuitting() && !ExpectsQuit) Fail("the game quit");
    game->Quit();
    Errors.ThrowIfUnexpected();
}

void Driver::Finish() {
    Quit();
    game.reset();
    // Destroying the game can log errors too, so they are checked once more, and only after that
    // is an expected error known to be absent.
    Errors.ThrowIfUnexpected();
    Errors.ThrowIfStillExpecting();
}
