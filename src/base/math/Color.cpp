/*
 * Reads colours from hex digits or names and writes them back as hex. A name is looked up as hex
 * text and goes through Parse once more, so both spellings share one decoder.
 */
#include "base/math/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Matched exactly, in lower case. Here "green" is #008000, whereas Color::Green has a full green
// channel.
constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#ffffff"},     {"black", "#000000"},   {"clear", "#00000000"}, {"gray", "#808080"},  {"grey", "#808080"},
    {"silver", "#c0c0c0"},    {"red", "#ff0000"},     {"green", "#008000"},   {"lime", "#00ff00"},  {"blue", "#0000ff"},
    {"lightblue", "#add8e6"}, {"yellow", "#ffff00"},  {"orange", "#ffa500"},  {"brown", "#a52a2a"}, {"cyan", "#00ffff"},
    {"aqua", "#00ffff"},      {"magenta", "#ff00ff"}, {"purple", "#800080"},  {"teal", "#008080"},
};

std::optional<Color> ParseHexDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    // Three or four digits are one per channel, six or eight are two. Without alpha digits the
    // preset 255 stays.
    const size_t width = count > 4 ? 2 : 1;
    unsigned channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < count / width; ++i) {
        const char* first = digits.data() + i * width;
        // Comparing the end pointer also catches a half-read pair: "1g" stops after the 1.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles the digit: 8 becomes 0x88, which is 136.
        if (width == 1) channels[i] *= 0x11;
    }
    return Color::Bytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    for (const auto& [name, hex] : NamedColors)
        if (name == text) return Parse(hex);
    return std::nullopt;
}

std::string Color::Hex(bool withAlpha) const {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string text;
    for (float channel : {R, G, B, A}) {
        // Half a channel is 127.5 and gives 128, "80". NaN passes through clamp, and the mask
        // still keeps the table index in range.
        const long byte = std::lrint(std::clamp(channel, 0.f, 1.f) * 255) & 255;
        text += {Digits[byte / 16], Digits[byte % 16]};
    }
    if (!withAlpha) text.resize(6);
    return text;
}
