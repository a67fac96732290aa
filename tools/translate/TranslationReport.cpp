/*
 * Checks texts against the dictionary of each language and keeps those that at least one lacks as
 * gaps, from which the lists are built. LookUp has to see all the texts before Lists or AssistList
 * is called, as these only read the gaps. Nothing is written to disk here: the caller gets file
 * names with their contents.
 */
#include "translate/TranslationReport.h"

#include "base/Log.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "rules/tables/Csv.h"

namespace {

std::string FileName(DateTime now, std::string_view suffix) {
    return Format("{0:yyyyMMdd_HHmm}_{1}.csv", now, suffix);
}

// Each text must take one line of a list, so a line break in it is written as a backslash and an
// n.
std::string OnOneLine(std::string_view text) {
    return Replace(text, "\n", "\\n");
}

} // namespace

TranslationReport::Dictionary TranslationReport::ReadLanguage(const std::string& contentFolder, std::string_view code) {
    Dictionary dictionary;
    for (const std::string& path : Files::ListRecursively(Format("{0}/text/{1}", contentFolder, code), ".csv"))
        for (const auto& [key, translation] : Csv::ReadShallow(WithoutByteOrderMark(Files::Read(path))))
            dictionary.TryAdd(key, translation);
    return dictionary;
}

void TranslationReport::LookUp(const SourceText& text) {
    // Empty texts and a lone "x" or "X" never become gaps.
    if (text.Text.empty() || EqualsIgnoreCase(text.Text, "x")) return;
    // This only logs; the text is still looked up, with its space.
    if (text.Text.ends_with(' '))
        Log::Error(Format("{0} is end with empty space! remove last empty space! [{1}]", text.Text, text.Source));

    Gap gap{text.Source};
    for (const auto& [code, dictionary] : languages)
        if (!dictionary.contains(text.Text)) gap.Languages.push_back(code);
    if (!gap.Languages.empty()) gaps.TryAdd(text.Text, gap);
}

std::string TranslationReport::ListFor(const std::string& code) const {
    std::string list;
    for (const auto& [text, gap] : gaps)
        if (Contains(gap.Languages, code)) list += OnOneLine(text) + "\n";
    return list;
}

TranslationReport::Output TranslationReport::Lists(DateTime now) const {
    // If no gap is partial, all languages lack the same texts and the first one's list stands for
    // all. That holds with no gaps too, which gives one empty list. At least one language is
    // needed here.
    if (FindIndex(gaps.Values(), [&](const Gap& gap) { return IsPartial(gap); }) < 0)
        return {{FileName(now, "common"), ListFor(languages.Nth(0).first)}};
    Output output;
    for (const std::string& code : languages.Keys())
        output.Add(FileName(now, code), ListFor(code));
    return output;
}

TranslationReport::Output TranslationReport::AssistList(DateTime now) const {
    std::string list;
    for (const auto& [text, gap] : gaps) {
        list += Format("{0};\t[{1}]", OnOneLine(text), gap.Source);
        list += IsPartial(gap) ? Format("\t----------------->>[{0}]\n", Join(",", gap.Languages)) : "\n";
    }
    return {{FileName(now, "assist"), list}};
}
