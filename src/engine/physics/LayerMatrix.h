#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int LayerCount = 32;

// One bit a layer.
using LayerMask = uint32_t;
inline constexpr LayerMask AllLayers = ~0u;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((1u << layers) | ...);
}

// The names of the layers and which of them meet, as content/layers.txt has them.
// Layers that touch raise trigger events. Layers that block also keep their solid colliders apart.
class LayerMatrix {
public:
    // Throws with the file's name and the line on any fault.
    static LayerMatrix Parse(std::string_view text, const std::string& fileName);

    // Throws on an unknown name.
    int LayerNamed(std::string_view name) const;
    LayerMask Touched(int layer) const { return touched[layer] & ~ignored[layer]; }
    LayerMask Blocked(int layer) const { return blocked[layer] & ~ignored[layer]; }
    // Suspends or restores what the file says about two layers.
    void SetIgnored(int first, int second, bool ignore);

private:
    void ReadLine(const std::string& line);

    std::string names[LayerCount];
    LayerMask touched[LayerCount] = {}, blocked[LayerCount] = {}, ignored[LayerCount] = {};
};
