/*
 * Keeps one table of settings in memory, shared by all threads behind a single lock. LoadDefaults
 * must come first, because it declares the keys, and Override, through which LoadOverrides and Set
 * both go, refuses a key that is not in the table. Values stay as text and are parsed anew at each
 * read by the typed getters.
 */
#include "base/files/Settings.h"

#include <mutex>

#include "base/data/OrderedMap.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace {

enum class Type { Text, Number, Truth };

struct Setting {
    std::string Text;
    ::Type Type;
};

struct Assignment {
    std::string Key;
    Setting Value;
    // "file:line"
    std::string Place;
};

std::mutex settingsLock;
OrderedMap<std::string, Setting> settings;

// The number test comes first, so a text that both parsers accept counts as a number.
Type TypeOf(std::string_view text) {
    return TryParseDouble(text) ? Type::Number : TryParseBool(text) ? Type::Truth : Type::Text;
}

Setting ReadValue(const std::string& text) {
    // The length test keeps a lone quote character from serving as both the opening and the
    // closing one.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    // The type is judged with the quotes still on, so "12" in quotes declares a text and a bare 12
    // a number, though both are stored as 12.
    return {quoted ? text.substr(1, text.size() - 2) : text, TypeOf(text)};
}

std::vector<Assignment> ReadFile(const std::string& path) {
    std::vector<Assignment> assignments;
    std::string section;
    int number = 0;
    for (const std::string& rawLine : Split(WithoutByteOrderMark(Files::Read(path)), '\n')) {
        // The count goes up before blank lines and comments are skipped, so the place matches the
        // line in the file.
        const std::string line = Trim(rawLine), place = Format("{0}:{1}", path, ++number);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = Trim(line, "[] ");
            continue;
        }
        const size_t equals = line.find('=');
        // The first equals sign splits the line, so a value may hold more of them: "a = b=c" gives
        // "b=c".
        if (equals == line.npos || section.empty()) Fail("{0}: expected \"name = value\" under a [section]", place);
        assignments.push_back(
            {section + "." + Trim(line.substr(0, equals)), ReadValue(Trim(line.substr(equals + 1))), place});
    }
    return assignments;
}

void Override(std::string_view key, std::string_view text, std::string_view place) {
    // Held to the end, since the setting points into the table, which LoadDefaults may replace.
    const std::lock_guard guard(settingsLock);
    Setting* setting = settings.TryGet(key);
    if (!setting) Fail("{0}: there is no setting \"{1}\"", place, key);
    // The type remains that of the default, whatever text is stored later. A text setting takes
    // anything.
    if (setting->Type != Type::Text && setting->Type != TypeOf(text))
        Fail("{0}: \"{1}\" must be {2}", place, key, setting->Type == Type::Number ? "a number" : "true or false");
    setting->Text = text;
}

template <class T>
T Read(std::string_view key, std::optional<T> (*parse)(std::string_view), const char* wanted) {
    // Text returns a copy, so parsing runs without the lock. The copy dies with this line, so T
    // must not be a view into it.
    const std::optional<T> value = parse(Settings::Text(key));
    if (!value) Fail("the setting \"{0}\" must be {1}", key, wanted);
    return *value;
}

} // namespace

void Settings::LoadDefaults(const std::string& path) {
    // Built aside and moved in at the end, so a malformed file or a duplicate key leaves the old
    // settings in place.
    OrderedMap<std::string, Setting> defaults;
    for (const Assignment& assignment : ReadFile(path))
        if (!defaults.TryAdd(assignment.Key, assignment.Value))
            Fail("{0}: \"{1}\" is declared twice", assignment.Place, assignment.Key);
    const std::lock_guard guard(settingsLock);
    settings = std::move(defaults);
}

void Settings::LoadOverrides(const std::string& path) {
    if (!Files::Exists(path)) return;
    // The whole file is parsed before the first override applies. After that they apply one by
    // one, and the last of several for a key wins.
    for (const Assignment& assignment : ReadFile(path))
        Override(assignment.Key, assignment.Value.Text, assignment.Place);
}

void Settings::Set(std::string_view key, std::string_view value) {
    Override(key, value, "settings");
}

std::string Settings::Text(std::string_view key) {
    const std::lock_guard guard(settingsLock);
    const Setting* setting = settings.TryGet(key);
    if (!setting) Fail("there is no setting \"{0}\"", key);
    return setting->Text;
}

int Settings::Int(std::string_view key) {
    return Read(key, TryParseInt, "a whole number");
}

int64_t Settings::Int64(std::string_view key) {
    return Read(key, TryParseInt64, "a whole number");
}

float Settings::Float(std::string_view key) {
    return Read(key, TryParseFloat, "a number");
}

bool Settings::Bool(std::string_view key) {
    return Read(key, TryParseBool, "true or false");
}
