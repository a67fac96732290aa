// Choosing an attack, firing its launcher, and calling launchers off again.
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/flow/world/Block.h"
#include "game/battle/flow/world/MissilePool.h"
#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/stats/StatType.h"

using Entity::GameConstant;

namespace {

// The default sound waits for the swing of the animation.
constexpr float DefaultSoundLag = 0.2f;

// The product is taken before the scaling, so 150 percent of a hero power of 200 is 30000 * 0.01 =
// 300. The result keeps its fraction, and the callers cut it off.
float PercentOfHeroPower(int64_t percent) {
    return float(percent * CurrentBattle::Hero()->Power) * 0.01f;
}

// For a summoner the table value is a percentage of the hero's power, and aura debuffs are not
// applied to it. For the others it is the power itself, less the sum of the debuffs: 200 with
// debuffs of 15 loses 30 and gives 170. Debuffs of more than 100 in total would turn it negative,
// hence the floor of 0.
int64_t AttackPower(const JEnemy& attacker) {
    const int64_t power = At(attacker.MissilePower, attacker.SelectedAttackIdx);
    if (attacker.IsSummoner) return Max(0, TruncateToInt(PercentOfHeroPower(power)));
    const int debuff = attacker.GetOthersAsInt(Common::StatType::add_area_debuff_pow);
    return Max(0, power - RoundToInt64(debuff * 0.01f * float(power)));
}

// Missiles without a point of their own fly to `TempTargetPos`, so TakeAim must have run earlier
// in the same attack.
void LaunchSelectedAttack(JEnemy& attacker, bool isMelee) {
    const std::string pool = attacker.GetName(attacker.SelectedAttack().Object().Name);
    attacker.PlayMakeMissileSound(attacker.MakeMissile(attacker.Target, AttackPower(attacker), pool), isMelee);
}

// The aim is taken once, when the attack begins, and kept in the `TempTarget` fields. A target
// that moves on afterwards is not followed from here. `Target` is dereferenced, so an attack state
// must not start without one.
void TakeAim(JEnemy& attacker) {
    attacker.Cloaking(false);
    attacker.TempTargetPos = attacker.Target->GetPos(true, true);
    attacker.TempTargetDir = (attacker.TempTargetPos - attacker.GetPos(true, true)).Normalized();
    attacker.SetDir(attacker.TempTargetDir.XY());
    attacker.SelectedAttackAniDelayTime = attacker.SelectedAttack().AttackAniDelayTime;
}

void PlayAttack(JEnemy& attacker) {
    const MissileOption& launcher = attacker.SelectedAttack();
    attacker.SetCharAni(launcher.AttackAni.empty() ? "attack" : launcher.AttackAni, launcher.AttackAniLoop);
}

// A launcher that controls the attacker's animation is passed over here, because the end of the
// animation says nothing about the end of such an attack.
void EndAttackWithAnimation(JEnemy& attacker) {
    if (!attacker.SelectedAttack().ControlAttackerAni() && attacker.IsCharAniDone()) attacker.EndAttack();
}

Ref<MissileOption> TakeLauncher(JEnemy& attacker, std::string_view poolName) {
    const Ref<MissileOption> launcher = MissilePool::GetMissile(poolName);
    launcher->Init(attacker);
    launcher->PoolKey = poolName;
    return launcher;
}

// The order of the tests decides. The hero's side comes first, so its wall and water missiles
// still get the hero's layer, and a missile with both attributes counts as wall.
int LayerFor(const Missile& missile, const JEnemy& attacker) {
    if (attacker.IsHero() || attacker.IsSummoner || attacker.IsPet) return GameConstant::LayerHeroMissile;
    if (missile.IsWallAttribute) return GameConstant::LayerWallMissile;
    return missile.IsWaterAttribute ? GameConstant::LayerWaterMissile : GameConstant::LayerEnemyMissile;
}

void Arm(Missile& missile, JEnemy& attacker, const Ref<JEnemy>& target, int64_t power) {
    missile.Init(target, attacker);
    missile.OrgPower = missile.Power = power;
    SceneObject& object = missile.Object();
    object.Tag = attacker.MissileTag;
    object.Layer = LayerFor(missile, attacker);
    // A launcher comes from a pool, so its missile may have its Block already; the test prevents a
    // second one.
    if (object.Layer == GameConstant::LayerWallMissile && !object.GetComponent<Block>()) object.AddComponent<Block>();
}

// How the missiles of one firing are aimed. Without a point of its own it follows the attacker's current aim.
struct Aim {
    Ref<JEnemy> Attacker;
    std::optional<Vec3> Point;
    float OffsetX, OffsetY, AddedDegree;

