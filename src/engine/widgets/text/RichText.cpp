/*
 * Scans markup once and cuts it into spans, starting a new span after each tag it accepts. Each
 * kind of tag has its own stack of open values, and the top of each stack gives the look of the
 * next span. Stripping runs the same parser and joins the characters, so both agree on what counts
 * as a tag.
 */
#include "engine/widgets/text/RichText.h"

#include <charconv>

namespace {

constexpr int LargestSize = 300;

// The tags that are open at some point of the text.
class OpenTags {
public:
    // False when the tag is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return Open(colors, Color::Parse(ValueOf(tag)));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(ValueOf(tag)));
        if (tag == "b") return Open(bolds, std::optional(true));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag == "/b") return Close(bolds);
        return false;
    }

    TextSpan NewSpan() const {
        TextSpan span{.Bold = !bolds.empty()};
        if (!colors.empty()) span.Tint = colors.back();
        if (!sizes.empty()) span.Size = sizes.back();
        return span;
    }

private:
    static std::string_view ValueOf(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
        return quoted ? value.substr(1, value.size() - 2) : value;
    }

    static std::optional<float> ParseSize(std::string_view text) {
        int size = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The whole value must be a number, so "12px" fails. Empty or overflowing input leaves
        // `size` at 0 and fails too.
        if (end != text.data() + text.size() || size <= 0 || size > LargestSize) return std::nullopt;
        return static_cast<float>(size);
    }

    // A value that could not be parsed opens nothing, and the false result leaves the tag in the
    // text as it was written.
    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    // A closing tag with nothing open is still swallowed. Only its own kind is closed, so "</b>"
    // inside a colour leaves the colour on.
    static bool Close(auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<bool> bolds;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view markup) {
    std::vector<TextSpan> spans(1);
    OpenTags tags;
    for (size_t at = 0; at < markup.size(); ++at) {
        // Stops at the next bracket of either kind. In "<<b>" the first bracket meets another "<",
        // so it is kept as text and the scan goes on to the real tag.
        const size_t end = markup[at] == '<' ? markup.find_first_of("<>", at + 1) : markup.npos;
        if (end != markup.npos && markup[end] == '>' && tags.Apply(markup.substr(at + 1, end - at - 1))) {
            spans.push_back(tags.NewSpan());
            at = end;
        } else {
            spans.back().Characters += markup[at];
        }
    }
    // Tags side by side leave empty spans between them. Empty markup therefore gives no spans at
    // all.
    std::erase_if(spans, [](const TextSpan& span) { return span.Characters.empty(); });
    return spans;
}

std::string StripRichText(std::string_view markup) {
    std::string plain;
    for (const TextSpan& span : ParseRichText(markup))
        plain += span.Characters;
    return plain;
}

std::string EscapeRichText(std::string_view text) {
    // A bracket opens no tag when another comes before its end, so each is followed by a pair that changes nothing.
    std::string markup;
    for (char character : text)
        markup += character == '<' ? std::string_view("<<b></b>") : std::string_view(&character, 1);
    return markup;
}
