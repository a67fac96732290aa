#include "base/text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "base/text/Parse.h"
#include "base/text/Strings.h"

namespace {

// A number as decimal digits: 0.Digits times ten to the power of Point. Zero has no digits.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Point = 0;

    char DigitAt(int index) const { return index >= 0 && index < int(Digits.size()) ? Digits[index] : '0'; }

    void RoundTo(int decimals) {
        const int kept = Point + decimals;
        const bool up = DigitAt(kept) >= '5';
        Digits.resize(std::clamp(kept, 0, int(Digits.size())));
        if (up) Increment();
        Digits = TrimEnd(Digits, "0");
    }

    void Increment() {
        Digits = TrimEnd(Digits, "9");
        if (!Digits.empty()) {
            ++Digits.back();
            return;
        }
        Digits = "1";
        ++Point;
    }
};

// How a pattern wants a number laid out.
struct Layout {
    std::string Prefix, Suffix;
    int MinWhole = 1, MinDecimals = 0, MaxDecimals = 0;
    bool Grouped = false, Percent = false;
};

Decimal ToDecimal(int64_t number) {
    std::string digits = TrimStart(std::to_string(number), "-0");
    return {number < 0, digits, int(digits.size())};
}

template <class Real>
Decimal ToDecimal(Real number) {
    if (number == 0) return {};
    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::scientific).ptr;
    std::vector<std::string> parts = Split(std::string_view(buffer, end), 'e');
    return {number < 0, Replace(parts[0], ".", ""), ParseInt(parts[1]) + 1};
}

std::string WholePart(const Decimal& number, const Layout& layout) {
    const int length = std::max(number.Digits.empty() ? 0 : number.Point, layout.MinWhole);
    std::string text;
    for (int remaining = length; remaining > 0; --remaining) {
        text += number.DigitAt(number.Point - remaining);
        if (layout.Grouped && remaining > 1 && remaining % 3 == 1) text += ',';
    }
    return text;
}

std::string FractionPart(const Decimal& number, const Layout& layout) {
    const int length =
        std::max(number.Digits.empty() ? 0 : int(number.Digits.size()) - number.Point, layout.MinDecimals);
    std::string text = length > 0 ? "." : "";
    for (int i = 0; i < length; ++i)
        text += number.DigitAt(number.Point + i);
    return text;
}

std::string LayOut(Decimal number, const Layout& layout) {
    if (layout.Percent) number.Point += 2;
    number.RoundTo(layout.MaxDecimals);
    const char* sign = number.Negative && !number.Digits.empty() ? "-" : "";
    return sign + layout.Prefix + WholePart(number, layout) + FractionPart(number, layout) + layout.Suffix;
}

std::string Shortest(Decimal number) {
    constexpr int SmallestPlainPoint = -3, LargestPlainPoint = 15;
    const Layout allDigits{.MaxDecimals = 30};
    if (number.Point >= SmallestPlainPoint && number.Point <= LargestPlainPoint) return LayOut(number, allDigits);
    const int exponent = std::exchange(number.Point, 1) - 1;
    return LayOut(number, allDigits) + (exponent < 0 ? "E" : "E+") + ToText(exponent, "00");
}

bool IsStandard(std::string_view pattern) {
    return pattern.size() <= 3 && std::isalpha(uint8_t(pattern[0])) &&
           pattern.find_first_not_of("0123456789", 1) == pattern.npos;
}

int DigitCount(std::string_view standardPattern, int fallback) {
    return TryParseInt(standardPattern.substr(1)).value_or(fallback);
}

Layout StandardLayout(std::string_view pattern) {
    const int decimals = DigitCount(pattern, 2);
    switch (std::toupper(pattern[0])) {
    case 'D': return {.MinWhole = std::max(DigitCount(pattern, 1), 1)};
    case 'F': return {.MinDecimals = decimals, .MaxDecimals = decimals};
    case 'N': return {.MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true};
    case 'P':
        return {.Suffix = "%", .MinDecimals = decimals, .MaxDecimals = decimals, .Grouped = true, .Percent = true};
    default: Fail("unknown number pattern \"{0}\"", pattern);
    }
}

Layout PictureLayout(std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#."), last = pattern.find_last_of("0#.");
    if (first == pattern.npos) Fail("unknown number pattern \"{0}\"", pattern);
    const std::vector<std::string> sides = Split(pattern.substr(first, last - first + 1), '.');
    const std::string fraction = sides.size() > 1 ? sides[1] : "";
    return {.Prefix = std::string(pattern.substr(0, first)),
            .Suffix = std::string(pattern.substr(last + 1)),
            .MinWhole = int(TrimStart(Replace(sides[0], ",", ""), "#").size()),
            .MinDecimals = int(TrimEnd(fraction, "#").size()),
            .MaxDecimals = int(fraction.size()),
            .Grouped = Contains(sides[0], ","),
            .Percent = Contains(pattern, "%")};
}

Layout LayoutOf(std::string_view pattern) {
    return IsStandard(pattern) ? StandardLayout(pattern) : PictureLayout(pattern);
}

std::string Hexadecimal(int64_t number, std::string_view pattern) {
    char buffer[16];
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), uint64_t(number), 16).ptr);
    return PadLeft(pattern[0] == 'X' ? ToUpper(digits) : std::string(digits), DigitCount(pattern, 0), '0');
}

template <class Real>
std::string RealToText(Real number, std::string_view pattern) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return pattern.empty() ? Shortest(ToDecimal(number)) : LayOut(ToDecimal(number), LayoutOf(pattern));
}

// `inside` is what stands between the braces.
std::optional<std::string> FillPlaceholder(std::string_view inside, const FormatArg* args, size_t count) {
    constexpr int MaxWidth = 1000;
    const size_t colon = inside.find(':');
    const std::vector<std::string> numbers = Split(inside.substr(0, colon), ',');
    const std::optional<int> index = TryParseInt(numbers[0]);
    const std::optional<int> width = numbers.size() > 1 ? TryParseInt(numbers[1]) : 0;
    if (!index || size_t(*index) >= count || numbers.size() > 2) return std::nullopt;
    if (!width || *width > MaxWidth || *width < -MaxWidth) return std::nullopt;

    const std::string text = args[*index].Text(colon == inside.npos ? "" : inside.substr(colon + 1));
    return *width == 0 ? text : *width < 0 ? PadRight(text, -*width) : PadLeft(text, *width);
}

} // namespace

std::string ToText(int64_t number, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(number);
    if (IsStandard(pattern) && std::toupper(pattern[0]) == 'X') return Hexadecimal(number, pattern);
    return LayOut(ToDecimal(number), LayoutOf(pattern));
}

std::string ToText(float number, std::string_view pattern) {
    return RealToText(number, pattern);
}

std::string ToText(double number, std::string_view pattern) {
    return RealToText(number, pattern);
}

std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count) {
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < format.size() && format[i + 1] == c) {
            text += format[++i];
        } else {
            const size_t close = c == '{' ? format.find('}', i) : format.npos;
            const auto filled =
                close == format.npos ? std::nullopt : FillPlaceholder(format.substr(i + 1, close - i - 1), args, count);
            if (!filled) Fail("the format \"{0}\" does not fit its {1} arguments", format, count);
            text += *filled;
            i = close;
        }
    }
    return text;
}

std::string FormatList(std::string_view format, const std::vector<std::string>& args) {
    std::vector<FormatArg> list;
    for (const std::string& arg : args)
        list.emplace_back(arg);
    return FormatArgs(format, list.data(), list.size());
}

void ThrowError(const std::string& message) {
    throw std::runtime_error(message);
}
