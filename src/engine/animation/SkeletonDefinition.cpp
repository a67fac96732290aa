/*
 * Works out the value of a timeline at a moment, from keys or from a wave, and looks up clips and
 * attachments by exact name. Keys win: the wave is used only when a timeline has none.
 */
#include "engine/animation/SkeletonDefinition.h"

#include <algorithm>
#include <cmath>

namespace {

float Eased(Easing ease, float t) {
    switch (ease) {
    case Easing::Smooth: return t * t * (3 - 2 * t);
    case Easing::In: return t * t;
    case Easing::Out: return t * (2 - t);
    // Holds the earlier key's value until the next key is reached.
    case Easing::Step: return 0;
    case Easing::Linear: break;
    }
    return t;
}

// Needs at least one key, sorted by time. Outside the keys the nearest one holds. Between them
// `last.Time <= time < next->Time`, so the division is never by zero, even with two keys at one
// time. With Easing::In, going from 10 at 0 s to 20 at 2 s gives t = 0.25 and 12.5 at 1 s.
KeyValue SampleKeys(const std::vector<Keyframe>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (next == keys.begin()) return keys.front().Value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.Value;

    const float t = Eased(last.Ease, (time - last.Time) / (next->Time - last.Time));
    KeyValue value = last.Value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] += (next->Value[i] - value[i]) * t;
    return value;
}

} // namespace

KeyValue Timeline::Sample(float time, float duration) const {
    if (!Keys.empty()) return SampleKeys(Keys, time);

    const float swing = std::sin((time / duration * Cycles - Lag) * 2 * Pi);
    // Moves and turns rest at 0, while factors such as scale rest at 1. At the crest of the wave
    // an amplitude of 0.1 thus turns by 0.1 but scales by 1.1.
    const float rest = Drives == Channel::Move || Drives == Channel::Turn ? 0.f : 1.f;
    KeyValue value = Amplitude;
    for (float& part : value)
        part = rest + part * swing;
    return value;
}

const SkeletonClip* SkeletonDefinition::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips, name, &SkeletonClip::Name);
    return found == Clips.end() ? nullptr : &*found;
}

int SkeletonDefinition::IndexOfAttachment(int slot, std::string_view name) const {
    for (size_t i = 0; i < Attachments.size(); ++i)
        if (Attachments[i].Slot == slot && Attachments[i].Name == name) return static_cast<int>(i);
    return -1;
}
