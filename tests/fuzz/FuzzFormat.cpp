// Format strings and number patterns, as they come from the text tables and translations: "{0:N0}", "{1,-5}", "0.##".
// A format that does not fit its arguments throws; nothing else may go wrong.
#include "base/text/Format.h"
#include "base/text/Parse.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A few bytes of numbers, then the format, and after a NUL byte a pattern for ToText alone.
    int64_t integer = 0;
    double real = 0;
    if (size < sizeof integer + sizeof real) return 0;
    std::memcpy(&integer, data, sizeof integer);
    std::memcpy(&real, data + sizeof integer, sizeof real);
    const std::string_view rest(reinterpret_cast<const char*>(data) + sizeof integer + sizeof real,
                                size - sizeof integer - sizeof real);
    const size_t cut = rest.find('\0');
    const std::string_view format = rest.substr(0, cut);
    const std::string_view pattern = cut == rest.npos ? std::string_view() : rest.substr(cut + 1);

    const float single = static_cast<float>(real);
    // Numbers must read back as they were.
    std::string grouped = ToText(integer, "N0");
    std::erase(grouped, ',');
    if (ToText(integer) != std::to_string(integer) || grouped != std::to_string(integer) ||
        ToText(integer, "F0") != std::to_string(integer))
        throw std::logic_error("a whole number does not read back: " + std::to_string(integer));
    if (std::isfinite(real) && TryParseDouble(ToText(real)) != real)
        throw std::logic_error("a real does not read back: " + ToText(real));
    if (std::isfinite(single) && TryParseFloat(ToText(single)) != single)
        throw std::logic_error("a single does not read back: " + ToText(single));
    try {
        (void)Format(format, integer, real, single, "text", 7, true);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)FormatList(format, {std::string(pattern), "x"});
    } catch (const std::runtime_error&) {
    }
    for (auto number : {integer, int64_t(int32_t(integer))}) {
        try {
            (void)ToText(number, pattern);
        } catch (const std::runtime_error&) {
        }
    }
    try {
        (void)ToText(real, pattern);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)ToText(single, pattern);
    } catch (const std::runtime_error&) {
    }

    (void)TryParseInt(format);
    (void)TryParseInt64(format);
    (void)TryParseFloat(format);
    (void)TryParseDouble(format);
    (void)TryParseBool(format);
    try {
        (void)ParseIntList(format, ';');
    } catch (const std::runtime_error&) {
    }
    try {
        (void)ParseFloatList(format, ';');
    } catch (const std::runtime_error&) {
    }
    return 0;
}
