/*
 * Looks up display texts by their Korean key in one dictionary held in memory. Init replaces that
 * dictionary from the language's CSV and ApplyData then lays the server's texts over it, so
 * ApplyData has to come after Init. A key without an entry falls back to itself, marked outside
 * Korean. Init also hands the text widgets a translator, so labels in templates take the same
 * path.
 */
#include "game/framework/text/OrvikTrans.h"

#include "base/Log.h"
#include "base/StaticReset.h"
#include "base/data/Value.h"
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Text.h"
#include "game/framework/data/Csv.h"

namespace {

constexpr const char* SourceLanguage = "ko";
constexpr std::string_view DeviceLanguages[] = {"ko", "zh_tw", "ja", "de", "fr", "es", "pt", "ru", "tr", "th", "vi"};

OrderedMap<std::string, std::string> dictionary;

std::string MarkUntranslated(std::string_view text) {
    return std::string(OrvikTrans::Language == SourceLanguage ? "" : "?").append(text);
}

// Decoding comes first, so a backslash and n that were themselves URL-encoded still become a line
// break.
std::string DecodeServerText(std::string_view text) {
    return Replace(UrlDecode(text), "\\n", "\n");
}

// Templates also hold numbers and signs, which are the same in every language.
std::string TranslateTemplateText(const std::string& text) {
    return ContainsHangul(text) ? OrvikTrans::Str(text) : text;
}

} // namespace

std::string OrvikTrans::Language = SourceLanguage;
bool OrvikTrans::IsInit = false;
STATIC_RESET(OrvikTrans::Language = SourceLanguage, OrvikTrans::IsInit = false, dictionary.clear())

std::string OrvikTrans::Str(std::string_view str) {
    const std::string* translation = dictionary.TryGet(str);
    return translation ? *translation : MarkUntranslated(str);
}

std::string OrvikTrans::StrIn(std::string_view context, std::string_view key) {
    const std::string* translation = dictionary.TryGet(std::string(context) + "|" + std::string(key));
    return translation ? *translation : Str(key);
}

std::string OrvikTrans::Formatted(std::string_view format, const FormatArg* args, size_t count) {
    const std::string* translation = dictionary.TryGet(format);
    // Formats before marking: a missing "{0}층" with 3 reads "?3층" outside Korean.
    if (!translation) return MarkUntranslated(FormatArgs(format, args, count));
    try {
        return FormatArgs(*translation, args, count);
    } catch (const std::exception& problem) {
        Log::Error(Format("bad translation of \"{0}\": {1}", format, problem.what()));
        return FormatArgs(format, args, count);
    }
}

std::string OrvikTrans::Localization() {
    const std::string system = Application::SystemLanguage();
    for (std::string_view code : DeviceLanguages)
        if (system == code) return system;
    // The list above has already caught zh_tw, so another Chinese code lands on zh_cn, while "it"
    // gives "en".
    return system.starts_with("zh") ? "zh_cn" : "en";
}

void OrvikTrans::Init(const std::string& lang, bool forced) {
    if (IsInit && !forced) return;
    // Set before the load, because FileName builds the path from it.
    Language = lang;
    dictionary = Entity::Csv::ReadShallow(FileName() + ".csv");
    IsInit = true;
    Text::SetTranslator(TranslateTemplateText);
}

void OrvikTrans::ApplyData(const Value& data) {
    for (const auto& [key, value] : data.Members())
        dictionary[DecodeServerText(key)] = DecodeServerText(ToText(value));
}

std::string OrvikTrans::FileName() {
    return "Translates/" + Language;
}
