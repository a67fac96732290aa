#pragma once

#include <map>
#include <string>
#include <string_view>

// A set of colour replacements for SVG text. They apply all at once, so two colours can trade places.
class ColorSwap {
public:
    // Takes "#old=#new" and throws on anything else. A later pair for the same colour wins.
    void AddPair(std::string_view pair);
    void Add(const ColorSwap& other);

    std::string Apply(std::string_view svg) const;

private:
    std::map<std::string, std::string> replacements;
};
