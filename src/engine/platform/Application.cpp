/*
 * Keeps the program's settings in one record private to these functions, which getters and setters
 * read and change without a lock. One flag in it, off at the start, decides whether the clipboard
 * and addresses go on to SDL or stay in the record. An address has to pass the same checks of its
 * form and host on either route, and is recorded once it counts as opened. Turning a C date format
 * into a pattern and judging a host use none of this state.
 */
#include "engine/platform/Application.h"

#include "base/BuildInfo.h"
#include "base/Log.h"
#include "base/StaticReset.h"
#include "base/text/Strings.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace {

struct State {
    std::string PersistentDataPath;
    std::string Language = "en";
    std::string ShortDate = "M/d/yyyy";
    std::string Clipboard;
    std::vector<std::string> OpenedUrls;
    int TargetFrameRate = 60;
    bool Development = false, Quitting = false, DesktopAttached = false;
};

State state;
// Assigning an empty record brings back the defaults above, so a new field needs its initial value
// there.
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

const std::string& Application::ShortDatePattern() {
    return state.ShortDate;
}

void Application::SetShortDatePattern(std::string pattern) {
    // An empty pattern leaves the former one in place.
    if (!pattern.empty()) state.ShortDate = std::move(pattern);
}

// Gathers plain text until a field comes, then writes the text quoted and the field's pattern
// after it: "%d.%m.%Y" becomes dd'.'MM'.'yyyy, and "%-d/%-m" becomes d'/'M.
std::string Application::DatePatternOfCFormat(std::string_view format) {
    static const std::pair<char, const char*> fields[] = {
        {'d', "dd"},  {'e', "d"},    {'m', "MM"},  {'Y', "yyyy"}, {'y', "yy"},       {'b', "MMM"},
        {'h', "MMM"}, {'B', "MMMM"}, {'a', "ddd"}, {'A', "dddd"}, {'D', "MM/dd/yy"}, {'F', "yyyy-MM-dd"}};
    std::string pattern, literal;
    // Everything else is written as it stands, between quotes that it does not hold itself.
    const auto flush = [&] {
        // Without this, two fields side by side would get an empty pair of quotes between them.
        if (literal.empty()) return;
        const char quote = literal.find('\'') == std::string::npos ? '\'' : '"';
        pattern += quote + literal + quote;
        literal.clear();
    };
    for (size_t i = 0; i < format.size(); ++i) {
        // A "%" that ends the format has no letter after it and stands for itself.
        if (format[i] != '%' || i + 1 == format.size()) {
            literal += format[i];
            continue;
        }
        // Of the C form's flags only "-", which drops the leading zero, changes what is shown.
        size_t letter = i + 1;
        bool isUnpadded = false;
        // Stops at the last character at the latest, so that format[letter] below is within the
        // format even if it ends in a flag.
        while (letter + 1 < format.size() && std::string_view("-_0^#EO").find(format[letter]) != std::string_view::npos)
            isUnpadded |= format[letter++] == '-';
        i = letter;
        const auto field = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const auto& entry) { return entry.first == format[letter]; });
        if (field == std::end(fields)) {
            // An unknown letter loses its "%" and joins the plain text, which also turns "%%" into
            // "%".
            literal += format[letter] == 'n' ? '\n' : format[letter] == 't' ? '\t' : format[letter];
            continue;
        }
        flush();
        const std::string_view written = field->second;
        pattern += isUnpadded && (written == "dd" || written == "MM") ? written.substr(1) : written;
    }
    flush();
    return pattern;
}

int Application::TargetFrameRate() {
    return state.TargetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    // Refusing zero and less keeps the rate fit to divide by, as the frame pacer does.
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
    // SDL owns the text it returns, so it is copied before being freed; null reads as empty.
    std::string text = pasted ? pasted : "";
    SDL_free(pasted);
    return text;
}

void Application::SetClipboard(const std::string& text) {
    // Kept even when the desktop gets the text too, so that it can still be read here once the
    // desktop is detached.
    state.Clipboard = text;
    if (state.DesktopAttached && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("Cannot copy: ") + SDL_GetError());
}

bool Application::IsPlaceholderAddress(std::string_view url) {
    // The host: what follows the scheme up to the path, or what follows the "@" of a mail address.
    const size_t scheme = url.find(':');
    if (scheme == std::string_view::npos) return false;
    std::string_view host = url.substr(scheme + 1);
    if (host.starts_with("//")) host.remove_prefix(2);
    host = host.substr(0, host.find_first_of("/?#"));
    if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
    host = host.substr(0, host.find(':'));
    std::string name = ToLower(host);
    while (name.ends_with('.'))
        name.pop_back();
    // The names that are kept for examples and tests, and lead nowhere.
    for (const std::string_view reserved : {"example", "invalid", "test", "example.com", "example.net", "example.org"})
        if (name == reserved || name.ends_with("." + std::string(reserved))) return true;
    return name.empty();
}

namespace {

// Whether a program that shows addresses is on the search path, as the desktop's own opener.
bool HasAddressOpener() {
#if defined(_WIN32)
    return true;
#else
#if defined(__APPLE__)
    constexpr std::string_view opener = "open";
#else
    constexpr std::string_view opener = "xdg-open";
#endif
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        // An empty entry between two colons means the current folder.
        const std::string candidate = std::string(folder.empty() ? "." : folder) + "/" + std::string(opener);
        if (access(candidate.c_str(), X_OK) == 0) return true;
        folders = colon == std::string_view::npos ? "" : folders.substr(colon + 1);
    }
    return false;
#endif
}

} // namespace

bool Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not a web or mail address: \"" + url + '"');
        return false;
    }
    if (IsPlaceholderAddress(url)) {
        Log::Warning("Not a real address: " + url);
        return false;
    }
    // Comes after the checks above, so that an address refused on the desktop for its form or host
    // is refused here too.
    if (!state.DesktopAttached) {
        state.OpenedUrls.push_back(url);
        return true;
    }
    // The desktop's own call reports success even where nothing opens the address, so the opener is looked for first.
    if (!HasAddressOpener()) {
        Log::Warning("Cannot open " + url + ": no program on this desktop opens addresses");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    state.OpenedUrls.push_back(url);
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() {
    return state.OpenedUrls;
}

void Application::SetDesktopAttached(bool attached) {
    state.DesktopAttached = attached;
}
