#pragma once

#include "engine/scene/Component.h"

struct ClipTrack;

// A clip's tracks. They never change, so every copy of a template shares them.
struct ClipTracks {
    const std::vector<ClipTrack>* List = nullptr;
};
// Reads tracks parted by semicolons.
void ParseField(ClipTracks& tracks, std::string_view text);

// A short keyframed motion, named after its object, for a ClipPlayer to play. docs/art.md says how to write one.
class AnimationClip : public Component {
public:
    ClipTracks Keyframes;
    bool Loop = false;

    const std::string& Name() const { return Object().Name; }
    const std::vector<ClipTrack>& Tracks() const;
    // The time of the last key.
    float Length() const;
};
