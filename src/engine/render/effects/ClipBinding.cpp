#include "engine/render/effects/ClipBinding.h"

#include "base/text/Format.h"
#include "engine/render/effects/ClipTrack.h"
#include "engine/scene/Reflect.h"

#include <cstring>
#include <map>

namespace {

Ref<SceneObject> FindTarget(SceneObject& root, const std::string& name) {
    if (name.empty()) return root;
    Ref<SceneObject> target = root.Find(name);
    if (!target) target = root.FindDescendant(name);
    if (!target) Fail("a clip moves {0}, which {1} does not hold", name, root.Name);
    return target;
}

// Bit for bit, so that whatever a write would change, a zero's sign too, is written.
template <class T>
bool Holds(const T& field, const T& value) {
    return std::memcmp(&field, &value, sizeof(T)) == 0;
}

} // namespace

ClipBinding::ClipBinding(const ClipTrack& track, SceneObject& root) {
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
void ClipBinding::Write(T& place, const T& value) {
    if (!Holds(place, value) && changed) place = value;
}

void ClipBinding::SetActive(bool value) {
    if (target->IsActiveSelf() != value && changed) target->SetActive(value);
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

// A binding holds its target, whose memory stays readable until a scene load frees it (LetGoIfFreed), so a field that
// already holds the value, bit for bit, is left as it is without asking whether the target is still there. A held pose
// then reads only what it would have written, and what is destroyed keeps what it had.
void ClipBinding::Apply(const ClipTrack& track, float time) {
    if (kind == Kind::None) return;
    auto [a, b, c, d] = track.ValueAt(time);
    switch (kind) {
    case Kind::None: return;
    case Kind::Position: return SetOffset({a, b});
    case Kind::X: return SetOffset({a, 0});
    case Kind::Y: return SetOffset({0, a});
    case Kind::Scale:
        if (!Holds(target->LocalScale(), {a, b, 1}) && changed) target->SetLocalScale({a, b, 1});
        return;
    case Kind::Rotation:
        if (!Holds(target->LocalRotation(), a) && changed) target->SetLocalRotation(a);
        return;
    case Kind::Active: return SetActive(track.KeyAt(time).Value[0] != 0);
    case Kind::Number: return Write(*static_cast<float*>(field), a);
    case Kind::Tint: return Write(*static_cast<Color*>(field), {a, b, c, d});
    case Kind::Picture:
        if (changed) *static_cast<Sprite*>(field) = track.KeyAt(time).Picture;
        return;
    }
}

void ClipBinding::LetGoIfFreed() {
    if (changed.IsEmpty()) *this = {};
}

void ClipBinding::Release() {
    if (changed && offset != Vec2()) SetOffset({0, 0});
}

// Only the change is applied, so that the object can be moved by others meanwhile.
void ClipBinding::SetOffset(Vec2 value) {
    if (Holds(offset, value) || !changed) return;
    target->SetLocalPosition(target->LocalPosition() + (value - offset));
    offset = value;
}
