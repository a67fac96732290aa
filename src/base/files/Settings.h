// The program's settings. content/settings.ini declares every key with its default, and a settings.ini in the data
// folder may override some. A key is named "section.name". Asking for an undeclared key, or for a value as what it is
// not, throws std::runtime_error. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class Settings {
public:
    // Forgets all settings and reads the defaults. Throws with file and line on a malformed file.
    static void LoadDefaults(const std::string& path);
    // Does nothing when there is no such file. Throws with file and line on an undeclared key, and on a value that is
    // not a number or a truth value where the default is one.
    static void LoadOverrides(const std::string& path);
    // Overrides a declared key for this run, as a command-line option or a test does.
    static void Set(std::string_view key, std::string_view value);

    static std::string Text(std::string_view key);
    static int Int(std::string_view key);
    static int64_t Int64(std::string_view key);
    static float Float(std::string_view key);
    static bool Bool(std::string_view key);
};
