/*
 * Drives a character through its frames and gives others the means to find, turn, hide and move
 * it. OnUpdate runs the timers and the state, while movement behaviours are kept by key, with
 * `mover` as the current one. Move and FixedMove turn direction and speed into the body's
 * velocity, where the slows from Buffs take effect. The target searches share one filter, which
 * leaves out the seeker itself and whatever IsTargetable rejects.
 */
#include "game/battle/entities/enemy/JEnemy.h"

#include "base/math/Numeric.h"
#include "engine/frame/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/battle/effects/EffectPool.h"
#include "game/battle/entities/CurrentBattle.h"
#include "game/battle/entities/GameConstant.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/body/Shadow.h"
#include "game/battle/entities/buffs/Buffs.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/entities/movement/Movement.h"
#include "game/battle/hud/world/UI_Enemy.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/ui/Parts.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(JEnemy, JObject, Mass, IdleTime, AttackIdleTime, IsHide, SkipForTarget)

using Entity::GameConstant;

namespace {

using Ui::Show;

void Show(const Shared<EffectObject>& effect, bool isShown) {
    // Effects are optional, so a missing one is passed over.
    if (effect) Show(effect->instance, isShown);
}

// Of the characters on a layer within the circle, each that is nearer to the seeker than all found before it.
std::vector<Ref<JEnemy>> EverNearerTargets(JEnemy& seeker, Vec3 center, float range, int layer) {
    std::vector<Ref<JEnemy>> targets;
    float lastDistance = 0;
    const int count = seeker.OverlapCircle(center.XY(), range, layer);
    for (int i = 0; i < count; ++i) {
        const Ref<JEnemy> target = seeker.colliders[i]->Object().FindInChildren<JEnemy>();
        // Comparing Idx keeps the seeker from finding itself when it searches its own layer.
        if (!target || target->Idx == seeker.Idx || !target->IsTargetable() || target->SkipForTarget) continue;
        // A trap reaches only targets that stand on the ground.
        if (seeker.IsTrap && target->Height != 0) continue;
        const float distance = Distance(seeker.GetPos().XY(), target->GetPos(true).XY());
        // Hits at distances 5, 7 and 3 leave 5 and 3 in the list. The last entry is therefore the
        // nearest, which GetNearestHero relies on.
        if (!targets.empty() && distance >= lastDistance) continue;
        targets.push_back(target);
        lastDistance = distance;
    }
    return targets;
}

} // namespace

void JEnemy::OnUpdate() {
    if (!IsInit) return;
    RunState();
    UpdateForcedDieTimer();
    UpdateSummonerTimer();
    UpdateAliveTimer();
    UpdateIncSpeedTimer();
    UpdateMissileSupportTime();
    state.Update();
    // The base position is taken after the state has run, so it includes a move the state has just
    // made.
    UpdateBasePos();
    UpdateFuryTimer();
    UpdateDecDelayTimer();
    UpdateStat();
    UpdateHitEffect();
}

// What it has borrowed comes from pools that last for the whole run.
void JEnemy::OnDestroy() {
    for (const auto& [key, behaviour] : Movements)
        behaviour->Destroy();
    if (!Controller.IsEmpty()) Controller->Destroy();
    ClearLimitedBuffs();
}

void JEnemy::SetDef(float value) {
    def = value;
    IsSetDef = true;
}

bool JEnemy::IsBigBoss() const {
    return Controller && Controller->IsBigBoss;
}

bool JEnemy::IsAlive() const {
    using enum CharState;
    const CharState current = state.GetState();
    // Health alone does not decide. Without any left, a character still counts as alive in
    // `dying_fire`; with some left, it is not alive in the four states below.
    if (Hp() <= 0) return current == dying_fire;
    return current != dying && current != died && current != disappear && current != restart;
}

bool JEnemy::IsTargetable() const {
    // Switching off the missile body is enough to take a character out of the target searches.
    return !IsSupporter && !IsTrap && !IsCloaking && !IsHide && IsAlive() && BodyForMissile->IsEnabled();
}

Ref<SceneObject> JEnemy::Figure() const {
    return spineRenderer->Object();
}

Vec3 JEnemy::GetPos(bool withHeight, bool center) const {
    return GetPos(withHeight) + (center && charInfo ? charInfo->GetBodyOffset() : Vec2());
}

