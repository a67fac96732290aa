/*
 * Reads a line of text into keys sorted by time, and gives the value between two keys at any time.
 * Parse cuts the line at commas and has ParseKey read each piece; ValueAt finds the key last
 * reached with KeyAt and eases towards the next one.
 */
#include "engine/render/effects/ClipTrack.h"

#include "base/math/Color.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"

#include <algorithm>
#include <map>

namespace {

using Ease = ClipTrack::Ease;

const std::map<std::string, Ease> EaseNames = {{"smooth", Ease::Smooth}, {"linear", Ease::Linear},
                                               {"in", Ease::In},         {"out", Ease::Out},
                                               {"back", Ease::Back},     {"step", Ease::Step}};

// Takes progress from 0 to 1. Back goes past the goal and returns: at 0.5 it gives 1.0875. Step
// stays at 0, so the value jumps when KeyAt moves to the next key.
float Eased(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;
    float rest = 1 - t;
    switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - rest * rest;
    case Ease::Back: return 1 - rest * rest * ((Overshoot + 1) * rest - Overshoot);
    case Ease::Step: break;
    }
    return 0;
}

// Needs at least one word. "1.3" becomes 1.3 in all four places, "2 5" becomes 2, 5, 2, 2, and a
// true or false counts as 1 or 0.
ClipTrack::Numbers ParseNumbers(const std::vector<std::string>& words) {
    if (words[0].starts_with('#')) {
        std::optional<Color> color = Color::Parse(words[0]);
        if (!color) Fail("{0} is not a colour", words[0]);
        return {color->R, color->G, color->B, color->A};
    }
    std::optional<bool> truth = TryParseBool(words[0]);
    float first = truth ? *truth : ParseFloat(words[0]);
    return {first, words.size() > 1 ? ParseFloat(words[1]) : first, first, first};
}

ClipTrack::Key ParseKey(const std::string& text, bool isPicture) {
    std::vector<std::string> sides = Split(text, ':');
    std::vector<std::string> words = SplitNonEmpty(sides.back(), ' ');
    if (sides.size() != 2 || words.empty()) Fail("\"{0}\" is not \"time: value\"", Trim(text));

    ClipTrack::Key key{.Time = ParseFloat(sides[0])};
    // A lone word is the value even if it is also the name of an ease, as a key cannot do without
    // a value.
    if (auto ease = EaseNames.find(words.back()); ease != EaseNames.end() && words.size() > 1) {
        key.Approach = ease->second;
        words.pop_back();
    }
    // Counted after the ease is taken off, so "0.2: 1 2 out" passes.
    if (words.size() > 2) Fail("\"{0}\" has too many values", Trim(text));
    if (isPicture)
        ParseField(key.Picture, Join(" ", words));
    else
        key.Value = ParseNumbers(words);
    return key;
}

} // namespace

ClipTrack ClipTrack::Parse(std::string_view line) {
    std::string text = Trim(Join(" ", SplitAny(line, WhiteSpace)));
    std::string head = text.substr(0, text.find(' '));
    size_t dot = head.rfind('.');

    // "Icon.scale" gives the target Icon and the property scale. With no dot, npos + 1 wraps round
    // to 0 and the whole head is the property.
    ClipTrack track{.Target = dot == std::string::npos ? "" : head.substr(0, dot),
                    .Property = ToLower(head.substr(dot + 1))};
    for (const std::string& key : Split(text.substr(head.size()), ','))
        track.Keys.push_back(ParseKey(key, track.Property == "sprite"));
    // Equal times pass, which makes a jump: with 0: 1, 0.5: 2, 0.5: 5 the value nears 2 and is 5
    // from 0.5 on.
    if (!std::ranges::is_sorted(track.Keys, {}, &Key::Time)) Fail("the keys of {0} are out of order", head);
    return track;
}

// Needs at least one key. The search begins at the second, so a time before the first key still
// gives the first.
const ClipTrack::Key& ClipTrack::KeyAt(float time) const {
    return *(
        std::upper_bound(Keys.begin() + 1, Keys.end(), time, [](float t, const Key& key) { return t < key.Time; }) - 1);
}

ClipTrack::Numbers ClipTrack::ValueAt(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &Keys.back() || time <= from.Time) return from.Value;
    const Key& to = *(&from + 1);
    // Never divides by zero, since KeyAt puts the next key later than this time. For "0: 1, 0.2:
    // 1.3 out" at 0.1, half the way eases to 0.75 and gives 1.225.
    float progress = Eased(to.Approach, (time - from.Time) / (to.Time - from.Time));
    Numbers value;
    for (size_t i = 0; i < value.size(); ++i)
        value[i] = from.Value[i] + (to.Value[i] - from.Value[i]) * progress;
    return value;
}
