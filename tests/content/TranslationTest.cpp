#include "base/BuildInfo.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Regex.h"
#include "base/Settings.h"
#include "base/Strings.h"
#include "rules/Csv.h"
#include "translate/TranslationReport.h"

#include <gmock/gmock.h>
#include <map>
#include <set>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

namespace {

std::set<std::string> Placeholders(const std::string& text) {
    static const Regex Placeholder(R"(\{\d[^}]*\})");
    std::set<std::string> found;
    for (const Regex::Match& match : Placeholder.FindAll(text))
        found.insert(match.Groups[0]);
    return found;
}

TEST(English, CoversEveryKoreanText) {
    Settings::LoadDefaults(Files::Join(BuildInfo::ContentFolder, "settings.ini"));
    const auto english = TranslationReport::ReadLanguage(BuildInfo::ContentFolder, "en");
    const std::vector<SourceText> texts = CollectTexts(BuildInfo::SourceFolder, BuildInfo::BuiltContentFolder);
    ASSERT_FALSE(texts.empty());

    std::string missing;
    for (const auto& [text, source] : texts) {
        // Tables write "x" or "0" for none; anything else that reaches the translator would show behind a "?".
        const bool isNone = text.empty() || text == "0" || EqualsIgnoreCase(text, "x");
        if (!isNone && !english.contains(text)) missing += source + ": " + Replace(text, "\n", "\\n") + "\n";
    }
    EXPECT_TRUE(missing.empty()) << "content/text/en/ lacks:\n" << missing;
}

TEST(English, KeepsThePlaceholdersAndHoldsNoKorean) {
    for (const auto& [key, translation] : TranslationReport::ReadLanguage(BuildInfo::ContentFolder, "en")) {
        EXPECT_EQ(Placeholders(translation), Placeholders(key)) << key;
        EXPECT_FALSE(ContainsHangul(translation)) << key;
    }
}

// A text kept in two files shows only the first file's translation, so a Korean text has one English text wherever it
// stands: "해제" takes off gear and a costume and calls a pet back from its slot. Where one Korean word means two
// things, one of the places says it in other Korean words.
TEST(English, GivesEachKoreanTextOneTranslation) {
    std::map<std::string, std::set<std::string>> translations;
    for (const std::string& path : Files::ListRecursively(Files::Join(BuildInfo::ContentFolder, "text/en"), ".csv"))
        for (const auto& [text, translation] : Csv::ReadShallow(WithoutByteOrderMark(Files::Read(path))))
            translations[text].insert(translation);
    std::string differing;
    for (const auto& [text, english] : translations)
        if (english.size() > 1) differing += Replace(text, "\n", "\\n") + ": " + Join(" / ", english) + "\n";
    EXPECT_TRUE(differing.empty()) << "content/text/en/ translates these in more than one way:\n" << differing;
}

TEST(SourceTexts, AreFoundInCodeButNotInItsComments) {
    const char* code = R"code(// "주석"
        Show(OrvikTrans::Str("OK"), '"', "plain", 1'000, R"(a"b)");
        Show("두\n"
             "\"줄\"", "하나");
        Match("바보"); // untranslated
    )code";
    EXPECT_THAT(TextsInCode(code, "a.cpp"), ElementsAre(FieldsAre("OK", "a.cpp:2"), FieldsAre("두\n\"줄\"", "a.cpp:3"),
                                                        FieldsAre("하나", "a.cpp:4")));
}

TEST(SourceTexts, AreFoundInTemplatesAndTables) {
    EXPECT_THAT(
        TextsInTemplate("<a hint='이름'>\n<text> 확인 </text><text translate='false'>한국어</text></a>", "a.xml"),
        ElementsAre(FieldsAre("이름", "a.xml:1"), FieldsAre("확인", "a.xml:2")));
    EXPECT_THAT(TextsInTemplate("<a repeat='2'><text>{n}일</text></a>", "a.xml"),
                ElementsAre(FieldsAre("1일", "a.xml:1"), FieldsAre("2일", "a.xml:1")));
    EXPECT_THAT(TextsInTable("id,t_name,note\n1,\"가,\\n나\",다", "Table/a"),
                ElementsAre(FieldsAre("가,\n나", "Table/a")));
}

TEST(TranslationReport, ListsWhatEachLanguageLacks) {
    const DateTime now(2024, 3, 9, 7, 5);
    TranslationReport report({{"en", {{"예", "Yes"}}}, {"ja", {}}});
    for (const char* text : {"두\n줄", "x", "두\n줄"})
        report.LookUp({text, "a.cpp"});
    EXPECT_THAT(report.Lists(now), ElementsAre(Pair("20240309_0705_common.csv", "두\\n줄\n")));

    report.LookUp({"예", "b.cpp"});
    EXPECT_THAT(report.Lists(now),
                ElementsAre(Pair("20240309_0705_en.csv", "두\\n줄\n"), Pair("20240309_0705_ja.csv", "두\\n줄\n예\n")));
    EXPECT_THAT(
        report.AssistList(now),
        ElementsAre(Pair("20240309_0705_assist.csv", "두\\n줄;\t[a.cpp]\n예;\t[b.cpp]\t----------------->>[ja]\n")));
}

} // namespace
