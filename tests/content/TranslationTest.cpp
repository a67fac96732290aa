#include "base/BuildInfo.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"
#include "rules/tables/Csv.h"
#include "translate/TranslationReport.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

namespace {

// The placeholders of a text in the order in which they stand, each as often as it stands: an English text fills in
// what the Korean one does, in the Korean one's order.
std::vector<std::string> Placeholders(const std::string& text) {
    static const Regex Placeholder(R"(\{\d[^}]*\})");
    std::vector<std::string> found;
    for (const Regex::Match& match : Placeholder.FindAll(text))
        found.push_back(match.Groups[0]);
    return found;
}

// content/text/glossary-en.csv: a Korean game term, the one English word for it, the spellings that stand for it
// elsewhere and must not, and the Korean phrases in which the term means something else ("스킬 강화" strengthens a
// skill card, while "강화" enhances gear). The word may be inflected: "Enhance" is found in "enhancing".
struct GlossaryTerm {
    std::string Korean, English;
    std::vector<std::string> Banned, Unless;
};

std::vector<GlossaryTerm> ReadGlossary(std::string_view csv) {
    std::vector<GlossaryTerm> terms;
    const std::vector<std::string_view> lines = Csv::SplitLines(WithoutByteOrderMark(csv));
    for (size_t i = 1; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        const std::vector<std::string_view> cells = Csv::SplitCells(lines[i]);
        if (cells.size() != 4) throw std::runtime_error(Format("glossary line {0}: expected four cells", i + 1));
        const auto list = [](std::string_view cell) {
            std::vector<std::string> items;
            for (const std::string& item : Split(Csv::CleanQuoted(cell), ';'))
                if (!item.empty()) items.push_back(item);
            return items;
        };
        terms.push_back({Csv::CleanQuoted(cells[0]), Csv::CleanQuoted(cells[1]), list(cells[2]), list(cells[3])});
    }
    // A longer term first, so that "방어구" is armour before "방어" inside it is read.
    std::ranges::stable_sort(terms, std::greater{}, [](const GlossaryTerm& term) { return term.Korean.size(); });
    return terms;
}

std::string Masked(std::string text, std::string_view phrase) {
    for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase, at + phrase.size()))
        text.replace(at, phrase.size(), std::string(phrase.size(), '#'));
    return text;
}

// What is wrong with one translation by the glossary, one line a fault, each naming the key; empty when it is right.
std::string GlossaryFaults(const std::vector<GlossaryTerm>& terms, const std::string& key, const std::string& english) {
    const std::string lowerEnglish = ToLower(english);
    std::string faults, rest = key;
    for (const GlossaryTerm& term : terms) {
        if (!Contains(rest, term.Korean)) continue;
        for (const std::string& banned : term.Banned)
            if (Contains(lowerEnglish, ToLower(banned)))
                faults += Format("{0}: \"{1}\" where the glossary says \"{2}\" for {3}\n", Replace(key, "\n", "\\n"),
                                 banned, term.English, term.Korean);
        std::string meant = rest;
        for (const std::string& phrase : term.Unless)
            meant = Masked(meant, phrase);
        std::string stem = ToLower(term.English);
        if (stem.size() > 3 && stem.ends_with('e')) stem.pop_back();
        if (Contains(meant, term.Korean) && !Contains(lowerEnglish, stem))
            faults += Format("{0}: lacks \"{1}\" for {2}\n", Replace(key, "\n", "\\n"), term.English, term.Korean);
        rest = Masked(rest, term.Korean);
    }
    return faults;
}

// The game names the daily reset at the hour of the player's clock that it fills in, so a text that names a reset's
// hour leaves it to the game; a written hour ("midnight", "15:00", "3 pm") names another hour on most clocks.
std::string ResetHourFault(const std::string& key, const std::string& english) {
    static const Regex DailyAtHour(R"(매일 \S*시에)");
    static const Regex WrittenHour(R"(\b(midnight|noon|\d{1,2}:\d\d|\d{1,2} ?[ap]\.?m\b))", Regex::IgnoreCase);
    if (!DailyAtHour.IsMatch(key)) return "";
    if (WrittenHour.IsMatch(english) || !Contains(key, "{0}시") || !Contains(english, "{0}:00"))
        return Format("{0}: names the daily reset at another hour than the game's, as \"{1}\"\n",
                      Replace(key, "\n", "\\n"), Replace(english, "\n", "\\n"));
    return "";
}

