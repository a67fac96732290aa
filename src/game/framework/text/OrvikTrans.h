// Translates what the player reads. The Korean text is the key: OrvikTrans::Str("{0}층", floor). Outside Korean a text
// without a translation shows as itself behind a "?". English lives in content/text/en/, one file to an area.
#pragma once

#include "base/text/Format.h"

class Value;

class OrvikTrans {
public:
    // The current language's code, a name of TransLanguage.
    static std::string Language;
    // Whether a language file has been loaded.
    static bool IsInit;

    static std::string Str(std::string_view str);
    // A key that one screen means otherwise than the rest: the translation of "context|key" where the language has
    // one, else that of the key. The Korean text is the key in both cases.
    static std::string StrIn(std::string_view context, std::string_view key);
    // A translation whose placeholders do not fit is logged, and the key is formatted in its place.
    template <class First, class... Rest>
    static std::string Str(std::string_view format, const First& first, const Rest&... rest) {
        const FormatArg args[] = {first, rest...};
        return Formatted(format, args, 1 + sizeof...(rest));
    }
    // For the cells of a table's "t_" columns.
    static std::string ConvertStr(std::string_view str) { return Str(str); }

    // The code that suits the device's language.
    static std::string Localization();
    // Loads a language, unless one is loaded already and this is not `forced`. Drops the server's texts.
    static void Init(const std::string& lang, bool forced = false);
    // Adds the server's texts, a map from URL-encoded key to URL-encoded translation.
    static void ApplyData(const Value& data);
    // The resource path of the current language's file.
    static std::string FileName();

private:
    static std::string Formatted(std::string_view format, const FormatArg* args, size_t count);
};
