/*
 * Writes dates and spans by pattern and reads dates from text. Expand cuts a pattern into literals
 * and runs of one character, and the Field overload for the type turns each run into text.
 * TryParse matches the whole text against one regular expression, rejects fields that do not exist
 * and, if a zone is given, converts to local time; Parse throws where TryParse returns nothing.
 */
#include "base/time/DateTime.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Regex.h"
#include "base/text/Strings.h"

namespace {

constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Padded(int number, int length) {
    return PadLeft(ToText(number), length, '0');
}

// One or two letters give the number, three the first three letters of the name, and more the
// whole name.
std::string NumberOrName(int number, std::string_view name, int length) {
    constexpr int Abbreviated = 3;
    if (length < Abbreviated) return Padded(number, length);
    return std::string(length == Abbreviated ? name.substr(0, Abbreviated) : name);
}

// What a run of `length` equal characters in a pattern stands for.
std::string Field(TimeSpan span, char letter, int length) {
    switch (letter) {
    case 'd': return Padded(span.Days(), length);
    case 'h':
    case 'H': return Padded(span.Hours(), length);
    case 'm': return Padded(span.Minutes(), length);
    case 's': return Padded(span.Seconds(), length);
    // Padded to three digits first, so that the digits are those of a fraction: 7 ms is "007",
    // which "ff" cuts to "00" and "fffffff" extends to "0070000".
    case 'f': return PadRight(Padded(span.Milliseconds(), 3), length, '0').substr(0, length);
    default: return std::string(length, letter);
    }
}

std::string Field(DateTime time, char letter, int length) {
    switch (letter) {
    case 'y': return Padded(length <= 2 ? time.Year() % 100 : time.Year(), length);
    case 'M': return NumberOrName(time.Month(), MonthNames[time.Month() - 1], length);
    case 'd': return NumberOrName(time.Day(), DayNames[int(time.DayOfWeek())], length);
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return Padded((time.Hour() + 11) % 12 + 1, length);
    case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, length);
    // Hour, minute, second and fraction letters are shared with spans. Separators such as "/" and
    // ":" also end up there and come back unchanged.
    default: return Field(time.TimeOfDay(), letter, length);
    }
}

template <class Time>
std::string Expand(Time time, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern[0];
        size_t length;
        if (first == '\\') {
            length = 2;
            text += pattern.substr(1, 1);
        } else if (first == '\'' || first == '"') {
            // For 'at' the closing quote is at 3, so length is 4 and two characters are copied.
            // Without a closing quote the rest of the pattern is literal, and length passes the
            // end by one, hence the Min below.
            length = Min(pattern.find(first, 1), pattern.size()) + 1;
            text += pattern.substr(1, length - 2);
        } else {
            length = Min(pattern.find_first_not_of(first), pattern.size());
            text += Field(time, first, int(length));
        }
        pattern.remove_prefix(Min(length, pattern.size()));
    }
    return text;
}

} // namespace

std::string ToText(DateTime time, std::string_view pattern) {
    return Expand(time, pattern.empty() ? "M/d/yyyy h:mm:ss tt" : pattern);
}

std::string ToText(TimeSpan span, std::string_view pattern) {
    // The components of a negative span are negative, so it is negated first to keep minus signs
    // out of the fields.
    if (span < TimeSpan()) return (pattern.empty() ? "-" : "") + ToText(-span, pattern);
    if (!pattern.empty()) return Expand(span, pattern);
    // One day, 2:03:04 and 50 ms give "1.02:03:04.0500000"; without the day and the milliseconds
    // it is "02:03:04".
    return Expand(span, Format("{0}hh:mm:ss{1}", span.Days() ? "d." : "", span.Milliseconds() ? ".fffffff" : ""));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // These are the numbers of the capturing groups in Shape. A group added there for bracketing
    // alone must be (?:...), or the numbers shift.
    enum Group { Date1 = 1, Date2, Date3, Hours, Minutes, Seconds, Fraction, Half, Zone, ZoneHours, ZoneMinutes };
    static const Regex Shape(R"(^(\d{1,4})[-/.](\d{1,2})[-/.](\d{1,4}))"
                             R"((?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2})(\.\d+)?)? ?(AM|PM)?)"
                             R"( ?(Z|([+-]\d\d):?(\d\d))?)?$)");
    // Upper case lets "pm", "z" and a "t" between date and time match.
    const std::optional<Regex::Match> match = Shape.Find(ToUpper(Trim(text)));
    if (!match) return std::nullopt;
    const std::vector<std::string>& groups = match->Groups;
    auto number = [&](Group group) { return TryParseInt(groups[group]).value_or(0); };

    // Three or more digits in front are a year; otherwise the order is month, day, year. So
    // "24-03-09" fails on month 24, and "3/9/24" is in the year 24.
    const bool yearFirst = groups[Date1].size() > 2;
    const int year = number(yearFirst ? Date1 : Date3);
    const int month = number(yearFirst ? Date2 : Date1);
    const int day = number(yearFirst ? Date3 : Date2);
    // The remainder turns 12 AM into 0 and 12 PM into 12, while 2 PM becomes 14.
    const int hour = groups[Half].empty() ? number(Hours) : number(Hours) % 12 + (groups[Half] == "PM" ? 12 : 0);
    if (!Exists(year, month, day, hour, number(Minutes), number(Seconds))) return std::nullopt;

    // Keeps the point and three digits. Further digits are cut, not rounded, so .9999 stays within
    // its second.
    const DateTime time = DateTime(year, month, day, hour, number(Minutes), number(Seconds))
                              .AddSeconds(ParseDouble("0" + groups[Fraction].substr(0, 4)));
    if (groups[Zone].empty()) return time;
    // Taken from the text, since the number read from "-00" has no sign to pass on to the minutes.
    const int zoneSign = groups[Zone].starts_with('-') ? -1 : 1;
    // "-05:30" makes a span of -5 h -30 min, and subtracting it gives UTC. The kind is still
    // Unspecified, which ToLocalTime treats as UTC.
    return (time - TimeSpan(number(ZoneHours), zoneSign * number(ZoneMinutes), 0)).ToLocalTime();
}

DateTime DateTime::Parse(std::string_view text) {
    const std::optional<DateTime> time = TryParse(text);
    if (!time) Fail("\"{0}\" is not a date", text);
    return *time;
}
