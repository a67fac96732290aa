#include "engine/render/effects/ClipBinding.h"

#include "base/text/Format.h"
#include "engine/render/effects/ClipTrack.h"
#include "engine/scene/Reflect.h"

#include <map>

namespace {

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& name) {
    if (name.empty()) return root;
    Ref<SceneObject> target = root.Find(name);
    if (!target) target = root.FindDescendant(name);
    if (!target) Fail("a clip moves {0}, which {1} does not hold", name, root.Name);
    return target;
}

} // namespace

ClipBinding::ClipBinding(const ClipTrack& track, SceneObject& root) : track(&track) {
    static const std::map<std::string, Kind> objectProperties = {
        {"pos", Kind::Position},      {"x", Kind::X},          {"y", Kind::Y}, {"scale", Kind::Scale},
        {"rotation", Kind::Rotation}, {"active", Kind::Active}};

    const Ref<SceneObject> found = FindTarget(root, track.Target);
    const std::string& name = track.Property;
    if (auto known = objectProperties.find(name); known != objectProperties.end()) {
        kind = known->second;
        changed = found;
        target = &*found;
    } else if (BindField<float>(*found, name, Kind::Number) || BindField<Color>(*found, name, Kind::Tint) ||
               BindField<Sprite>(*found, name, Kind::Picture)) {
        return;
    } else if (name == "alpha" && BindField<Color>(*found, "color", Kind::Number)) {
        field = &static_cast<Color*>(field)->A;
    } else {
        Fail("a clip cannot change the {0} of {1}", name, found->Name);
    }
}

template <class T>
bool ClipBinding::BindField(SceneObject& target, std::string_view name, Kind fieldKind) {
    for (Component* candidate : target.Components()) {
        ComponentType::Place place = ComponentType::Of(*candidate).FindField(*candidate, name);
        if (!place.Declaration || place.Declaration->Type != &FieldTypeOf<T>) continue;
        changed = candidate;
        field = place.Address;
        kind = fieldKind;
        return true;
    }
    return false;
}

void ClipBinding::Apply(float time) {
    if (!changed) return;
    auto [a, b, c, d] = track->ValueAt(time);
    switch (kind) {
    case Kind::Position: return SetOffset({a, b});
    case Kind::X: return SetOffset({a, 0});
    case Kind::Y: return SetOffset({0, a});
    case Kind::Scale: return target->SetLocalScale({a, b, 1});
    case Kind::Rotation: return target->SetLocalRotation(a);
    case Kind::Active: return target->SetActive(track->KeyAt(time).Value[0] != 0);
    case Kind::Number: *static_cast<float*>(field) = a; return;
    case Kind::Tint: *static_cast<Color*>(field) = {a, b, c, d}; return;
    case Kind::Picture: *static_cast<Sprite*>(field) = track->KeyAt(time).Picture; return;
    }
}

void ClipBinding::Release() {
    if (changed && offset != Vec2()) SetOffset({0, 0});
}

// Only the change is applied, so that the object can be moved by others meanwhile.
void ClipBinding::SetOffset(Vec2 value) {
    target->SetLocalPosition(target->LocalPosition() + (value - offset));
    offset = value;
}
