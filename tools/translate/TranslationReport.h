// Works out which texts each language still lacks, and writes them as lists for the translators.
#pragma once

#include "base/data/OrderedMap.h"
#include "base/time/DateTime.h"
#include "translate/SourceTexts.h"

class TranslationReport {
public:
    // From a Korean text to its translation.
    using Dictionary = OrderedMap<std::string, std::string>;
    // From a file's name to its contents.
    using Output = OrderedMap<std::string, std::string>;

    // What content/text/CODE/ holds: a language's own translations, without the English that stands in for the rest.
    static Dictionary ReadLanguage(const std::string& contentFolder, std::string_view code);

    explicit TranslationReport(OrderedMap<std::string, Dictionary> languages) : languages(std::move(languages)) {}

    void LookUp(const SourceText& text);

    // One list a language, or a single "common" one when they all lack the same.
    Output Lists(DateTime now) const;
    // One list that also says where each text stands and, unless all do, which languages lack it.
    Output AssistList(DateTime now) const;

private:
    struct Gap {
        std::string Source;
        std::vector<std::string> Languages;
    };

    bool IsPartial(const Gap& gap) const { return gap.Languages.size() < languages.size(); }
    std::string ListFor(const std::string& code) const;

    OrderedMap<std::string, Dictionary> languages;
    OrderedMap<std::string, Gap> gaps;
};
