/*
 * Turns a clip's text into tracks and readies its owner to play them. Equal texts share one parsed
 * list, which the clips only point to.
 */
#include "engine/render/effects/AnimationClip.h"

#include "base/text/Strings.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/render/effects/ClipTrack.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/ElementKind.h"

#include <algorithm>
#include <map>

namespace {

// Gives the clip a player, and finds a misnamed target while the template's file and line are still known.
void FinishClip(SceneObject& object) {
    SceneObject* owner = object.ParentPointer();
    // Without a parent there is nothing to play on or to check against.
    if (!owner) return;
    if (!owner->GetComponent<ClipPlayer>()) owner->AddComponent<ClipPlayer>();
    // Built only for its checks: the constructor fails on an unknown target or property.
    for (const ClipTrack& track : object.GetComponent<AnimationClip>()->Tracks())
        ClipBinding(track, *owner);
}

} // namespace

COMPONENT(AnimationClip, Component, AS("Text", Keyframes), Loop)
ELEMENT(clip, .Components = {"AnimationClip"}, .Finish = FinishClip)

void ParseField(ClipTracks& tracks, std::string_view text) {
    static std::map<std::string, std::vector<ClipTrack>> parsed;
    std::vector<ClipTrack> list;
    for (const std::string& line : Split(text, ';'))
        if (!IsBlank(line)) list.push_back(ClipTrack::Parse(line));
    // An equal text keeps the list stored first. Map nodes do not move, so the pointer holds as
    // more clips are read.
    tracks.List = &parsed.emplace(text, std::move(list)).first->second;
}

const std::vector<ClipTrack>& AnimationClip::Tracks() const {
    static const std::vector<ClipTrack> none;
    return Keyframes.List ? *Keyframes.List : none;
}

float AnimationClip::Length() const {
    float length = 0;
    // Relies on each track having a key, with its latest one last.
    for (const ClipTrack& track : Tracks())
        length = std::max(length, track.Keys.back().Time);
    return length;
}
