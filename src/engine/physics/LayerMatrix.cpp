/*
 * Turns the text of the layer rules into one bit mask a layer, and looks up layers by name. Parse
 * cuts each line at '#' and hands it to ReadLine, which either names a numbered layer or pairs one
 * layer with others. Names are looked up as a line is read, so a layer must be named above the
 * lines that pair it. Ignored pairs lie in masks of their own, so that restoring one brings back
 * what the text said.
 */
#include "engine/physics/LayerMatrix.h"

#include <sstream>
#include <stdexcept>

namespace {

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range("there is no layer " + std::to_string(layer));
}

// Changes both layers' masks, so that a pair reads the same from either side: pairing 1 with 3
// sets bit 3 in masks[1] and bit 1 in masks[3].
void Pair(LayerMask (&masks)[LayerCount], int first, int second, bool paired = true) {
    masks[first] = paired ? masks[first] | MaskOf(second) : masks[first] & ~MaskOf(second);
    masks[second] = paired ? masks[second] | MaskOf(first) : masks[second] & ~MaskOf(first);
}

} // namespace

LayerMatrix LayerMatrix::Parse(std::string_view text, const std::string& fileName) {
    LayerMatrix matrix;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            matrix.ReadLine(line.substr(0, line.find('#')));
        } catch (const std::exception& error) {
            throw std::runtime_error(fileName + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    return matrix;
}

void LayerMatrix::ReadLine(const std::string& line) {
    std::istringstream words(line);
    std::string name, verb;
    if (!(words >> name)) return;
    words >> verb;
    if (int layer = 0; verb == "=" && words >> layer) {
        CheckLayer(layer);
        if (!names[layer].empty()) throw std::runtime_error("the number is taken by " + names[layer]);
        names[layer] = name;
        return;
    }
    if (verb != "touches" && verb != "blocks") throw std::runtime_error("expected '= NUMBER', 'touches' or 'blocks'");
    for (std::string other; words >> other;) {
        Pair(touched, LayerNamed(name), LayerNamed(other));
        // Blocking adds to touching, so a blocked pair is a touched one too.
        if (verb == "blocks") Pair(blocked, LayerNamed(name), LayerNamed(other));
    }
}

int LayerMatrix::LayerNamed(std::string_view name) const {
    for (int layer = 0; layer < LayerCount; ++layer)
        if (!name.empty() && names[layer] == name) return layer;
    throw std::runtime_error("unknown layer '" + std::string(name) + "'");
}

void LayerMatrix::SetIgnored(int first, int second, bool ignore) {
    CheckLayer(first);
    CheckLayer(second);
    Pair(ignored, first, second, ignore);
}
