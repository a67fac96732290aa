#pragma once

#include <memory>
#include <string>

class LocalServices;
class Prompter;
struct GameOptions;

// The whole game without its window: the data folder, the settings, the services and the scenes, wired together.
// The program and the driver each make one and run its frames.
//
// The data folder holds settings.ini, the player's local files in saves/ (which the game may wipe), the server's
// storage in backend/ and this copy's session and logs in device/.
class Game {
public:
    // With `Stepped` the server works between frames instead of on a thread of its own, so that a run repeats.
    enum class ServerMode { Threaded, Stepped };

    // Throws on a bad setting or folder, or a missing or faulty first scene.
    Game(const GameOptions& options, ServerMode mode);
    // Tells the scene that the application quits, once: the scene's last writes are done, and it still stands.
    void Quit();
    // Quits, and takes the scene down.
    ~Game();

    void RunFrame(float realSeconds);

private:
    std::unique_ptr<Prompter> prompter;
    std::unique_ptr<LocalServices> services;
    bool hasQuit = false;
};
