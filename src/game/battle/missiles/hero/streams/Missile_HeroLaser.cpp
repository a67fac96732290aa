#include "game/battle/missiles/hero/streams/Missile_HeroLaser.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"

COMPONENT(Missile_HeroLaser, Missile, MaxScale, MaxWidth, OrgDeltaWidth, OPTIONAL(SlicedSprite), DamagePeriod,
          MaxTarget, HasHitBuff, MultiHitBuffPower, HitBuffAliveTime, HitBuffLimitCount)

namespace {

constexpr float NarrowingSpeed = 4;

} // namespace

void Missile_HeroLaser::OnCreate() {
    Missile::OnCreate();
    if (SlicedSprite) authoredSize = SlicedSprite->Size;
}

void Missile_HeroLaser::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    CurSpeed = Speed;
    DeltaWidth = OrgDeltaWidth;
    if (SlicedSprite) SlicedSprite->Size = authoredSize;
    Object().SetLocalScale(SlicedSprite ? Vec3(authoredSize.X, authoredSize.Y, 1) : OrgLocalScale);
    CurScaleY = Object().LocalScale().Y;
    PenetrationDic.Clear();
    AddedBuff = false;
}

void Missile_HeroLaser::Move() {
    if (state.IsFirstFrame()) Open();
    Spin();
    PenetrationDic.CountDown();
    UpdateScale();
    SetScale(CurScaleX, CurScaleY);
    Linger();
    if (HasReached(AliveTime)) state.ChangeState(MissileState::collision);
}

void Missile_HeroLaser::Open() {
    OrgPos = Position();
    BeginAimed();
    if (HasHitBuff)
        Power = RoundToInt(((MultiHitBuffPower - 1) * float(Parent->SupportMissileValue) + 1) * float(Power));
}

void Missile_HeroLaser::UpdateScale() {
    const float length = SlicedSprite ? SlicedSprite->Size.X : Object().LocalScale().X;
    CurSpeed += Accel * Time::Delta;
    CurScaleX = Min(length + CurSpeed * Time::Delta, MaxScale);
    CurScaleY += DeltaWidth * Time::Delta;
    if (DeltaWidth > 0 ? CurScaleY > MaxWidth : CurScaleY < OrgLocalScale.Y) DeltaWidth = -DeltaWidth;
}

void Missile_HeroLaser::SetScale(float length, float width) {
    if (SlicedSprite)
        SlicedSprite->Size = {length, width};
    else
        Object().SetLocalScale({length, width, Object().LocalScale().Z});
}

void Missile_HeroLaser::Collision() {
    IsCollided = true;
    const float width = CurScaleY - NarrowingSpeed * Time::Delta;
    CurScaleY = Max(width, 0.f);
    if (width < 0) CheckParentAndDestroy();
    SetScale(CurScaleX, CurScaleY);
}

void Missile_HeroLaser::Collide(JObject& obj, int64_t damage) {
    RecordHitOnce(obj);
    PenetrationDic.Set(obj.Idx, DamagePeriod);
    if (AddedBuff || !HasHitBuff || !Parent->ApplyMissileSupportValue(1, HitBuffAliveTime, HitBuffLimitCount)) return;
    Power = RoundToInt(MultiHitBuffPower * float(Power));
    AddedBuff = true;
}
