#pragma once

#include "base/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A stretch of text with one look.
struct TextSpan {
    std::string Characters;
    std::optional<Color> Tint;
    std::optional<float> Size;
    bool Bold = false;
};

// Reads <color=#hex or name>, <size=N> and <b>, which nest. Anything else in angle brackets is ordinary text.
std::vector<TextSpan> ParseRichText(std::string_view markup);
std::string StripRichText(std::string_view markup);
// Markup that shows the text as it is written, for putting what a player typed between tags.
std::string EscapeRichText(std::string_view text);
