// Instants and spans of time, exact to the millisecond. The present time comes from Clock.h.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class TimeSpan {
public:
    static constexpr int64_t MsPerSecond = 1000, MsPerMinute = 60'000, MsPerHour = 3'600'000, MsPerDay = 86'400'000;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ms(days * MsPerDay + hours * MsPerHour + minutes * MsPerMinute + seconds * MsPerSecond) {}

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * MsPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * MsPerMinute); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * MsPerHour); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * MsPerDay); }

    // The components, which are all negative in a negative span.
    int Days() const { return int(ms / MsPerDay); }
    int Hours() const { return int(ms / MsPerHour % 24); }
    int Minutes() const { return int(ms / MsPerMinute % 60); }
    int Seconds() const { return int(ms / MsPerSecond % 60); }
    int Milliseconds() const { return int(ms % MsPerSecond); }

    double TotalDays() const { return double(ms) / MsPerDay; }
    double TotalHours() const { return double(ms) / MsPerHour; }
    double TotalMinutes() const { return double(ms) / MsPerMinute; }
    double TotalSeconds() const { return double(ms) / MsPerSecond; }
    int64_t TotalMilliseconds() const { return ms; }

    TimeSpan operator+(TimeSpan other) const { return other.ms += ms, other; }
    TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    TimeSpan operator-() const { return FromMilliseconds(double(-ms)); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ms = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// What a calendar and a wall clock show. Comparing and subtracting look at that alone, whatever the kinds.
class DateTime {
public:
    // The first instant of the year 1.
    DateTime() = default;
    // Throws on a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Throws outside the years 1 to 9999, as all arithmetic here does.
    static DateTime FromUnixMs(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime Epoch() { return FromUnixMs(0); }
    static int DaysInMonth(int year, int month);
    // Reads "2024-03-09", "2024/03/09", "2024.03.09" or "3/9/2024", then an optional time "14:05", "14:05:30.250" or
    // "2:05:30 PM". With a zone ("Z", "+09:00") the result is the local time of that instant.
    static std::optional<DateTime> TryParse(std::string_view text);
    static DateTime Parse(std::string_view text);

    // Milliseconds from 1970-01-01 00:00 on the same wall clock: no zone is applied.
    int64_t UnixMs() const { return ms; }
    DateTimeKind Kind() const { return kind; }
    DateTime WithKind(DateTimeKind newKind) const { return FromUnixMs(ms, newKind); }
    // An unspecified time is taken to be the opposite of what is asked for.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const;
    // Midnight at the start of the day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;
    DateTime AddYears(int count) const { return AddMonths(count * 12); }

    DateTime operator+(TimeSpan span) const { return FromUnixMs(ms + span.TotalMilliseconds(), kind); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromMilliseconds(double(ms - other.ms)); }
    bool operator==(const DateTime& other) const { return ms == other.ms; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ms <=> other.ms; }

private:
    static constexpr int64_t FirstMs = -62'135'596'800'000, LastMs = 253'402'300'799'999;

    static bool Exists(int year, int month, int day, int hour, int minute, int second);

    int64_t ms = FirstMs;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// Patterns use yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h mm m ss s fff tt; a backslash or quotes make text literal.
// The default is "M/d/yyyy h:mm:ss tt".
std::string ToText(DateTime time, std::string_view pattern = {});
// Patterns use dd d hh h mm m ss s fff and show no sign. The default is [-][d.]hh:mm:ss[.fffffff].
std::string ToText(TimeSpan span, std::string_view pattern = {});