Vec3 JEnemy::GetWorldUIPos() const {
    return Position() + Vec3(0, Height + charInfo->GetHeight());
}

void JEnemy::UpdateBasePos() {
    // While locked, the base position stays where it was, whatever the character does.
    if (!LockBasePos) BasePos = GetPos(true);
}

void JEnemy::UpdateDistanceFromTaget() {
    // Without a target the last distance is kept, not reset.
    if (Target) DistanceFromTarget = Distance(Target->GetPos(true).XY(), GetPos(true).XY());
}

void JEnemy::SetCharAni(CharAni ani, bool loop, bool forced) {
    spineRenderer->SetAni(ani, loop, forced);
}

void JEnemy::SetCharAni(std::string_view name, bool loop) {
    spineRenderer->SetAni(name, loop);
}

bool JEnemy::IsCharAniDone() const {
    return spineRenderer->IsAniDone();
}

void JEnemy::SetDir(Vec2 dir) {
    Dir = dir;
    spineRenderer->SetDirection(dir);
}

void JEnemy::SetDir(float angle) {
    SetDir(Vec2::FromDegrees(angle));
}

void JEnemy::InitDir(Vec2 dir) {
    Dir = dir;
    // A big boss begins with its entrance animation, the others with `idle`.
    spineRenderer->InitDirection(dir, IsBigBoss() ? CharAni::appear_1 : CharAni::idle, !IsBigBoss());
}

void JEnemy::LookAt(const Ref<JEnemy>& target) {
    SetDir((target->GetPos(true, true) - GetPos(true)).XY().Normalized());
}

void JEnemy::SetShadow(bool isShow) {
    // A trap stays without a shadow even when one is asked for.
    if (Shadow) Shadow->Object().SetActive(isShow && !IsTrap);
}

void JEnemy::SetTargetOn(bool isOn) {
    Show(TargetMark, isOn);
    if (ui && ui->gauge) Show(ui->gauge->BG, isOn);
}

void JEnemy::ShowTrappings(bool isShown) {
    SetShadow(isShown);
    if (BodyForBlock) BodyForBlock->SetEnabled(isShown);
    Show(EliteEffect, isShown);
    Show(BossAuraEffectObject, isShown);
    // Of the fury effects only the current step's may be shown, and only during fury. Hiding
    // switches off every step.
    for (int step = 0; step < FuryStepCount; ++step)
        Show(BossFuryEffectObject[step], isShown && IsFury && step == CurFuryStep);
    for (const auto& [id, effect] : AuraEffect)
        Show(effect, isShown);
    if (ui) {
        // The position is brought up to date first, so the display does not reappear where the
        // character was before.
        ui->UpdatePos();
        // A summoner's display stays hidden even when everything else is shown.
        ui->SetEnable(isShown && !IsSummoner);
    }
    if (isShown) return;
    // This belongs to hiding only; showing the character again does not bring the target mark
    // back.
    SetTargetOn(false);
    CurrentBattle::FreeHero();
}

void JEnemy::Cloaking(bool isOn) {
    IsCloaking = isOn;
    // The shadow is placed and scaled before it is shown, or it could appear at its old spot.
    if (!isOn && Shadow) Shadow->UpdatePos(false);
    ShowTrappings(!isOn);
    if (Buff) Buff->Show(!isOn);
    // The sounds belong to the teleporting movements, for which ChangeMovement sets this flag.
    if (CloakingOnMoving) CurrentBattle::Play(isOn ? &JSoundMgr::CloakingOn : &JSoundMgr::CloakingOff);
}

void JEnemy::Pause(bool pause) {
    SetEnabled(!pause);
    if (pause) Stop();
    spineRenderer->Pause(pause);
}

void JEnemy::UpdateHitEffect() {
    HitTimer += Time::Delta;
    // This value, one step above the maximum, marks a blink that has been cleared. The colour is
    // then reset once and not on every frame, and the next blink's first downward step lands on
    // the maximum.
    const float restingAlpha = MaxColorAlpha + ColorDelta;
    if (HitTimer < HitBlinkTime) {
        ColorAlpha += IsUpColor ? ColorDelta : -ColorDelta;
        // The alpha swings between 0 and the maximum and turns just after passing either end,
        // which is why it is clamped for drawing. It changes by a fixed step a frame, not by time.
        IsUpColor = IsUpColor ? ColorAlpha <= MaxColorAlpha : ColorAlpha < 0;
        spineRenderer->SetBlinkColor(Color::White, Clamp01(ColorAlpha));
    } else if (ColorAlpha != restingAlpha) {
        IsUpColor = false;
        ColorAlpha = restingAlpha;
        spineRenderer->SetBlinkColor(Color::Clear, 0);
    }
}

