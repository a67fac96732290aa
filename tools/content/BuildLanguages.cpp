// Merges the files of text/CODE/ into one asset a language, Translates/CODE.csv. Korean needs no translation; any other
// language falls back on English for what its own folder lacks. Where two files hold a key, the first by name wins.
#include "base/data/OrderedMap.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "content/ContentBuild.h"
#include "rules/tables/Csv.h"
#include "rules/tables/TransLanguage.h"

namespace {

// From a Korean text to the line that translates it.
using Lines = OrderedMap<std::string, std::string>;

void ReadFile(ContentBuild& build, const std::string& source, Lines& lines) {
    const std::string text = build.Read(source);
    int number = 0;
    for (std::string_view line : Csv::SplitLines(WithoutByteOrderMark(text))) {
        ++number;
        if (IsBlank(line)) continue;
        const std::vector<std::string_view> cells = Csv::SplitCells(line);
        if (cells.size() != 2)
            build.Error(source, number, "expected a text and its translation; quote a cell with a comma");
        else if (!IsValidUtf8(line))
            build.Error(source, number, "the line is not UTF-8");
        else
            lines.TryAdd(Csv::CleanQuoted(cells[0]), std::string(line));
    }
}

Lines ReadLanguage(ContentBuild& build, TransLanguage language) {
    Lines lines;
    for (const std::string& source : build.Sources(Format("text/{0}", language), ".csv"))
        ReadFile(build, source, lines);
    return lines;
}

void BuildLanguages(ContentBuild& build) {
    const Lines english = ReadLanguage(build, TransLanguage::en);
    for (TransLanguage language : EnumValues<TransLanguage>()) {
        Lines lines = language == TransLanguage::en ? Lines() : ReadLanguage(build, language);
        if (language != TransLanguage::ko)
            for (const auto& [key, line] : english)
                lines.TryAdd(key, line);
        build.WriteIfChanged(Format("Translates/{0}.csv", language), Join("\n", lines.Values()));
    }
}

} // namespace

CONTENT_STEP(BuildLanguages)
