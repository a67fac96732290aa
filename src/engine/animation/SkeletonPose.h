#pragma once

#include "engine/animation/SkeletonDefinition.h"

#include <vector>

// Where a skeleton's bones are, and what its slots show, at one moment.
class SkeletonPose {
public:
    // One picture, ready to draw. `ToFigure` takes its pixels of art into the figure's.
    struct Piece {
        int Attachment = 0;
        Affine ToFigure;
        Color Tint;
        bool Additive = false;
    };

    // Takes the pose of a clip at a time, or the rest pose without a clip.
    void Sample(const SkeletonDefinition& skeleton, const SkeletonClip* clip, float time);
    // Moves the bones towards another pose of the same skeleton, by a fraction from 0 to 1.
    void BlendTowards(const SkeletonPose& other, float fraction);
    // The visible pieces, from back to front.
    const std::vector<Piece>& Pieces(const SkeletonDefinition& skeleton);

private:
    struct BoneState {
        Vec2 Move;
        float Turn = 0;
        Vec2 Scale{1, 1};
        float Alpha = 1;
    };
    struct SlotState {
        int Attachment = 0;
        Color Tint;
    };
    struct PlacedBone {
        Affine ToFigure;
        float Alpha = 1;
    };

    void Apply(const Timeline& timeline, const KeyValue& value);
    void PlaceBones(const SkeletonDefinition& skeleton);

    std::vector<BoneState> bones;
    std::vector<SlotState> slots;
    std::vector<PlacedBone> placed;
    std::vector<Piece> pieces;
};
