#include "engine/render/art/ColorSwap.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// "#ABC" and "#aabbcc" both give "#aabbcc"; what is not a colour gives the empty text.
std::string Canonical(std::string_view color) {
    if ((color.size() != 4 && color.size() != 7) || color[0] != '#') return {};
    std::string result = "#";
    for (unsigned char digit : color.substr(1)) {
        if (!std::isxdigit(digit)) return {};
        result.append(color.size() == 4 ? 2 : 1, static_cast<char>(std::tolower(digit)));
    }
    return result;
}

// Whether a '#' that follows this text begins a link to an id, which may well look like a colour.
bool LeadsToLink(std::string_view text) {
    return text.ends_with("url(") || text.ends_with("href=\"");
}

} // namespace

void ColorSwap::AddPair(std::string_view pair) {
    size_t equals = pair.find('=');
    std::string from = Canonical(pair.substr(0, equals));
    std::string to = equals == std::string_view::npos ? "" : Canonical(pair.substr(equals + 1));
    if (from.empty() || to.empty()) throw std::runtime_error("\"" + std::string(pair) + "\" is not #old=#new");
    replacements[from] = to;
}

void ColorSwap::Add(const ColorSwap& other) {
    for (const auto& [from, to] : other.replacements)
        replacements[from] = to;
}

std::string ColorSwap::Apply(std::string_view svg) const {
    std::string result;
    size_t copied = 0;
    for (size_t start = svg.find('#'); start != std::string_view::npos; start = svg.find('#', start + 1)) {
        size_t end = std::min(svg.find_first_of("\"'; )", start), svg.size());
        auto found = replacements.find(Canonical(svg.substr(start, end - start)));
        if (found == replacements.end() || LeadsToLink(svg.substr(0, start))) continue;
        result.append(svg.substr(copied, start - copied)).append(found->second);
        copied = end;
    }
    return result.append(svg.substr(copied));
}
