/*
 * Starts the program: reads the options, then prints the help or the version, or plays. Play hands
 * the user's language and date form to the application before it makes the window and the game,
 * then repeats one cycle of waiting, events, game frame, drawing and presenting until something
 * quits. Exceptions from any of this end in main, which reports them and returns a failure code.
 */
#include "app/Game.h"
#include "app/GameOptions.h"
#include "base/math/Random.h"
#include "base/text/Strings.h"
#include "engine/audio/Speakers.h"
#include "engine/frame/FrameLoop.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "game/startup/SceneTitle2.h"

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <langinfo.h>

namespace {

// "ko" for "ko_KR.UTF-8".
std::string UserLanguage() {
    // The order is that of POSIX: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // variable counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !locale[0]) continue;
        std::string code = SplitAny(locale, "_.@").front();
        // "zh_TW.UTF-8" gives "zh_tw", while "zh_CN.UTF-8" matches none of these and gives plain
        // "zh".
        for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO"})
            if (Contains(locale, traditional)) return "zh_tw";
        return code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

// The short form of a day in the user's region, in the C library's form, or nothing.
std::string UserShortDate() {
    const locale_t region = newlocale(LC_TIME_MASK, "", locale_t(nullptr));
    if (!region) return {};
    // Copied into a string before the locale is freed, as the C library's text may go with it. The
    // program's global locale stays untouched.
    std::string format = nl_langinfo_l(D_FMT, region);
    freelocale(region);
    return format;
}

// A minimised window pauses the application, as the home button does on a phone.
void PauseWhileMinimized(Window& window, FramePacer& pacer) {
    if (!window.IsMinimized()) return;
    FrameLoop::NotifyPause(true);
    // Events must still be pumped here, or the window's return would go unnoticed. Quitting ends
    // the wait too, and the pacer keeps the loop from spinning.
    while (window.IsMinimized() && !Application::IsQuitting()) {
        pacer.WaitForNextFrame();
        window.PumpEvents();
    }
    FrameLoop::NotifyPause(false);
}

bool ShowsTouchPrompt() {
    const Ref<SceneTitle2> title = Scenes::FindComponent<SceneTitle2>();
    return title && title->ObjTouch->IsActive();
}

void Play(const GameOptions& options) {
    Application::SetSystemLanguage(UserLanguage());
    if (const std::string format = UserShortDate(); !format.empty())
        Application::SetShortDatePattern(Application::DatePatternOfCFormat(format));
    Random::Generator() = RandomGenerator::Fresh();
    Window window({"Lumentale", options.Width, options.Height, options.Fullscreen});
    Speakers::Open();
    Game game(options, Game::ServerMode::Threaded);
    Renderer renderer;
    FramePacer pacer;
    while (!Application::IsQuitting()) {
        float seconds = pacer.WaitForNextFrame();
        window.PumpEvents();
        game.RunFrame(seconds);
        renderer.Draw(window);
        window.Present();
        // Asked only after Present, so the frame with the prompt has been handed to the window by
        // the time the line is printed. std::endl flushes it at once for whoever is timing.
        if (options.QuitAtTouchPrompt && ShowsTouchPrompt()) {
            std::cout << "touch prompt" << std::endl;
            break;
        }
        PauseWhileMinimized(window, pacer);
    }
    Speakers::Close();
}

} // namespace

int main(int count, char** arguments) try {
    GameOptions options = GameOptions::Parse({count, arguments});
    if (options.ShowHelp)
        std::cout << GameOptions::Usage;
    else if (options.ShowVersion)
        std::cout << "Lumentale " << Application::Version() << '\n';
    else
        Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "lumentale: " << error.what() << '\n';
    return EXIT_FAILURE;
}