size_t Occurrences(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// A blank and a colon that the Korean text sets between a label and the value filled in after it ("남은 소탕 횟수 :
// {0}",
// "{0} : {1}", "{0} :", or a label ending in " :" that the screen follows with its value) are the screen's format, and
// the English text sets them alike. A colon inside a sentence is the wording's own.
std::string ColonFault(const std::string& key, const std::string& english) {
    static const Regex Joint(R"(\s:\s*\{\d[^}]*\}|\{\d[^}]*\}\s:)");
    std::string faults;
    for (const Regex::Match& match : Joint.FindAll(key))
        if (!Contains(english, match.Groups[0]))
            faults += Format("{0}: \"{1}\" is set otherwise, as \"{2}\"\n", Replace(key, "\n", "\\n"), match.Groups[0],
                             Replace(english, "\n", "\\n"));
    // A text that fills in values keeps each " : " of its Korean, also between a label and a list of values.
    if (faults.empty() && Contains(key, "{") && Occurrences(english, " : ") != Occurrences(key, " : "))
        faults += Format("{0}: its \" : \" are set otherwise, as \"{1}\"\n", Replace(key, "\n", "\\n"),
                         Replace(english, "\n", "\\n"));
    if (key.ends_with(" :") && !english.ends_with(" :"))
        faults += Format("{0}: the label's closing \" :\" is set otherwise, as \"{1}\"\n", Replace(key, "\n", "\\n"),
                         Replace(english, "\n", "\\n"));
    return faults;
}

// A count of things that Korean writes after their name ("전설 상자 {0}개") stands after the name in English too
// ("Legendary Chest ×{0}"), so that a list of rewards reads name first in every language.
std::string AmountFault(const std::string& key, const std::string& english) {
    static const Regex Tags(R"(<[^>]*>)");
    static const Regex CountAfterName(R"(^[^{]+(\{\d\})개$)");
    const std::string korean = Tags.Replace(key, ""), shown = Tags.Replace(english, "");
    const std::optional<Regex::Match> count = CountAfterName.Find(korean);
    if (!count || !shown.starts_with(count->Groups[1])) return "";
    return Format("{0}: the count stands before its name, as \"{1}\"\n", key, english);
}

std::vector<GlossaryTerm> Glossary() {
    return ReadGlossary(Files::Read(Files::Join(BuildInfo::ContentFolder, "text/glossary-en.csv")));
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
    const auto english = TranslationReport::ReadLanguage(BuildInfo::ContentFolder, "en");
    ASSERT_FALSE(english.empty());
    for (const auto& [key, translation] : english) {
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
    ASSERT_FALSE(translations.empty());
    std::string differing;
    for (const auto& [text, english] : translations)
        if (english.size() > 1) differing += Replace(text, "\n", "\\n") + ": " + Join(" / ", english) + "\n";
    EXPECT_TRUE(differing.empty()) << "content/text/en/ translates these in more than one way:\n" << differing;
}

// One English word for each game term, as the glossary has it, one hour for the daily reset, and a label joined to its
// value as the Korean text joins them.
TEST(English, KeepsToTheGlossaryAndOneResetHour) {
    const std::vector<GlossaryTerm> terms = Glossary();
    ASSERT_FALSE(terms.empty());
    const auto english = TranslationReport::ReadLanguage(BuildInfo::ContentFolder, "en");
    ASSERT_FALSE(english.empty());
    std::string faults;
    for (const auto& [key, translation] : english)
        faults += GlossaryFaults(terms, key, translation) + ResetHourFault(key, translation) +
                  ColonFault(key, translation) + AmountFault(key, translation);
    EXPECT_TRUE(faults.empty()) << "content/text/en/ strays from content/text/glossary-en.csv:\n" << faults;
}

TEST(Glossary, RefusesAVariantOrAMissingWordAndNamesTheKey) {
    const std::vector<GlossaryTerm> terms = ReadGlossary("term,english,banned,unless\n"
                                                         "방어,Defence,Defense,\n"
                                                         "방어구,Armour,Armor,\n"
                                                         "강화,Enhance,Enchant;Upgrade,스킬 강화\n");
    EXPECT_EQ(GlossaryFaults(terms, "방어구 강화", "Enhancing armour"), "");
    EXPECT_EQ(GlossaryFaults(terms, "스킬 강화", "Stronger skills"), "");
    EXPECT_EQ(GlossaryFaults(terms, "방어구", "Armour"), "") << "the shorter term inside a longer one is not read";
    EXPECT_EQ(GlossaryFaults(terms, "방어구", "Armor"),
              "방어구: \"Armor\" where the glossary says \"Armour\" for 방어구\n"
              "방어구: lacks \"Armour\" for 방어구\n");
    EXPECT_EQ(GlossaryFaults(terms, "방어력", "Sturdy: more defense"),
              "방어력: \"Defense\" where the glossary says \"Defence\" for 방어\n"
              "방어력: lacks \"Defence\" for 방어\n");
    EXPECT_EQ(GlossaryFaults(terms, "장비 강화", "Upgrade gear"),
              "장비 강화: \"Upgrade\" where the glossary says \"Enhance\" for 강화\n"
              "장비 강화: lacks \"Enhance\" for 강화\n");
    EXPECT_EQ(GlossaryFaults(terms, "무기 강화", "Better weapons"), "무기 강화: lacks \"Enhance\" for 강화\n");
}

TEST(Glossary, HoldsOneNameForEachGradeChestAndPart) {
    const std::vector<GlossaryTerm> terms = Glossary();
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"일반 상자 오픈 가능 알림", "Plain Chest can be opened", true},
        {"일반 상자 오픈 가능 알림", "Normal chest can be opened", false},
        {"행운 상자", "Lucky chest", false},
        {"고급 소환", "Premium summon", false},
        {"고대 전설 장비 상자", "Ancient Chest", true},
        {"일반 또는 고급 장비가 나옵니다.", "Holds a common or uncommon item.", true},
        {"고급 장비", "Fine equipment", false},
        {"영웅 장비", "Epic equipment", false},
        {"고대 전설 등급 무기 {0}종", "Ancient Legendary weapon ×{0}", false},
        {"투구", "Head", false},
        {"갑옷", "Armor", false},
        {"날개 마법석", "Feather stone", false},
    };
    for (const auto& [korean, english, isRight] : cases)
        EXPECT_EQ(GlossaryFaults(terms, korean, english).empty(), isRight) << korean << " / " << english;
}