    // Everything about the attacker is read at the moment of placing. A delayed missile therefore
    // starts from where the attacker stands by then, and without a `Point` it uses the aim of that
    // moment.
    void Place(Missile& missile) const {
        const CharInfo& geometry = *Attacker->charInfo;
        missile.SetDirAndPosition(Attacker->GetPos(true), Point.value_or(Attacker->TempTargetPos),
                                  geometry.GetFireCenter(), geometry.GetFireRadius(), OffsetX, OffsetY, AddedDegree);
    }
};

// `aim` is copied into the callback, because the caller's own is gone when the wait ends. The
// launcher and the missile are held by reference. Whether the missile still flies is asked after
// the wait, so setting `StopPreparedMissile` in the meantime stops it.
void FireAfter(float wait, MissileOption& launcher, Missile& missile, const Aim& aim) {
    launcher.StartMissileCoroutine(missile, wait, {&missile, [&launcher, &missile, aim] {
                                                       if (launcher.StopPreparedMissile)
                                                           missile.CheckParentAndDestroy(false);
                                                       else
                                                           aim.Place(missile);
                                                       missile.InitWaterAttribute();
                                                   }});
}

// Buffs end in either case. After that only a forced call or `DestroyOnDying` destroys the
// launcher; otherwise just its waiting missiles are cancelled.
void CallOff(MissileOption& launcher, bool forced) {
    for (const Ref<Missile>& missile : launcher.Object().FindAllInChildren<Missile>(Search::All))
        missile->EndBuff();
    if (forced || launcher.DestroyOnDying)
        launcher.DestroyForced(false);
    else
        launcher.CancelWaitingMissiles();
}

// Newest first. Ending a launcher can reach back into the list, so they are taken off it beforehand.
template <class Test>
void CallOffWhere(std::vector<Ref<MissileOption>>& launchers, bool forced, Test test) {
    // The null test comes first, so `test` can rely on getting a launcher.
    const auto matches = [&](const Ref<MissileOption>& launcher) { return launcher && test(*launcher); };
    const std::vector<Ref<MissileOption>> ending = Where(launchers, matches);
    // Empty references are swept out here too, though they are not among those to be ended.
    std::erase_if(launchers, [&](const Ref<MissileOption>& launcher) { return !launcher || matches(launcher); });
    // MakeMissile appends, so the newest is at the back: launchers added as A, B, C end as C, B,
    // A.
    for (int i = Count(ending) - 1; i >= 0; --i)
        CallOff(*ending[i], forced);
}

void PlayDefaultSound(int index, bool isMelee) {
    if (isMelee)
        JSoundMgr::Instance()->PlayEnemyMeleeMissileEffect(index);
    else
        JSoundMgr::Instance()->PlayEnemyFireMissileEffect(index);
}

} // namespace

// This is the character's own entry in `MissileRes`, which describes the attack, and not the
// launcher taken from the pool. The list must not be empty.
MissileOption& JEnemy::SelectedAttack() const {
    return *At(MissileRes, SelectedAttackIdx);
}

