/*
 * Homes until it hits an enemy, then rides on it while a chain is drawn from the parent. Collide
 * makes the switch: it stores the victim and the offset to it, and sets StartDecSpeed. From then
 * on Move calls UpdateDecSpeed, which follows the victim and checks the holding time and the
 * chain's length.
 */
#include "game/battle/missiles/hero/streams/Missile_HeroSparkChain.h"

#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/hero/bases/Tether.h"

COMPONENT(Missile_HeroSparkChain, SeekingMissile, SpeedDecTime, DamagePeriod, MaxDistance, EffectChain,
          EffectStartPoint)

namespace {

constexpr Vec3 ChainStartOffset{0, 1, 0};
// It rides on its victim, so this hardly moves it.
constexpr float LatchedSpeed = 0.0001f;

} // namespace

void Missile_HeroSparkChain::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    SeekingMissile::Init(target, parent);
    PowerByReflect = 100;
    damageTimer.Clear();
    DecTimer = 0;
    CurSpeed = Speed;
    StartDecSpeed = false;
    ShowChain(false);
}

void Missile_HeroSparkChain::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    if (IsWaitingToMove()) return;
    Spin();
    // The answer is kept until the end of the step, so the last frame still moves the spark and
    // counts down its pause.
    const bool letsGo = StartDecSpeed && !UpdateDecSpeed();
    UpdateGuided();
    JObject::Move(CurSpeed);
    damageTimer.CountDown();
    if (!letsGo && !HasReached(AliveTime)) return;
    ShowChain(false);
    CheckParentAndDestroy();
}

bool Missile_HeroSparkChain::UpdateDecSpeed() {
    // With no victim left to ride on, the spark lets go at once.
    if (!Target) return false;
    // If the aim point was at (5, 2) and the spark at (4, 2) when it hit, the offset is (1, 0);
    // once the aim point is at (7, 2), the spark goes to (6, 2).
    SetPosition(Targeting::AimPoint(*Target) - ChainOffsetWithTarget);
    const Vec3 start = Parent->GetPos(true) + ChainStartOffset;
    EffectStartPoint->SetPosition(start);
    const float length = StretchBetween(*EffectChain, start, Position());
    DecTimer += Time::Delta;
    return DecTimer < SpeedDecTime && length <= MaxDistance;
}

void Missile_HeroSparkChain::ShowChain(bool isShown) {
    EffectChain->SetActive(isShown);
    EffectStartPoint->SetActive(isShown);
}

bool Missile_HeroSparkChain::IsCollidable(const JObject& obj) const {
    return IsFirstVictim(obj) && IsEnable && !damageTimer.IsRunning();
}

void Missile_HeroSparkChain::Collide(JObject& obj, int64_t damage) {
    // The pause starts before the early return, so repeated strikes on the held victim are paced
    // too, while the latching below happens once.
    damageTimer.Start(DamagePeriod);
    JEnemy* const victim = dynamic_cast<JEnemy*>(&obj);
    if (!victim || HasHit(obj)) return;
    AddHittedObj(obj);
    StartDecSpeed = true;
    ShowChain(true);
    Target = victim;
    CurSpeed = LatchedSpeed;
    ChainOffsetWithTarget = Targeting::AimPoint(*victim) - Position();
}
