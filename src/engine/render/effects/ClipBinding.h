#pragma once

#include "engine/scene/Component.h"

struct ClipTrack;

// A clip's track, tied to the object or the component field that it moves.
class ClipBinding {
public:
    // Throws when the target or its property is not there.
    ClipBinding(const ClipTrack& track, SceneObject& root);

    void Apply(float time);
    // Takes back what a position track has added.
    void Release();

private:
    enum class Kind { Position, X, Y, Scale, Rotation, Active, Number, Tint, Picture };

    template <class T>
    bool BindField(std::string_view name, Kind fieldKind);
    void SetOffset(Vec2 value);

    const ClipTrack* track;
    Ref<SceneObject> target;
    Kind kind = Kind::Position;
    Ref<Component> component;
    void* field = nullptr;
    Vec2 offset;
};
