#include "game/battle/missiles/enemy/areas/Missile_Laser.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"

COMPONENT(Missile_Laser, Missile, MaxScale, MaxWidth, OrgDeltaWidth, OPTIONAL(SlicedSprite))

namespace {

constexpr float FadeSpeed = 4;

} // namespace

void Missile_Laser::OnCreate() {
    Missile::OnCreate();
    if (SlicedSprite) authoredSize = SlicedSprite->Size;
}

void Missile_Laser::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    DeltaWidth = OrgDeltaWidth;
    CurSpeed = Speed;
    // The last firing has left the sprite at its full length and without width.
    if (SlicedSprite) SlicedSprite->Size = authoredSize;
    const Vec3 scale = SlicedSprite ? Vec3(authoredSize, 1) : OrgLocalScale;
    Object().SetLocalScale(scale);
    CurScaleY = scale.Y;
}

void Missile_Laser::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    Spin();
    UpdateScale();
    SetScale(CurScaleX, CurScaleY, Object().LocalScale().Z);
    if (HasReached(AliveTime)) state.ChangeState(MissileState::collision);
}

void Missile_Laser::UpdateScale() {
    CurSpeed += Accel * Time::Delta;
    const float length = SlicedSprite ? SlicedSprite->Size.X : Object().LocalScale().X;
    CurScaleX = Min(length + CurSpeed * Time::Delta, MaxScale);
    CurScaleY += DeltaWidth * Time::Delta;
    if (DeltaWidth > 0 ? CurScaleY > MaxWidth : CurScaleY < OrgLocalScale.Y) DeltaWidth = -DeltaWidth;
}

void Missile_Laser::SetScale(float length, float width, float depth) {
    if (SlicedSprite)
        SlicedSprite->Size = {length, width};
    else
        Object().SetLocalScale({length, width, depth});
}

void Missile_Laser::Collision() {
    IsCollided = true;
    const float width = CurScaleY - FadeSpeed * Time::Delta;
    CurScaleY = Max(width, 0.f);
    if (width < 0) CheckParentAndDestroy();
    SetScale(CurScaleX, CurScaleY, Object().LocalScale().Z);
}
