#pragma once

#include "base/math/Vector.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SkeletonDefinition;

// A picture for each attachment of a skeleton, by the attachment's index. An empty sprite draws nothing.
using Skin = std::vector<Sprite>;

// A handle to a skeleton of content/skeletons: its bones, pictures and animations. It is as cheap as a pointer and
// stays valid for the whole run. An empty one has no animations and draws nothing.
class SkeletonData {
public:
    SkeletonData() = default;
    explicit SkeletonData(const SkeletonDefinition* definition) : definition(definition) {}

    // The name ignores case. An unknown name gives an empty handle; a faulty file throws with its line.
    static SkeletonData Load(std::string_view name);
    // The name of every skeleton there is.
    static std::vector<std::string> AllNames();

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const SkeletonData&) const = default;

    const std::string& Name() const;
    std::vector<std::string> AnimationNames() const;
    bool HasAnimation(std::string_view name) const;
    // In seconds; 0 for an animation that the skeleton lacks.
    float Duration(std::string_view animation) const;

    std::optional<int> FindSlot(std::string_view name) const;
    std::optional<int> FindAttachment(int slot, std::string_view name) const;
    Skin DefaultSkin() const;
    // The box around the pictures at rest, in pixels of art.
    Bounds RestBounds() const;

    const SkeletonDefinition& Definition() const;

private:
    const SkeletonDefinition* definition = nullptr;
};

// In a template a skeleton is written as its name. An unknown one throws.
void ParseField(SkeletonData& data, std::string_view name);
