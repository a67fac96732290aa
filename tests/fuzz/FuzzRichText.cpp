// The text widget's markup: <color=...>, <size=N> and <b>, which other players' names and messages pass through.
// Escaped text must come back as it was written.
#include "engine/widgets/text/RichText.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const TextSpan& span : ParseRichText(text)) {
        if (span.Characters.empty()) throw std::logic_error("an empty span");
    }
    if (StripRichText(EscapeRichText(text)) != text) throw std::logic_error("escaped text does not show as written");
    (void)Color::Parse(text);
    return 0;
}
