/*
 * Answers questions about skeletons through a handle that holds only a pointer to a definition.
 * The definitions belong to one library, which is filled from the content files at the first
 * lookup and kept until the program ends. The queries go through Definition(), which gives an
 * empty definition for a null handle, so they need no null check of their own.
 */
#include "engine/animation/SkeletonData.h"

#include "engine/animation/SkeletonLibrary.h"
#include "engine/animation/SkeletonPose.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <stdexcept>

namespace {

SkeletonLibrary ReadShippedSkeletons() {
    SkeletonLibrary library;
    for (const std::string& path : Assets::List("skeletons", ".skel"))
        library.AddFile(Assets::Read(path).value(), path);
    return library;
}

SkeletonLibrary& Shipped() {
    // Filled at the first call and never again, so a folder mounted after that adds no skeletons.
    // If a file throws while being added, the library stays unset and the next call reads
    // everything anew.
    static SkeletonLibrary library = ReadShippedSkeletons();
    return library;
}

// The first point becomes a box of no size. Starting from a default box instead would pull that
// box's own corners into the result.
void Include(std::optional<Bounds>& box, Vec2 point) {
    if (!box) box = Bounds{point, point};
    box->Min = {std::min(box->Min.X, point.X), std::min(box->Min.Y, point.Y)};
    box->Max = {std::max(box->Max.X, point.X), std::max(box->Max.Y, point.Y)};
}

} // namespace

SkeletonData SkeletonData::Load(std::string_view name) {
    return Shipped().Find(name);
}

std::vector<std::string> SkeletonData::AllNames() {
    return Shipped().Names();
}

const SkeletonDefinition& SkeletonData::Definition() const {
    static const SkeletonDefinition empty;
    return definition ? *definition : empty;
}

const std::string& SkeletonData::Name() const {
    return Definition().Name;
}

std::vector<std::string> SkeletonData::AnimationNames() const {
    std::vector<std::string> names;
    for (const SkeletonClip& clip : Definition().Clips)
        names.push_back(clip.Name);
    return names;
}

bool SkeletonData::HasAnimation(std::string_view name) const {
    return Definition().FindClip(name) != nullptr;
}

float SkeletonData::Duration(std::string_view animation) const {
    const SkeletonClip* clip = Definition().FindClip(animation);
    return clip ? clip->Duration : 0;
}

std::optional<int> SkeletonData::FindSlot(std::string_view name) const {
    const std::vector<Slot>& slots = Definition().Slots;
    const auto found = std::ranges::find(slots, name, &Slot::Name);
    if (found == slots.end()) return std::nullopt;
    return static_cast<int>(found - slots.begin());
}

std::optional<int> SkeletonData::FindAttachment(int slot, std::string_view name) const {
    const int index = Definition().IndexOfAttachment(slot, name);
    return index < 0 ? std::nullopt : std::optional(index);
}

// Pushed in the order of the attachments, because a skin is looked up by attachment index.
Skin SkeletonData::DefaultSkin() const {
    Skin skin;
    for (const Attachment& attachment : Definition().Attachments)
        skin.push_back(attachment.Picture);
    return skin;
}

// Poses the skeleton without a clip and boxes the pieces that would be drawn, so hidden and fully
// transparent slots do not count. All four corners are taken through the transform, since a turned
// picture can have its extremes at any of them.
Bounds SkeletonData::RestBounds() const {
    SkeletonPose pose;
    pose.Sample(Definition(), nullptr, 0);
    std::optional<Bounds> box;
    for (const SkeletonPose::Piece& piece : pose.Pieces(Definition())) {
        const Sprite picture = Definition().Attachments[piece.Attachment].Picture;
        if (!picture) continue;
        const Bounds area = picture.Area(1);
        for (const float x : {area.Min.X, area.Max.X})
            for (const float y : {area.Min.Y, area.Max.Y})
                Include(box, piece.ToFigure.Point({x, y}));
    }
    return box.value_or(Bounds());
}

void ParseField(SkeletonData& data, std::string_view name) {
    data = SkeletonData::Load(name);
    // An empty name passes without an error, so a template may leave the skeleton out.
    if (!data && !name.empty()) throw std::runtime_error("there is no skeleton \"" + std::string(name) + "\"");
}