TEST(Glossary, LeavesTheResetHourToTheGame) {
    EXPECT_EQ(ResetHourFault("매일 {0}시에 갱신됩니다.", "Resets every day at {0}:00."), "");
    EXPECT_EQ(ResetHourFault("{0}시간 후 갱신", "Resets in {0} h"), "");
    for (const char* english : {"Drawn anew every day at midnight.", "Resets daily at 15:00.", "Resets at 3 pm."})
        EXPECT_NE(ResetHourFault("매일 0시에 재할당됩니다.", english), "") << english;
    EXPECT_NE(ResetHourFault("매일 {0}시에 갱신됩니다.", "Resets every day."), "");
}

TEST(Glossary, KeepsTheColonThatJoinsALabelToItsValue) {
    EXPECT_EQ(ColonFault("최고 기록 : {0}", "Best record : {0}"), "");
    EXPECT_EQ(ColonFault("{0} :", "{0} :"), "");
    EXPECT_EQ(ColonFault("- 엘리트 : 보스의 체력과 공격력 증가", "- Elite: more HP and attack"), "");
    EXPECT_EQ(ColonFault("현재 {0}회", "So far {0}"), "");
    EXPECT_EQ(ColonFault("최고 기록 : {0}", "Best record: {0}"),
              "최고 기록 : {0}: \" : {0}\" is set otherwise, as \"Best record: {0}\"\n");
    EXPECT_NE(ColonFault("{0} : {1}", "{0}: {1}"), "");
    EXPECT_NE(ColonFault("{0} :", "{0}:"), "");
    EXPECT_NE(ColonFault("레벨 보너스 : 공격력 + {0}%", "Level bonus: Attack + {0}%"), "");
    EXPECT_NE(ColonFault("도란의 회복까지 남은 시간 :", "Doran rests for:"), "");
}

TEST(Glossary, KeepsACountAfterItsName) {
    EXPECT_EQ(AmountFault("전설 상자 {0}개", "Legendary Chest ×{0}"), "");
    EXPECT_EQ(AmountFault("<color=#F9BA32>크리스마스 별 {0}개</color>", "<color=#F9BA32>Christmas stars ×{0}</color>"),
              "");
    EXPECT_EQ(AmountFault("{0}개 남음", "{0} left"), "");
    EXPECT_EQ(AmountFault("전설 상자 {0}개", "{0} legendary chest"),
              "전설 상자 {0}개: the count stands before its name, as \"{0} legendary chest\"\n");
    EXPECT_NE(AmountFault("<color=#52E252>크리스마스 양말 {0}개</color>", "<color=#52E252>{0} stockings</color>"), "");
}

TEST(English, KeepsThePlaceholdersInTheirOrder) {
    EXPECT_THAT(Placeholders("{2}님이 {3}에서 {4}를 달성했습니다."), ElementsAre("{2}", "{3}", "{4}"));
    EXPECT_THAT(Placeholders("{0:N0}/{1} {0}"), ElementsAre("{0:N0}", "{1}", "{0}"));
    EXPECT_NE(Placeholders("{2} reached {4} in {3}."), Placeholders("{2}님이 {3}에서 {4}를 달성했습니다."));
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
