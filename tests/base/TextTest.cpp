/*
 * Pins the text helpers by example: number patterns and placeholders, strict parsing, splitting
 * and replacing, UTF-8 against UTF-16 counting, and regular expressions over Korean text.
 */
#include "base/data/Enum.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {
ENUM(Fruit, apple, pear)
}

TEST(Format, LaysOutNumbers) {
    // Halves round away from zero here, so 2.5 gives 3 where RoundToInt gives 2. A negative that
    // rounds to zero loses its sign, as -0.04 does, and # prints nothing for zero. With an empty
    // pattern 0.0001 stays plain, while 0.00001 takes an exponent.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.5, "N0", "1,234,568"},
        {-1234.56, "n1", "-1,234.6"},
        {999.995, "N2", "1,000.00"},
        {2.5, "F0", "3"},
        {0.05, "F1", "0.1"},
        {0.004, "F1", "0.0"},
        {-0.04, "F1", "0.0"},
        {0.256, "P1", "25.6%"},
        {0, "P0", "0%"},
        {7, "00", "07"},
        {123, "00", "123"},
        {1.5, "0.000", "1.500"},
        {1.5, "0.##", "1.5"},
        {59.6, "0.", "60"},
        {0, "#", ""},
        {0, "#,###", ""},
        {0, "#,0", "0"},
        {12000, "#,###", "12,000"},
        {100, "", "100"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {-1.5e15, "", "-1.5E+15"},
    };
    for (const auto& [number, pattern, text] : cases)
        EXPECT_EQ(ToText(number, pattern), text) << pattern;
    // Widened to double, 0.1f is about 0.10000000149; the text must keep to the float's own short
    // form.
    EXPECT_EQ(ToText(0.1f), "0.1");
    EXPECT_EQ(ToText(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
    // D2 counts digits without the sign, hence -01.
    EXPECT_EQ(Format("{0:D2} {1:X4}", -1, 255), "-01 00FF");
}

TEST(Format, FillsPlaceholdersAndRefusesOnesThatDoNotFit) {
    // Doubled braces print one brace, a positive width aligns right, a negative one left, and the
    // surplus argument is ignored.
    EXPECT_EQ(Format("{1}{0} {{{2}}} {3,3}|{3,-3}|", "a", true, Fruit::pear, 7, "surplus"), "Truea {pear}   7|7  |");
    for (const char* format : {"{1}", "{-1}", "{", "}", "{}", "{a}", "{0:Q}", "{0,99999999}"})
        EXPECT_ANY_THROW(Format(format, 1)) << format;
}

TEST(Parse, IsStrict) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-.5e1"), -5);
    for (const char* text : {"", "1.0", "1x", "1 2", "+-1", "2147483648", "0x10"})
        EXPECT_FALSE(TryParseInt(text)) << text;
    for (const char* text : {"nan", "inf", "1e99", "1,5"})
        EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST(Strings, SplitAndReplace) {
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_THAT(SplitNonEmpty("::a::b", "::"), ElementsAre("a", "b"));
    // Inserted text is not searched again; otherwise replacing a with aa would never end.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Trim(" \n "), "");
}

TEST(Strings, CountUtf16UnitsAndSurviveBadBytes) {
    // The first two characters take one unit each and the emoji a surrogate pair: 1 + 1 + 2 = 4.
    EXPECT_EQ(Utf16Length("a한😀"), 4);
    EXPECT_EQ(Utf16Substring("a한😀", 1, 2), "한");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀")), "aé한😀");
    // A lone continuation byte, a sequence cut short, an overlong zero and an encoded surrogate.
    for (const char* bad : {"\x80", "\xED\x95", "\xC0\x80", "\xED\xA0\x80"})
        EXPECT_FALSE(IsValidUtf8(bad));
}

TEST(Regex, MatchesGroupsAndAdvancesPastEmptyMatches) {
    EXPECT_TRUE(Regex("^[가-힣]{2}$").IsMatch("루멘"));
    EXPECT_EQ(Regex(R"((\w+)@(\w+))").Replace("a@b, c@d", "$2.$1"), "b.a, d.c");
    // x* matches nothing at three places: before, between and after the two letters. Each advance
    // must pass a whole three-byte character, or a dash would split one.
    EXPECT_EQ(Regex("x*").Replace("가나", "-"), "-가-나-");
    // Unescaped, the dot would also match the b of 2ab.
    EXPECT_THAT(Regex(Regex::Escape("a."), Regex::IgnoreCase).Split("1A.2ab"), ElementsAre("1", "2ab"));
    EXPECT_ANY_THROW(Regex("("));
}