void JEnemy::DecideNextAttack() {
    // With a controller the pattern settles both the attack and the cloaking, and the movement is
    // not changed here.
    if (Controller) {
        Controller->NextPattern();
        SelectedAttackIdx = Controller->CurPattern->Pattern;
        CloakingOnMoving = Controller->CurPattern->TeleportMovement;
        return;
    }
    // With a single attack there is nothing to choose: the index stays, and a forced choice stays
    // pending too.
    if (Count(MissileRes) > 1) {
        // A forced choice counts for one decision, after which the draw is random again.
        SelectedAttackIdx = IsForcedNextAttack ? ForcedNextAttackIdx : Random::Range(0, Count(MissileRes));
        IsForcedNextAttack = false;
    }
    // The list is tested first because SelectedAttack indexes into it. An attack's own movement is
    // looked up under its `MovementName`, the character's usual one under the name of its enum
    // value.
    if (!MissileRes.empty() && SelectedAttack().AttackMovingType != MovementType::none)
        ChangeMovement(SelectedAttack().AttackMovingType, SelectedAttack().MovementName);
    else
        ChangeMovement(Movement, EnumName(Movement));
}

// Called on each frame of the state, it acts at three moments: it aims on the first frame, starts
// the animation after the attack's delay, and fires at the fire time of the animation. With times
// of 0.2 and 0.5 the last two are separate steps.
void JEnemy::Fire() {
    if (state.IsFirstFrame()) TakeAim(*this);
    const float fireTime = charInfo->FireTimeInAttackAnimation;
    // IsOverTime answers once for each value, so when the two times are equal only the first test passes.
    if (state.IsOverTime(SelectedAttackAniDelayTime)) {
        PlayAttack(*this);
        // If both times are 0.3, the test above has used up that value and the one below fails, so
        // without this line nothing would be fired.
        if (SelectedAttackAniDelayTime == fireTime) FireMissile();
    }
    if (state.IsOverTime(fireTime)) FireMissile();
    EndAttackWithAnimation(*this);
}

void JEnemy::Melee() {
    if (state.IsFirstFrame()) {
        TakeAim(*this);
        // This must come before the launch. MakeMissile enters the new launcher in `CurMissiles`,
        // and a melee one would be called off along with the old ones.
        RemoveCurMeleeMisiles();
        LaunchSelectedAttack(*this, true);
    }
    if (state.IsOverTime(SelectedAttackAniDelayTime)) PlayAttack(*this);
    EndAttackWithAnimation(*this);
}

// The power is worked out now and not when aiming, so a debuff that arrives in between still
// counts.
void JEnemy::FireMissile() {
    LaunchSelectedAttack(*this, false);
}

bool JEnemy::EndAttack() {
    const bool isAttacking = state.GetState() == CharState::fire || state.GetState() == CharState::fire_melee;
    if (isAttacking) ChangeCharState(CharState::attack_idle);
    return isAttacking;
}

Ref<MissileOption> JEnemy::MakeMissile(const Ref<JEnemy>& target, int64_t power, std::string_view poolName,
                                       float offsetX, float offsetY, float delay, float addedDegree,
                                       bool useTempTargetPos, bool registerCurMissile, bool isOriginMissile) {
    const Ref<MissileOption> launcher = TakeLauncher(*this, poolName);
    Aim aim{this, std::nullopt, offsetX, offsetY, addedDegree};
    // `target` is dereferenced only here. With the stored aim it is merely handed on to the
    // missiles.
    if (!useTempTargetPos) aim.Point = target->GetPos(true, true);

    for (const Ref<Missile>& missile : launcher->Object().FindAllInChildren<Missile>(Search::All)) {
        Arm(*missile, *this, target, power);
        missile->Attr = launcher->Attr;
        missile->IsOriginMissile = isOriginMissile;
        // Arm has just set the tag from `MissileTag`, so this override has to follow it.
        if (IsSummoner) missile->Object().Tag = "missile_hero";
        // The missile's own delay and that of the call add up: 0.2 and 0.3 make it wait 0.5
        // seconds. A sum of 0 or less places it at once.
        if (const float wait = missile->Delay + delay; wait > 0) {
            FireAfter(wait, *launcher, *missile, aim);
        } else {
            aim.Place(*missile);
            missile->InitWaterAttribute();
        }
    }
    // Every launcher made here is listed, whatever `registerCurMissile` says, so that stun and
    // death can find it. The flag only decides whether it also becomes `CurMissile`.
    CurMissiles.push_back(launcher);
    if (registerCurMissile) CurMissile = launcher;
    return launcher;
}

