/*
 * Runs the search for missing translations from the command line. It checks the arguments, reads
 * one dictionary per language, passes every collected text through a TranslationReport, then
 * writes the lists and prints their paths. The exit status is 2 for wrong arguments, 1 for an
 * error and 0 otherwise, even when texts are missing.
 */
#include "base/BuildInfo.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "rules/tables/TransLanguage.h"
#include "translate/TranslationReport.h"

#include <cstdio>
#include <exception>

namespace {

constexpr const char* Usage = R"(usage: translate [--assist] [--full] LANGUAGE...
Lists the texts that the languages (en, ja, zh_cn, ...) lack, in build/TranslateResult/.
  --assist   one list for all, which says where each text stands
  --full     every text, translated or not
)";

void TryToTranslate(const std::vector<std::string>& codes, bool assist, bool full) {
    // Must come before CollectTexts, which takes the key of the tables from the settings.
    Settings::LoadDefaults(Files::Join(BuildInfo::ContentFolder, "settings.ini"));
    OrderedMap<std::string, TranslationReport::Dictionary> languages;
    // With --full the dictionaries stay empty, so every text counts as missing in every language
    // and Lists gives a single common file.
    for (const std::string& code : codes)
        languages[code] =
            full ? TranslationReport::Dictionary() : TranslationReport::ReadLanguage(BuildInfo::ContentFolder, code);

    TranslationReport report(std::move(languages));
    for (const SourceText& text : CollectTexts(BuildInfo::SourceFolder, BuildInfo::BuiltContentFolder))
        report.LookUp(text);

    for (const auto& [name, list] : assist ? report.AssistList(Clock::Now()) : report.Lists(Clock::Now())) {
        const std::string path = Format("{0}/build/TranslateResult/{1}", BuildInfo::SourceFolder, name);
        Files::Write(path, list);
        std::puts(path.c_str());
    }
}

// The code must match the enum's name exactly, since it also serves as a folder name and in file
// names.
bool IsUnknownLanguage(const std::string& code) {
    const std::optional<TransLanguage> language = TryParseEnum<TransLanguage>(code);
    return !language || EnumName(*language) != code;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    // The options are taken out first; whatever remains must be a language, so an unknown option
    // brings up the usage text.
    const bool assist = RemoveFirst(arguments, "--assist"), full = RemoveFirst(arguments, "--full");
    if (arguments.empty() || FindIndex(arguments, IsUnknownLanguage) >= 0) {
        std::fputs(Usage, stderr);
        return 2;
    }
    try {
        TryToTranslate(arguments, assist, full);
        return 0;
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "error: %s\n", problem.what());
        return 1;
    }
}
