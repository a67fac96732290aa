#include "base/text/Parse.h"

#include <charconv>
#include <cmath>

#include "base/text/Format.h"
#include "base/text/Strings.h"

namespace {

template <class Number>
std::optional<Number> TryParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const char* end = digits.data() + digits.size();
    Number number;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class T>
T Require(std::optional<T> parsed, std::string_view text, const char* wanted) {
    if (!parsed) Fail("\"{0}\" is not {1}", text, wanted);
    return *parsed;
}

template <class T>
std::vector<T> ParseList(std::string_view text, char separator, T (*parse)(std::string_view)) {
    std::vector<T> list;
    if (text.empty()) return list;
    for (const std::string& piece : Split(text, separator))
        list.push_back(parse(piece));
    return list;
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseNumber<int>(text);
}

std::optional<int64_t> TryParseInt64(std::string_view text) {
    return TryParseNumber<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseNumber<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseNumber<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return Require(TryParseInt(text), text, "a 32-bit integer");
}

int64_t ParseInt64(std::string_view text) {
    return Require(TryParseInt64(text), text, "an integer");
}

float ParseFloat(std::string_view text) {
    return Require(TryParseFloat(text), text, "a number");
}

double ParseDouble(std::string_view text) {
    return Require(TryParseDouble(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Require(TryParseBool(text), text, "true or false");
}

std::vector<int> ParseIntList(std::string_view text, char separator) {
    return ParseList(text, separator, ParseInt);
}

std::vector<float> ParseFloatList(std::string_view text, char separator) {
    return ParseList(text, separator, ParseFloat);
}
