/*
 * Sets the game up from its options and drives it frame by frame. The constructor settles the data
 * folder, loads the settings, creates the services from them and loads the first scene, in that
 * order, as each step leans on those before it. RunFrame then advances services and engine
 * together, and the destructor quits and resets the frame loop.
 */
#include "app/Game.h"

#include "app/GameOptions.h"
#include "app/ScreenPrompter.h"
#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "engine/frame/FrameLoop.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "services/local/LocalServices.h"

#include <cstdlib>

namespace {

std::string UserDataFolder() {
    // A relative path is passed over, and the home folder is used instead.
    if (const char* shared = std::getenv("XDG_DATA_HOME"); shared && shared[0] == '/')
        return Files::Join(shared, "lumentale");
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) Fail("there is no home folder: say where the data goes with --data-dir");
    return Files::Join(home, ".local/share/lumentale");
}

std::string Subfolder(const std::string& dataFolder, const char* name) {
    std::string path = Files::Join(dataFolder, name);
    Files::MakeFolder(path);
    return path;
}

} // namespace

Game::Game(const GameOptions& options, ServerMode mode) : prompter(std::make_unique<ScreenPrompter>()) {
    std::string folder = options.DataFolder.empty() ? UserDataFolder() : options.DataFolder;
    Settings::LoadDefaults(Files::Join(BuildInfo::ContentFolder, "settings.ini"));
    Settings::LoadOverrides(Files::Join(folder, "settings.ini"));
    Application::SetPersistentDataPath(Subfolder(folder, "saves"));
    // What a kill interrupted is a draft beside its save file, which kept its old contents.
    Files::RemoveDrafts(Application::PersistentDataPath());
    Application::SetDevelopment(options.Development);

    // Read only after both settings files are loaded; an empty value puts the backend inside the
    // data folder.
    std::string backendFolder = Settings::Text("backend.folder");
    if (backendFolder.empty()) backendFolder = Files::Join(folder, "backend");
    LocalOptions local = LocalOptions::FromSettings(backendFolder, Subfolder(folder, "device"));
    local.Threaded = mode == ServerMode::Threaded;
    local.Server.Development = options.Development;
    services = std::make_unique<LocalServices>(local, *prompter);

    Scenes::Load(options.Development && options.Scene == "Logo" ? "Logo_dev" : options.Scene);
}

void Game::Quit() {
    // The destructor calls this too, so the flag keeps an earlier Quit from being notified twice.
    if (hasQuit) return;
    hasQuit = true;
    FrameLoop::NotifyQuit();
}

Game::~Game() {
    Quit();
    // Members are destroyed after this body, so the services still exist while the loop is reset.
    FrameLoop::Reset();
}

void Game::RunFrame(float realSeconds) {
    services->Update(realSeconds);
    FrameLoop::RunFrame(realSeconds);
}
