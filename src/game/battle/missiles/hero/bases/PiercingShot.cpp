/*
 * Keeps the books of a shot that can hit more than once. Steer runs the frame before movement, and
 * IsCollidable decides who may be struck. A derived class builds its Collide from the steps here:
 * CountHit, CollideDivision, TryJump or TryPass, then EndOrHalt. The lists of passed and jumped
 * enemies serve both as used-up allowances and as the exponents of the power loss, so an enemy
 * must enter each at most once.
 */
#include "game/battle/missiles/hero/bases/PiercingShot.h"

#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/hero/bases/DivisionEffect.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/sound/JSoundMgr.h"

using Entity::GameConstant;

COMPONENT(PiercingShot, SeekingMissile, ReflectCountBundle, PenetrationCountBundle, MultiHitCountBundle, LockPenetraion,
          DecDamageOnMultiHit, IsStoppedWithPenetration, TimeStoppedWithPenetration, AllowDamagePeriod, DamagePeriod,
          LimitMultiHit, IsDivision, OPTIONAL(DivisionMissile), DivisionMissilePowerMulti, OPTIONAL(DivisionEffect))

namespace {

// An enemy that is struck again is not charged for its own step.
float Decay(float base, float percentUp, const std::vector<std::string>& steps, const std::string& idx) {
    // A bonus of 10 lifts a base of 0.7 to 0.8. With three steps listed, the victim's own among
    // them, the exponent is 2 and the factor 0.64.
    if (percentUp > 0) base += percentUp * 0.01f;
    return SinglePower(base, float(Count(steps) - Contains(steps, idx)));
}

} // namespace

void PiercingShot::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    SeekingMissile::Init(target, parent);
    PassedIdxes.clear();
    MultiHittedIdxes.clear();
    PenetrationDic.Clear();
    PenetrationByIdx.clear();
    ReflectCount = ReflectCountBundle;
    PowerByReflect = 100;
    // A launch that ended during a halt leaves this at 0, and the next one would not move.
    MultiSpeed = 1;
    CurHitCount = 0;
    // With LimitMultiHit 3, two passes and one jump, this is 3 * (2 + 1 + 1) = 12 hits. Without
    // damage periods it is 0, so DontRemoveMissile never holds the shot back.
    LimitMaxHit = AllowDamagePeriod ? LimitMultiHit * (PenetrationCountBundle + MultiHitCountBundle + 1) : 0;
    if (IsDivision) InitDivision(DivisionEffect);
}

bool PiercingShot::Steer() {
    if (state.IsFirstFrame()) BeginAimed();
    // Periods run down even while the shot waits to move.
    PenetrationDic.CountDown();
    if (IsWaitingToMove()) return false;
    Spin();
    UpdateGuided();
    return true;
}

// Two limits apply: the number of strikes on this enemy, and either its running period or, without
// periods, a single hit. A LimitMultiHit of 0 also refuses everyone after the first strike, since
// one strike already reaches it.
bool PiercingShot::IsCollidable(const JObject& obj) const {
    const int strikes = PenetrationByIdx.GetOr(obj.Idx);
    if (strikes > 0 && strikes >= LimitMultiHit) return false;
    return CanHit() && !(AllowDamagePeriod ? PenetrationDic.IsRunning(obj.Idx) : HasHit(obj));
}

float PiercingShot::DecayFactor(const std::string& idx) const {
    if (!DecDamageOnMultiHit) return 1;
    const float passUp = IsMainSkill ? Skills::Instance->PenetrationDamageUp : 0;
    const float jumpUp = IsMainSkill ? Skills::Instance->MultiHitDamageUp : 0;
    // Passes and jumps weaken the shot independently, and the two factors multiply.
    return Decay(GameConstant::PenetrationDecreasePower, passUp, PassedIdxes, idx) *
           Decay(GameConstant::MultiHitDecreasePower, jumpUp, MultiHittedIdxes, idx);
}

