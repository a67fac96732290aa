/*
 * Gives each main skill its own extra on top of the shared card effects. Init prepares it at
 * launch: extras attached to the shot are switched off, and effects due every so many shots are
 * decided. OnStruck then reacts to a victim, either by waking an attached missile, by firing
 * another from a pool, or by raising the hero's stats. Each Init calls the base first.
 */
#include "game/battle/missiles/hero/shots/MainSkillShots.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/hero/LimitedStat.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/battle/missiles/Targeting.h"
#include "game/battle/missiles/enemy/areas/Missile_Splash.h"
#include "game/battle/missiles/hero/areas/Missile_HeroScaleUp.h"

COMPONENT(Missile_HeroMainSkill_DeathClaw, Missile_HeroWithOption)
COMPONENT(Missile_HeroMainSkill_ShootingStar, Missile_HeroWithOption)
COMPONENT(Missile_HeroMainSkill_DoubleBlade, Missile_HeroWithOption, AtkSpeedUp, CriRateUp, BuffOverlapLimit)
COMPONENT(Missile_HeroMainSkill_FireBall, Missile_HeroWithOption, OPTIONAL(AppendedMissile), AppendedMissileFrequency,
          AppendedMissilePowerMulti)
COMPONENT(Missile_HeroMainSkill_IceSpear, Missile_HeroWithOption, OPTIONAL(AppendedMissiles), DontAddMyIdxToSubMissile)
COMPONENT(Missile_HeroMainSkill_LightningBolt, Missile_HeroWithOption, OPTIONAL(AppendedMissile), SummonRate)
COMPONENT(Missile_HeroMainSkill_PhoenixRing, Missile_HeroWithOption, AdderCriFrequency)
COMPONENT(Missile_HeroMainSkill_ThunderStorm, Missile_HeroWithOption, OPTIONAL(AppendedMissile),
          AppendedMissilePowerMulti)
COMPONENT(Missile_HeroMainSkill_WindSlash, Missile_HeroWithOption, OPTIONAL(AppendedMissile))

namespace {

constexpr float BladeStackTime = 3;
constexpr float StormRange = 3, StormScatter = 0.3f;
constexpr float TempestGrace = 0.1f;

Vec2 RandomPair(float low, float high) {
    const float x = Random::Range(low, high);
    return {x, Random::Range(low, high)};
}

// The missile is moved before it is switched on, so that it does not appear at its old place.
void ReleaseOn(const JEnemy& victim, Missile& waiting) {
    waiting.SetPosition(Targeting::AimPoint(victim));
    waiting.Object().SetActive(true);
}

} // namespace

// A hit adds a stack of attack speed and one of critical rate for BladeStackTime seconds, each
// held to BuffOverlapLimit.
void Missile_HeroMainSkill_DoubleBlade::OnStruck(JEnemy& victim) {
    LimitedStat::Instance->Add(Common::StatType::atk_speed, AtkSpeedUp, BladeStackTime, true, BuffOverlapLimit);
    LimitedStat::Instance->Add(Common::StatType::cri, CriRateUp, BladeStackTime, true, BuffOverlapLimit);
}

void Missile_HeroMainSkill_FireBall::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_HeroWithOption::Init(target, parent);
    if (AppendedMissile) AppendedMissile->Object().SetActive(false);
    // Settled once at launch, so a shot that pierces several enemies bursts on all of them or on
    // none. It also implies that AppendedMissile is set, which OnStruck relies on.
    UseAppnededMissile = AppendedMissile && IsEveryNthShot(float(AppendedMissileFrequency));
}

void Missile_HeroMainSkill_FireBall::OnStruck(JEnemy& victim) {
    if (!UseAppnededMissile) return;
    Parent->MakeStaticMissile<Missile_Splash>(&victim, ScaledPower(AppendedMissilePowerMulti), PoolOf(*AppendedMissile),
                                              Targeting::AimPoint(victim));
}

void Missile_HeroMainSkill_IceSpear::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_HeroWithOption::Init(target, parent);
    for (const Ref<Missile>& shard : AppendedMissiles) {
        shard->Object().SetActive(false);
        // Keeps the launch delay from waking the shard; it has to wait for OnStruck.
        shard->DontActiveAfterMakeMissileDelay = true;
    }
}

