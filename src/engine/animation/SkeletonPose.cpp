/*
 * Turns a clip at a moment into a list of pictures to draw. Sample comes first and fills the bone
 * and slot states; BlendTowards may then mix in another sampled pose, and Pieces places the bones
 * and collects what is visible. Bone states are offsets from rest, so a fresh one changes nothing.
 */
#include "engine/animation/SkeletonPose.h"

#include <cmath>

void SkeletonPose::Sample(const SkeletonDefinition& skeleton, const SkeletonClip* clip, float time) {
    // Each sample starts from rest, so nothing of the previous pose lingers in bones or slots that
    // the clip does not drive.
    bones.assign(skeleton.Bones.size(), {});
    slots.clear();
    for (const Slot& slot : skeleton.Slots)
        slots.push_back({slot.Attachment, slot.Tint});
    if (!clip) return;
    for (const Timeline& timeline : clip->Timelines)
        Apply(timeline, timeline.Sample(time, clip->Duration));
}

// Timelines of one channel add up, so an animation can build on another.
void SkeletonPose::Apply(const Timeline& timeline, const KeyValue& value) {
    // Turns of 10 and 5 make 15, and scales of 2 and 3 make 6. Show cannot be combined, so there
    // the last timeline wins.
    const int target = timeline.Target;
    switch (timeline.Drives) {
    case Channel::Move: bones[target].Move += Vec2(value[0], value[1]); break;
    case Channel::Turn: bones[target].Turn += value[0]; break;
    case Channel::Scale: bones[target].Scale = bones[target].Scale * Vec2(value[0], value[1]); break;
    case Channel::Alpha: bones[target].Alpha *= value[0]; break;
    case Channel::Tint: slots[target].Tint = slots[target].Tint * Color(value[0], value[1], value[2], value[3]); break;
    case Channel::Show: slots[target].Attachment = static_cast<int>(value[0]); break;
    }
}

void SkeletonPose::BlendTowards(const SkeletonPose& other, float fraction) {
    for (size_t i = 0; i < bones.size(); ++i) {
        BoneState& bone = bones[i];
        const BoneState& goal = other.bones[i];
        bone.Move = Lerp(bone.Move, goal.Move, fraction);
        // Takes the shorter way round: from 350 to 10 degrees the remainder is 20, not -340, so
        // half way is 360. Alpha and the slots stay those of this pose.
        bone.Turn += std::remainder(goal.Turn - bone.Turn, 360.f) * fraction;
        bone.Scale = Lerp(bone.Scale, goal.Scale, fraction);
    }
}

void SkeletonPose::PlaceBones(const SkeletonDefinition& skeleton) {
    const PlacedBone figure{Affine::From({}, 0, {skeleton.Scale, skeleton.Scale})};
    placed.resize(bones.size());
    // Relies on parents coming before their children, so that a parent is already placed when its
    // child needs it.
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = skeleton.Bones[i];
        const BoneState& state = bones[i];
        const bool isRoot = bone.Parent < 0;
        const PlacedBone& parent = isRoot ? figure : placed[bone.Parent];
        // Joints are places in the figure, but the transform needs the step from the parent:
        // joints at (0, 10) and (3, 14) give (3, 4).
        const Vec2 offset = isRoot ? bone.Joint : bone.Joint - skeleton.Bones[bone.Parent].Joint;
        placed[i] = {parent.ToFigure * Affine::From(offset + state.Move, state.Turn * bone.Swing, state.Scale),
                     parent.Alpha * state.Alpha};
    }
}

// The result is a member that the next call overwrites. The skeleton must be the one that was
// sampled, as slots and bones are matched by index. Alpha multiplies down the bones, so a faded
// parent fades all that hangs on it.
const std::vector<SkeletonPose::Piece>& SkeletonPose::Pieces(const SkeletonDefinition& skeleton) {
    PlaceBones(skeleton);
    pieces.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = skeleton.Slots[i];
        const PlacedBone& bone = placed[slot.Bone];
        const Color tint = slots[i].Tint.WithAlpha(slots[i].Tint.A * bone.Alpha);
        if (slots[i].Attachment < 0 || tint.A <= 0) continue;
        pieces.push_back({slots[i].Attachment, bone.ToFigure * slot.Placement, tint, slot.Additive});
    }
    return pieces;
}
