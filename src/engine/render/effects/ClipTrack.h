#pragma once

#include "engine/render/Sprite.h"

#include <array>

// The keyframes of one property of one object, read from a line such as "Icon.scale 0: 1, 0.2: 1.3 out, 0.5: 1".
struct ClipTrack {
    // How a value is reached from the key before it.
    enum class Ease { Smooth, Linear, In, Out, Back, Step };
    // One number fills every place, a vector two, a colour all four.
    using Numbers = std::array<float, 4>;

    struct Key {
        float Time = 0;
        Numbers Value{};
        Sprite Picture;
        Ease Approach = Ease::Smooth;
    };

    // A descendant's name or path; empty for the player's own object.
    std::string Target;
    std::string Property;
    std::vector<Key> Keys;

    // Throws on a malformed line.
    static ClipTrack Parse(std::string_view line);

    // The last key that has been reached, or the first.
    const Key& KeyAt(float time) const;
    Numbers ValueAt(float time) const;
};