// Wakes the shards at the victim. If the spear strikes again, shards that have not collided yet
// are moved to the new victim, and those that have are left out.
void Missile_HeroMainSkill_IceSpear::OnStruck(JEnemy& victim) {
    for (const Ref<Missile>& shard : AppendedMissiles) {
        if (shard->IsCollided) continue;
        // The shard appears on top of the victim and would otherwise strike it at once.
        // DontAddMyIdxToSubMissile permits just that.
        if (!DontAddMyIdxToSubMissile) shard->AddHittedObj(victim);
        ReleaseOn(victim, *shard);
    }
}

void Missile_HeroMainSkill_LightningBolt::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_HeroWithOption::Init(target, parent);
    if (AppendedMissile) AppendedMissile->Object().SetActive(false);
}

void Missile_HeroMainSkill_LightningBolt::OnStruck(JEnemy& victim) {
    // SummonRate is in percent and is rolled at each hit, so 0 never summons.
    if (AppendedMissile && Random::Range(0, 100) < SummonRate) ReleaseOn(victim, *AppendedMissile);
}

void Missile_HeroMainSkill_PhoenixRing::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_HeroWithOption::Init(target, parent);
    // Both cases are written, or a reused ring would keep the 100 of an earlier launch.
    AdderCri = IsEveryNthShot(float(AdderCriFrequency)) ? 100 : 0;
}

// Sends the storm to an enemy within StormRange of the victim, or to the victim itself when there
// is none.
void Missile_HeroMainSkill_ThunderStorm::OnStruck(JEnemy& victim) {
    if (!AppendedMissile) return;
    Ref<JEnemy> aim = victim.GetNearestEnemy(StormRange);
    if (!aim) aim = &victim;
    for (const Ref<Missile>& storm : GameMgr::Instance->Hero->MakeStaticMissile<Missile>(
             aim, ScaledPower(AppendedMissilePowerMulti), PoolOf(*AppendedMissile), {})) {
        storm->ParentMissile = this;
        // Each axis is drawn by itself, so storms fall within a square reaching 0.3 to each side
        // of the aim point.
        storm->SetPosition(Targeting::AimPoint(*aim) + Vec3(RandomPair(-StormScatter, StormScatter)));
    }
}

void Missile_HeroMainSkill_WindSlash::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_HeroWithOption::Init(target, parent);
    if (AppendedMissile) AppendedMissile->Object().SetActive(false);
}

// May call up a tempest at the victim. It comes from a pool found by name, not from
// AppendedMissile, which Init merely switches off.
void Missile_HeroMainSkill_WindSlash::OnStruck(JEnemy& victim) {
    const Ref<MissileOption> launcher = Launcher();
    const std::string pool = Parent->GetName("tempest");
    if (Random::Range(1, 101) >= launcher->AppendedSpecialSkillFireRate) return;
    // The tempest is left out when its pool does not exist or has no object to spare.
    if (!MissilePool::GetMissileTest(pool) || !MissilePool::IsAvailableObjectRemain(pool)) return;

    const int power =
        RoundToInt(double(int64_t{launcher->AppendedSpecialSkillPower} * GameMgr::Instance->Hero->Power) / 100);
    const auto tempests = Parent->MakeStaticMissile<Missile_HeroScaleUp>(&victim, power, pool, victim.GetPos(true));
    for (const Ref<Missile_HeroScaleUp>& tempest : tempests) {
        // Must follow the creation, because Missile_HeroScaleUp::Init clears these periods. The
        // victim is spared for the first 0.1 seconds, after which the tempest's own period
        // applies.
        tempest->PenetrationDic.Set(victim.Idx, TempestGrace);
        tempest->AddHittedObj(victim);
        tempest->Attr = "wind";
        // Both parts are at least 0.1, so the length is never 0 and the tempest always drifts
        // towards positive x and y.
        tempest->SetDir(RandomPair(0.1f, 1).Normalized());
    }
    // The list may be empty, and front() on an empty one is undefined. The launcher is entered
    // once, from the first tempest.
    if (!tempests.empty()) Parent->CurMissiles.push_back(tempests.front()->Launcher());
}