// `isOfKind` may only let missiles through, since the cast below is unchecked. Unlike MakeMissile,
// this neither enters the launcher in `CurMissiles` nor looks at the missiles' delays.
std::vector<Component*> JEnemy::PlaceMissiles(SceneObject::ComponentTest isOfKind, const Ref<JEnemy>& target,
                                              int64_t power, std::string_view poolName, Vec3 pos) {
    const std::vector<Component*> missiles = TakeLauncher(*this, poolName)->Object().AllBelow(isOfKind, Search::All);
    for (Component* missile : missiles) {
        Arm(static_cast<Missile&>(*missile), *this, target, power);
        missile->SetPosition(pos);
    }
    return missiles;
}

void JEnemy::PlayMakeMissileSound(const Ref<MissileOption>& missile, bool isMelee, bool noUseDefault) {
    const float delay = missile->SoundFireDelay;
    // A launcher's own clip goes first, even for the hero or with `noUseDefault`. The callback
    // holds the clip itself, so a booked sound no longer needs the launcher.
    if (const AudioClip clip = missile->SoundFire) {
        const auto play = [clip] { JSoundMgr::Instance()->PlayEffect(clip); };
        return delay > 0 ? BookingMgr::Instance->Add({nullptr, play}, delay) : play();
    }
    if (IsHero() || noUseDefault) return;
    const int index = Tables::GetAsInt(IsPet ? "pet" : "enemy", Eid, "sound_idx");
    // A negative index in the table means no default sound.
    if (index < 0) return;
    BookingMgr::Instance->Add({nullptr, [=] { PlayDefaultSound(index, isMelee); }}, delay + DefaultSoundLag);
}

void JEnemy::UpdateMovingMissile() {
    if (!MovingMissileRes) return;
    MovingMissileTimer += Time::Delta;
    if (MovingMissileTimer < MovingMissileRes->FireOnMovingPeriod) return;
    const int64_t power = TruncateToInt64(PercentOfHeroPower(MovingMissilePower));
    PlayMakeMissileSound(MakeMissile(Target, power, GetName("moving")), false, true);
    // Subtracting the period keeps the surplus: with a period of 2, a timer of 2.05 goes on from
    // 0.05. One call fires once at most.
    MovingMissileTimer -= MovingMissileRes->FireOnMovingPeriod;
}

void JEnemy::RemoveInCurMissile(const Ref<MissileOption>& missile) {
    RemoveFirst(CurMissiles, missile);
}

void JEnemy::RemoveCurMeleeMisiles() {
    CallOffWhere(CurMissiles, true, [](const MissileOption& launcher) { return launcher.IsMeleeAttack; });
}

// `DestroyOnStun` chooses the launchers. How each one ends is still up to CallOff, by `forced` and
// `DestroyOnDying`.
void JEnemy::RemoveCurMissileWithStun(bool forced) {
    CallOffWhere(CurMissiles, forced, [](const MissileOption& launcher) { return launcher.DestroyOnStun; });
}

void JEnemy::RemoveCurMissileWithDying(bool forced) {
    CallOffWhere(CurMissiles, forced, [](const MissileOption&) { return true; });
}

// The time starts afresh even when the value is refused. An adder that does not fit is dropped
// whole: with a maximum of 10 and a value of 8, adding 3 leaves 8, while adding 2 gives 10.
bool JEnemy::ApplyMissileSupportValue(int adder, float adderTime, int maxValue) {
    TimerMissileSupportIsOn = true;
    TimerMissileSupport = adderTime;
    if (SupportMissileValue + adder > maxValue) return false;
    SupportMissileValue += adder;
    return true;
}

// When the time runs out the whole value lapses at once, not step by step.
void JEnemy::UpdateMissileSupportTime() {
    if (!TimerMissileSupportIsOn) return;
    TimerMissileSupport -= Time::Delta;
    if (TimerMissileSupport >= 0) return;
    SupportMissileValue = 0;
    TimerMissileSupportIsOn = false;
}
