#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "engine/render/Sprite.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// What a skeleton's text says, with every name resolved. Lengths are in pixels of art, y up.

// A joint. At rest no bone is turned or scaled, so `Joint` is simply its place in the figure.
struct Bone {
    std::string Name;
    int Parent = -1;
    Vec2 Joint;
    // How much of an animation's turn it takes: an arm that holds a staff swings less than a free one.
    float Swing = 1;
};

// A place on a bone that shows one attachment at a time. Slots are drawn in order.
struct Slot {
    std::string Name;
    int Bone = 0;
    int Attachment = 0;
    Affine Placement;
    Color Tint;
    bool Additive = false;
};

// A picture that a slot can show. The one it shows at rest has the slot's own name.
struct Attachment {
    std::string Name;
    int Slot = 0;
    Sprite Picture;
};

// The first four move a bone, the last two change a slot.
enum class Channel { Move, Turn, Scale, Alpha, Tint, Show };
enum class Easing { Smooth, Linear, In, Out, Step };

using KeyValue = std::array<float, 4>;

struct Keyframe {
    float Time = 0;
    KeyValue Value{};
    // How the value travels from this key to the next.
    Easing Ease = Easing::Smooth;
};

// One channel of one bone or slot over time: either keys, or a sine wave about the rest value.
struct Timeline {
    Channel Drives = Channel::Move;
    int Target = 0;
    std::vector<Keyframe> Keys;
    KeyValue Amplitude{};
    float Cycles = 1, Lag = 0;

    KeyValue Sample(float time, float duration) const;
};

struct SkeletonClip {
    std::string Name;
    float Duration = 0;
    std::vector<Timeline> Timelines;
};

struct SkeletonDefinition {
    std::string Name;
    float Scale = 1;
    // Parents come before their children; the first is "root".
    std::vector<Bone> Bones;
    std::vector<Slot> Slots;
    std::vector<Attachment> Attachments;
    std::vector<SkeletonClip> Clips;

    const SkeletonClip* FindClip(std::string_view name) const;
    // -1 when the slot has none of that name.
    int IndexOfAttachment(int slot, std::string_view name) const;
};
