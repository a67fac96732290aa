#pragma once

#include <string>
#include <string_view>
#include <vector>

// The running program as the game sees it. Without a window, as in tests, nothing here reaches the desktop.
namespace Application {

// A plain decimal, such as "1.0".
std::string Version();
std::string Identifier();

// The folder of the player's local files.
const std::string& PersistentDataPath();
void SetPersistentDataPath(std::string path);

// Whether the program was started with --dev.
bool IsDevelopment();
void SetDevelopment(bool development);

// The two-letter code of the user's language, or "zh_tw" for Traditional Chinese.
std::string SystemLanguage();
void SetSystemLanguage(std::string code);

// The user's short form of a day, as a pattern of ToText(DateTime): "M/d/yyyy" unless the desktop names another.
const std::string& ShortDatePattern();
void SetShortDatePattern(std::string pattern);
// The same pattern for a day written in the C library's form, such as "%d.%m.%Y".
std::string DatePatternOfCFormat(std::string_view format);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Ends the program after the current frame.
void Quit();
bool IsQuitting();

std::string Clipboard();
void SetClipboard(const std::string& text);

// Shows a web or mail address in the user's own program, and tells whether it could. Any other kind of address is
// refused with a warning, as are an address whose host is a name kept for examples (as "site.example" or
// "example.com"), which leads nowhere, and any address where the desktop has no program that opens addresses.
bool OpenUrl(const std::string& url);
// Whether the address's host is one of the names kept for examples and tests, or missing.
bool IsPlaceholderAddress(std::string_view url);
// The addresses opened so far; without a window, those that a desktop would have been asked to open.
const std::vector<std::string>& OpenedUrls();

// Lets the clipboard and addresses reach the desktop. A visible window turns it on.
void SetDesktopAttached(bool attached);

} // namespace Application
