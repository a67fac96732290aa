// The text widget's markup: <color=...>, <size=N> and <b>, which other players' names and messages pass through.
// Escaped text must come back as it was written. The text is then shaped and broken into lines at a width that the
// first byte gives, as a text widget does it.
#include "engine/widgets/text/RichText.h"
#include "engine/widgets/text/TextBlock.h"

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

    if (size == 0) return 0;
    const float width = float(data[0]) * 4;
    const TextBlock block(ParseRichText(text.substr(1)), 20, data[0] % 2, 1);
    for (const TextBlock::Line& line : block.Arrange(20, width).Lines) {
        if (line.First < 0 || line.First > line.End || line.End > int(block.Letters().size()))
            throw std::logic_error("a line runs outside its letters");
    }
    (void)block.Fit({width, 100}, true, 30, 10);
    (void)block.Fit({width, 100}, false, 30, 10);
    return 0;
}