// Always starts from the full Power, so the loss is worked out anew at each hit and does not pile
// up. The fraction is dropped.
int64_t PiercingShot::PrepareCollidePower(const std::string& idx) {
    return TruncateToInt64(PowerMulti * (DecayFactor(idx) * float(Power)));
}

void PiercingShot::CountHit(const JObject& obj) {
    ++CurHitCount;
    RecordHitOnce(obj);
    ++PenetrationByIdx[obj.Idx];
    if (AllowDamagePeriod) PenetrationDic.Set(obj.Idx, DamagePeriod);
}

void PiercingShot::CollideDivision(const JObject& obj) {
    if (!IsDivision || !DivisionMissile) return;
    const Vec3 aim = Target ? Targeting::AimPoint(*Target) : obj.GetPos(true);
    for (const Ref<Missile>& part : GameMgr::Instance->Hero->MakeStaticMissile<Missile>(
             Parent, ScaledPower(DivisionMissilePowerMulti), PoolOf(*DivisionMissile), {})) {
        // The part starts at the enemy just struck, so it is told to count that one as hit
        // already.
        part->AddHittedObj(obj);
        part->ParentMissile = this;
        part->SetDirAndPosition(Parent->GetPos(true), aim, {}, 0, 0, 0, 0);
    }
    PlayDivisionEffect(DivisionEffect, Position());
}

// Turns the shot towards the nearest enemy not yet hit, if a jump is left. CountHit must have run,
// or the nearest could be the enemy just struck. An enemy it has jumped from before is not charged
// twice, and the shot then keeps its direction.
bool PiercingShot::TryJump(const JObject& from, int allowed) {
    if (MultiHitCount() >= allowed) return false;
    const Ref<JEnemy> next =
        GameMgr::Instance->GetNearestEnemy(Position(), GameConstant::MultiHitSearchRange, HittedIdxes);
    if (!next) return false;
    if (!Contains(MultiHittedIdxes, from.Idx)) {
        MultiHittedIdxes.push_back(from.Idx);
        SetDir(Targeting::SpatialDirection(GetPos(true), Targeting::AimPoint(*next)));
        CurrentBattle::Play(&JSoundMgr::MultiHit);
    }
    return true;
}

// With one pass allowed, the first enemy is passed and the second gets false. An enemy is listed
// once, however often it is struck.
bool PiercingShot::TryPass(const JObject& obj, int allowed) {
    if (LockPenetraion || PassedCount() >= allowed) return false;
    if (!Contains(PassedIdxes, obj.Idx)) PassedIdxes.push_back(obj.Idx);
    return true;
}

// Only the base Collide ends the shot here. A stopped shot with hits left under LimitMaxHit
// survives, and may halt like one that flies on.
void PiercingShot::EndOrHalt(JObject& obj, int64_t damage, bool isStopped) {
    if (isStopped && !DontRemoveMissile())
        Missile::Collide(obj, damage);
    else if (IsStoppedWithPenetration)
        halt = StartRoutine(StopWithPenetration(TimeStoppedWithPenetration));
}

Routine PiercingShot::StopWithPenetration(float duration) {
    MultiSpeed = 0;
    co_await Seconds(duration);
    MultiSpeed = 1;
}

void PiercingShot::OnSolidContact(const ::Collision& contact) {
    Missile::OnSolidContact(contact);
    // A bounce changes the direction, so a guided shot gives up its target here rather than turn
    // back into the wall.
    LostTarget();
}

void PiercingShot::CollideBlock(Block& block) {
    Missile::CollideBlock(block);
    LostTarget();
}

std::string PiercingShot::PoolOf(const MissileOption& launcher) const {
    return Parent->GetName(launcher.Object().Name);
}

// Rounds to the nearest whole number: Power 7 at a factor of 0.4 gives 2.8, so 3.
int PiercingShot::ScaledPower(float factor) const {
    return RoundToInt(factor * float(Power));
}
