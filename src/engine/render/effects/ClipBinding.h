#pragma once

#include "engine/scene/Component.h"

struct ClipTrack;

// A clip's track, tied to the object or the component field that it moves. The player that holds it keeps the track.
class ClipBinding {
public:
    // Moves nothing.
    ClipBinding() = default;
    // Throws when the target or its property is not there.
    ClipBinding(const ClipTrack& track, SceneObject& root);

    // Sets what the track it was made for gives at this time.
    void Apply(const ClipTrack& track, float time);
    // Takes back what a position track has added.
    void Release();
    // Moves nothing from now on if a scene load has freed the target (Lifecycle::Reclaims).
    void LetGoIfFreed();

private:
    enum class Kind : uint8_t { None, Position, X, Y, Scale, Rotation, Active, Number, Tint, Picture };

    template <class T>
    bool BindField(SceneObject& target, std::string_view name, Kind fieldKind);
    template <class T>
    void Write(T& place, const T& value);
    void SetActive(bool value);
    void SetOffset(Vec2 value);

    // A player applies its bindings in every frame, so each keeps what it changes in as few bytes as it can, two to a
    // cache line: the one thing whose memory it writes, the object or the component that holds the field, whose Ref
    // says whether it is still there (a component goes with its object), and the address of what it writes beside it.
    Ref<Tracked> changed;
    union {
        SceneObject* target = nullptr;
        void* field;
    };
    Vec2 offset;
    Kind kind = Kind::None;
};
