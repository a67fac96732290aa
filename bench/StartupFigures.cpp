// How long a returning player waits for the title's touch prompt. The game runs as it does when played: paced, drawn,
// and with the server on its own thread.
#include "app/Game.h"
#include "app/GameOptions.h"
#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/StaticReset.h"
#include "bench/Figure.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/startup/SceneTitle2.h"
#include "services/local/LocalServices.h"

namespace {

constexpr double PatienceSeconds = 60;

bool ShowsTouchPrompt() {
    const Ref<SceneTitle2> title = Scenes::FindComponent<SceneTitle2>();
    return title && title->ObjTouch->IsActive();
}

void KeepUser(const GameOptions& options) {
    Game game(options, Game::ServerMode::Stepped);
    LocalServices::Current().Backend.Auth().CreateUser("player@example.com", "feathers", {});
    for (int frame = 0; !ShowsTouchPrompt(); ++frame) {
        if (frame > PatienceSeconds * 60) Fail("the first start never finished");
        game.RunFrame(1.f / 60);
    }
}

double SecondsToTouchPrompt(const GameOptions& options) {
    const double start = Clock::MonotonicSeconds();
    Window window({.Offscreen = true});
    Game game(options, Game::ServerMode::Threaded);
    Renderer renderer;
    FramePacer pacer;
    while (!ShowsTouchPrompt()) {
        if (Clock::MonotonicSeconds() - start > PatienceSeconds) Fail("the title never finished");
        game.RunFrame(pacer.WaitForNextFrame());
        renderer.Draw(window);
        window.Present();
    }
    return Clock::MonotonicSeconds() - start;
}

double MeasureColdStart() {
    const GameOptions options{.DataFolder = Files::MakeTemporaryFolder()};
    KeepUser(options);
    Templates::Clear();
    StaticReset::RunAll();
    const double seconds = SecondsToTouchPrompt(options);
    Files::Remove(options.DataFolder);
    return seconds * 1000;
}

} // namespace

FIGURE(cold_start_ms, MeasureColdStart)