void JEnemy::Move(float speed) {
    // The less health is left, the faster it moves: a speed of 4 becomes 1 at full health, 3 at
    // half and 5 near death.
    if (HasAffix(BossSpecificityType::impatient)) speed = speed * (1 - RemainHpPer()) + 1;
    FixedMove(speed, false);
}

void JEnemy::FixedMove(float speed, bool perfectFixed) {
    // Slows add up and can take the multiplier below 0; without the clamp the character would then
    // move backwards. A perfectly fixed move ignores slows altogether.
    MovedBody().Velocity = Dir * speed * (perfectFixed ? 1 : Max(0.f, SpeedMultiValue));
}

bool JEnemy::UpdateJump() {
    // Once the jump is done it is not advanced again until IsJumpDone is reset.
    if (!IsJumpDone) IsJumpDone = AdvanceJump(*Figure());
    return IsJumpDone;
}

void JEnemy::InitMovement() {
    // The type's name is the key, so calling this again for the same type starts the stored
    // behaviour anew with its first settings.
    const std::string key = EnumName(Movement);
    AddMovement(Movement, key, Speed, MovementTime, MovementValue_1, MovementValue_2, AttackRange, Sight, SliceDaikon,
                IsSensitive);
    ChangeMovement(Movement, key);
}

void JEnemy::AddMovement(MovementType movement, std::string_view key, float speed, float movingTime, float value1,
                         float value2, int range, float sight, bool sliceDaikon, bool isSensitive) {
    // The first behaviour under a key stays. One type can be kept with different settings under
    // different keys.
    if (Movements.contains(key)) return;
    const Shared<Entity::Movement> behaviour = Entity::Movement::Create(movement, *this);
    behaviour->SetSpeed(speed);
    behaviour->MovementTime = movingTime;
    behaviour->Value_1 = value1;
    behaviour->Value_2 = value2;
    behaviour->AttackRange = range;
    behaviour->Sight = sight;
    behaviour->IsSensitive = isSensitive;
    behaviour->SliceDaikon = sliceDaikon;
    Movements.Add(key, behaviour);
}

void JEnemy::ChangeMovement(MovementType movementType, std::string_view key) {
    // An unknown key leaves the current movement running, so the behaviour must be added first.
    if (!Movements.contains(key)) return;
    mover = Movements.at(key);
    // Behaviours are kept and reused, so each change has to start them afresh.
    mover->Init();
    CloakingOnMoving = movementType == MovementType::around_teleport || movementType == MovementType::tracing_teleport;
}

void JEnemy::CheckToTracingMovement() {
    if (CurrentBattle::IsDodgeMode() || Movement != MovementType::tracing_insight) return;
    Movement = MovementType::tracing_smart;
    // The type has changed and with it the key, so a new behaviour is made from the current
    // fields. The old one stays in Movements until OnDestroy.
    InitMovement();
}

void JEnemy::InitWaterMissile(const Ref<Collider>& collider) {
    // Only a character in the air at the time of the call passes over the water.
    if (Height > 0 && BodyForMap) BodyForMap->Ignore(*collider);
}

Ref<JEnemy> JEnemy::GetNearestHero(float range) {
    const std::vector<Ref<JEnemy>> heroes = EverNearerTargets(*this, GetPos(), range, GameConstant::LayerHero);
    // With nobody in range the battle's hero is returned, so the result may lie outside the range.
    if (heroes.empty()) return CurrentBattle::Hero();
    return heroes.back();
}

std::vector<Ref<JEnemy>> JEnemy::GetAllHeros(float range) {
    // The list may leave out heroes in range that are farther than one found earlier. The circle
    // is centred on the body, not on the ground position as in GetNearestHero.
    return EverNearerTargets(*this, GetPos(true, true), range, GameConstant::LayerHero);
}

std::vector<Ref<JEnemy>> JEnemy::GetAllEnemys(float range) {
    return EverNearerTargets(*this, GetPos(true, true), range, GameConstant::LayerEnemy);
}
