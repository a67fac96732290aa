#include "engine/platform/Application.h"

#include "base/BuildInfo.h"
#include "base/Log.h"
#include "base/StaticReset.h"

#include <SDL.h>

namespace {

struct State {
    std::string PersistentDataPath;
    std::string Language = "en";
    std::string Clipboard;
    std::vector<std::string> OpenedUrls;
    int TargetFrameRate = 60;
    bool Development = false, Quitting = false, DesktopAttached = false;
};

State state;
STATIC_RESET(state = {})

} // namespace

std::string Application::Version() {
    return BuildInfo::Version;
}

std::string Application::Identifier() {
    return "org.lumentale.game";
}

const std::string& Application::PersistentDataPath() {
    return state.PersistentDataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    state.PersistentDataPath = std::move(path);
}

bool Application::IsDevelopment() {
    return state.Development;
}

void Application::SetDevelopment(bool development) {
    state.Development = development;
}

std::string Application::SystemLanguage() {
    return state.Language;
}

void Application::SetSystemLanguage(std::string code) {
    state.Language = std::move(code);
}

int Application::TargetFrameRate() {
    return state.TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    if (framesPerSecond > 0) state.TargetFrameRate = framesPerSecond;
}

void Application::Quit() {
    state.Quitting = true;
}

bool Application::IsQuitting() {
    return state.Quitting;
}

std::string Application::Clipboard() {
    if (!state.DesktopAttached) return state.Clipboard;
    char* pasted = SDL_GetClipboardText();
    std::string text = pasted ? pasted : "";
    SDL_free(pasted);
    return text;
}

void Application::SetClipboard(const std::string& text) {
    state.Clipboard = text;
    if (state.DesktopAttached && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Cannot copy: ") + SDL_GetError());
}

bool Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not a web or mail address: \"" + url + '"');
        return false;
    }
    state.OpenedUrls.push_back(url);
    if (state.DesktopAttached && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() {
    return state.OpenedUrls;
}

void Application::SetDesktopAttached(bool attached) {
    state.DesktopAttached = attached;
}
