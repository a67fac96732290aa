// How long a returning player waits for the title's touch prompt, from the moment the program is launched: loading the
// program and its content, opening the window, signing in and the login, with the game paced and drawn as when played.
#include "app/Game.h"
#include "app/GameOptions.h"
#include "base/StaticReset.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "bench/Figure.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/startup/SceneTitle2.h"
#include "services/local/LocalServices.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double PatienceSeconds = 60;
constexpr int Launches = 3;
constexpr std::string_view Reached = "touch prompt";

bool ShowsTouchPrompt() {
    const Ref<SceneTitle2> title = Scenes::FindComponent<SceneTitle2>();
    return title && title->ObjTouch->IsActive();
}

// Signs a player up and plays the first start, so that the next one only signs in and logs in.
void KeepUser(const GameOptions& options) {
    Game game(options, Game::ServerMode::Stepped);
    LocalServices::Current().Backend.Auth().CreateUser("player@example.com", "feathers", {});
    for (int frame = 0; !ShowsTouchPrompt(); ++frame) {
        if (frame > PatienceSeconds * 60) Fail("the first start never finished");
        game.RunFrame(1.f / 60);
    }
}

std::filesystem::path Program() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "lumentale";
}

// The environment, with a window that draws into memory where there is no display.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        variables.emplace_back("SDL_VIDEODRIVER=offscreen");
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Launches the program on the data folder and times it until it says that the touch prompt shows.
double SecondsToTouchPrompt(const std::string& dataFolder) {
    const std::string log = dataFolder + "/bench-child.log";
    std::vector<std::string> arguments{Program().string(), "--data-dir", dataFolder, "--quit-at-touch-prompt"};
    std::vector<std::string> variables = ChildEnvironment();
    int output[2];
    if (pipe(output) != 0) Fail("cannot make a pipe");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    const double start = Clock::MonotonicSeconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, arguments[0].c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        Fail("cannot start {0}", arguments[0]);
    }

    std::string said;
    double reached = 0;
    char buffer[256];
    for (ssize_t count; reached == 0 && (count = read(output[0], buffer, sizeof buffer)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        said.append(buffer, static_cast<size_t>(count));
        if (said.find(Reached) != std::string::npos) reached = Clock::MonotonicSeconds();
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (reached == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("{0} did not reach the touch prompt:\n{1}", arguments[0], Files::TryRead(log).value_or(""));
    return reached - start;
}

double MeasureColdStart() {
    const GameOptions options{.DataFolder = Files::MakeTemporaryFolder()};
    KeepUser(options);
    Templates::Clear();
    StaticReset::RunAll();
    std::vector<double> launches;
    for (int launch = 0; launch < Launches; ++launch)
        launches.push_back(SecondsToTouchPrompt(options.DataFolder));
    Files::Remove(options.DataFolder);
    std::sort(launches.begin(), launches.end());
    return launches[Launches / 2] * 1000;
}

} // namespace

FIGURE(cold_start_ms, MeasureColdStart, 2000)
