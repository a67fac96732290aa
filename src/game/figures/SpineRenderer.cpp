/*
 * Turns a direction into one of eight slices, and the slice and a plain name into the animation
 * that the skeleton plays and the side it is mirrored to. Init has to fill AnimationNames first,
 * since a name that is not listed there is recorded but not played. The slice last faced and the
 * current names are kept, so a turn can carry the same animation over to its new direction.
 */
#include "game/figures/SpineRenderer.h"

#include "base/data/Lists.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"

#include <cmath>

COMPONENT(SpineRenderer, Component, IsFlip, IsUI, LockRotation, LockAnimation, equippables)

namespace {

// Side, half back, back, half front and front, counter-clockwise from the right.
constexpr int SliceCount = 8;
// Both tables are indexed by slice and must stay in step. Slices 1 and 3 share the "hb"
// animations, and slice 1 mirrors them.
constexpr std::string_view dirStr[SliceCount] = {"s", "hb", "b", "hb", "s", "hf", "f", "hf"};
constexpr bool flipX[SliceCount] = {true, true, false, false, false, false, false, true};

} // namespace

void SpineRenderer::Init() {
    if (const Ref<Skeleton> skeleton = GetSkeleton()) AnimationNames = skeleton->Data().AnimationNames();
}

Ref<Skeleton> SpineRenderer::GetSkeleton() const {
    return GetComponent<Skeleton>();
}

// Half a step is added so that each slice is centred on its direction. With 8 slices a step is 45
// degrees: straight up gives 22.5 + 90 = 112.5, and so slice 2; straight down gives -67.5, which
// becomes 292.5, and so slice 6.
int SpineRenderer::DirectionToIndex(Vec2 direction, int sliceCount) {
    const float step = 360.f / sliceCount;
    float angle = step / 2 + direction.Normalized().Degrees();
    if (angle < 0) angle += 360;
    // An angle just below 0 rounds up to a full turn.
    return static_cast<int>(std::floor(angle / step)) % sliceCount;
}

void SpineRenderer::Face(Vec2 direction) {
    lastDirection = DirectionToIndex(direction, SliceCount);
    // A direction that is almost vertical keeps the former side, so the figure does not turn about
    // on tiny sideways moves.
    if (const float sideways = direction.Normalized().X; std::abs(sideways) > ShortestDirection) IsFlip = sideways > 0;
}

void SpineRenderer::InitDirection(Vec2 direction, CharAni ani, bool loop) {
    if (LockAnimation) return;
    Face(direction);
    SetAni(ani, loop);
}

void SpineRenderer::SetDirection(Vec2 direction) {
    if (LockAnimation) return;
    Face(direction);
    // If the slice brings another full name, the animation starts over as a loop, even when it was
    // begun as a single run.
    SetAni(CurAni, true);
}

void SpineRenderer::SetAni(CharAni ani, bool loop, bool forced) {
    SetAni(EnumName(ani), loop, forced);
}

void SpineRenderer::SetAni(std::string_view name, bool loop, bool forced) {
    if (LockAnimation) return;
    const Ref<Skeleton> skeleton = GetSkeleton();
    std::string fullName = GetAniName(lastDirection, name);
    if (fullName != CurAniFullName || forced) {
        if (HasAnimation(fullName)) skeleton->Play(fullName, loop);
        // The name may be a view of CurAni itself, as it is from SetDirection, so it is copied
        // before CurAni is overwritten.
        CurAni = std::string(name);
        CurAniFullName = std::move(fullName);
    }
    // Set even when the animation goes on, because a turn from slice 3 to slice 1 changes only the
    // mirroring.
    skeleton->FlipX = LockRotation ? IsFlip : flipX[lastDirection];
}

std::string SpineRenderer::GetAniName(int slice, std::string_view name) const {
    if (LockRotation) return std::string(name);
    return std::string(dirStr[slice]) + "_" + std::string(name);
}

bool SpineRenderer::HasAnimation(std::string_view fullName) const {
    return Contains(AnimationNames, fullName);
}

bool SpineRenderer::IsAniDone() const {
    // What was asked for never started, so the loop that is still running must not keep the caller waiting.
    if (!CurAniFullName.empty() && !HasAnimation(CurAniFullName)) return true;
    const Ref<Skeleton> skeleton = GetSkeleton();
    return skeleton->IsComplete() && !skeleton->IsLooping();
}

void SpineRenderer::Pause(bool pause) {
    // Resuming sets the speed to 1, whatever it was before the pause.
    GetSkeleton()->TimeScale = pause ? 0 : 1;
}

void SpineRenderer::SetAniAlpha(float alpha) {
    GetSkeleton()->Tint.A = alpha;
}

void SpineRenderer::SetBlinkColor(Color color, float phase) {
    const Ref<Skeleton> skeleton = GetSkeleton();
    skeleton->FlashColor = color;
    skeleton->Flash = phase;
}
