/*
 * Turns XML text into a tree of Markup values that own their strings, so the pugixml document can
 * go once Parse returns. Convert walks the elements in document order and takes one LineCounter
 * along, which gives each element its line. Bad XML, a repeated attribute and a missing required
 * one all end in Fail, whose message starts with the file and line.
 */
#include "engine/templates/Markup.h"

#include "base/text/Strings.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {

// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(ptrdiff_t offset) {
        const size_t end = std::clamp(static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)), position, text.size());
        line += static_cast<int>(std::count(text.begin() + position, text.begin() + end, '\n'));
        position = end;
        return line;
    }

private:
    std::string_view text;
    size_t position = 0;
    int line = 1;
};

Markup Convert(const pugi::xml_node& node, std::string_view fileName, LineCounter& lines) {
    Markup markup{.Tag = node.name(), .File = std::string(fileName), .Line = lines.LineAt(node.offset_debug())};
    const auto add = [&](std::string_view name, std::string_view value) {
        if (markup.Find(name)) markup.Fail("\"" + std::string(name) + "\" is given twice");
        // A backslash and an n in the file become a real line break, which XML attributes cannot
        // otherwise keep, as the parser turns theirs into spaces.
        markup.Attributes.push_back({std::string(name), Replace(value, "\\n", "\n")});
    };
    for (const pugi::xml_attribute& attribute : node.attributes())
        add(attribute.name(), attribute.value());
    // Takes the first run of text only. An element with both text and a "text" attribute fails as
    // a duplicate.
    if (!IsBlank(node.text().get())) add("text", Trim(node.text().get()));
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element) markup.Children.push_back(Convert(child, fileName, lines));
    return markup;
}

} // namespace

Markup Markup::Parse(std::string_view xml, std::string_view fileName) {
    LineCounter lines(xml);
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) Markup{.File = std::string(fileName), .Line = lines.LineAt(result.offset)}.Fail(result.description());
    // pugixml reports text without any element as an error, so there is a root element by now.
    return Convert(document.document_element(), fileName, lines);
}

const std::string* Markup::Find(std::string_view name) const {
    for (const Attribute& attribute : Attributes)
        if (attribute.Name == name) return &attribute.Value;
    return nullptr;
}

const std::string& Markup::Require(std::string_view name) const {
    if (const std::string* value = Find(name)) return *value;
    Fail("<" + Tag + "> needs \"" + std::string(name) + "\"");
}

void Markup::Fail(std::string_view problem) const {
    throw MarkupError(File + ":" + std::to_string(Line) + ": " + std::string(problem));
}
