/*
 * Lengthens a beam while its width swings, and narrows it to nothing once it has hit. The size
 * lives in the sliced sprite if there is one, otherwise in the object's scale.
 */
#include "game/battle/missiles/Beam.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"

COMPONENT(Beam, Missile, MaxScale, MaxWidth, OrgDeltaWidth, OPTIONAL(SlicedSprite))

namespace {

constexpr float NarrowingSpeed = 4; // a second

} // namespace

void Beam::OnCreate() {
    Missile::OnCreate();
    if (SlicedSprite) authoredSize = SlicedSprite->Size;
}

void Beam::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    // Stretch flips the sign of this value, so each firing starts again from the original.
    DeltaWidth = OrgDeltaWidth;
    CurSpeed = Speed;
    // The last firing has left the sprite at its full length and without width.
    if (SlicedSprite) SlicedSprite->Size = authoredSize;
    const Vec3 scale = SlicedSprite ? Vec3(authoredSize, 1) : OrgLocalScale;
    Object().SetLocalScale(scale);
    CurScaleY = scale.Y;
}

void Beam::Stretch() {
    CurSpeed += Accel * Time::Delta;
    const float length = SlicedSprite ? SlicedSprite->Size.X : Object().LocalScale().X;
    CurScaleX = Min(length + CurSpeed * Time::Delta, MaxScale);
    CurScaleY += DeltaWidth * Time::Delta;
    // The sign is tested along with the limit, so a width still outside its range is not turned
    // back again on the next frame.
    if (DeltaWidth > 0 ? CurScaleY > MaxWidth : CurScaleY < OrgLocalScale.Y) DeltaWidth = -DeltaWidth;
    SetScale(CurScaleX, CurScaleY);
}

void Beam::SetScale(float length, float width) {
    if (SlicedSprite)
        SlicedSprite->Size = {length, width};
    else
        Object().SetLocalScale({length, width, Object().LocalScale().Z});
}

void Beam::Collision() {
    IsCollided = true;
    const float width = CurScaleY - NarrowingSpeed * Time::Delta;
    CurScaleY = Max(width, 0.f);
    // This tests the width before clamping, as CurScaleY itself never falls below 0. A width of 2
    // lasts half a second.
    if (width < 0) CheckParentAndDestroy();
    SetScale(CurScaleX, CurScaleY);
}
