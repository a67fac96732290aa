#include "game/battle/entities/movement/BossPatternController.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "game/battle/entities/body/CharInfo.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/missiles/MissileOption.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/JRandom.h"

#include <cmath>

using Entity::MovementResult;

RECORD(AttackPattern, Delay, Pattern, MovingSpeed, OrgMovingSpeed, TeleportMovement, MoveToFixedPos, TargetPos,
       MoveByRandom, RandomMovingDistance, TracingTarget, TargetRefreshPeriod, TargetRange, MaxTracingTime, SliceDaikon)
RECORD(AttackPatternList, Patterns)
RECORD(AppearPattern, AppearAni, AppearParticle)
COMPONENT(BossPatternController, Component, PatternSet, IsBigBoss, appearPattern)

namespace {

// There the boss searches no paths, and walks straight at its target.
bool IsDodgeMode() {
    return GameMgr::Instance->IsDodgeMode;
}

// The height of a figure's bar above the point that its bar hangs from.
constexpr float BarRoom = 0.3f;

Vec2 RandomPointOnCircle(float radius) {
    const float x = Random::Range(-radius, radius);
    const float side = Random::Range(0, 2) == 0 ? 1 : -1;
    return {x, side * std::sqrt(radius * radius - x * x)};
}

} // namespace

void BossPatternController::InitPattern() {
    if (DoneSetIdxes.size() == PatternSet.size()) DoneSetIdxes.clear();
    CurSetIdx = Common::JRandom::SelectNumberInRange(0, Count(PatternSet) - 1, DoneSetIdxes);
    DoneSetIdxes.push_back(CurSetIdx);
    CurPatternIdx = 0;
    CurPattern = At(At(PatternSet, CurSetIdx).Patterns, 0);
    JLog::Simple(!JConfig::Instance || JConfig::Instance->IsDev, "Init pattern! {0}", CurSetIdx);
}

void BossPatternController::NextPattern() {
    ++CurPatternIdx;
    if (CurSetIdx >= 0 && IsIndexOf(PatternSet[CurSetIdx].Patterns, CurPatternIdx))
        CurPattern = PatternSet[CurSetIdx].Patterns[CurPatternIdx];
    else
        InitPattern();
}

MovementResult BossPatternController::UpdateMovement(bool isFirstFrame, bool) {
    if (isFirstFrame) {
        if (!CurPattern) InitPattern();
        if (!CurPattern->MoveByRandom && !CurPattern->MoveToFixedPos && !CurPattern->TracingTarget)
            return StopWith(AttackIfAny());
        InitTargetPos();
        RefreshTarget();
        TracingTimer = TargetingTimer = 0;
    }
    if (CurPattern->TracingTarget && !UpdateTracing())
        return StopWith(CurPattern->SliceDaikon ? AttackIfAny() : MovementResult::idle);
    if (IsArrived()) {
        route.DropWaypoint();
        if (route.WaypointCount() == 0) return StopWith(AttackIfAny());
        RefreshTarget();
    }
    if (IsBigBoss) return AttackIfAny();

    const bool isStriking = !Parent->IsBoss && Parent->CurMissile && Parent->CurMissile->IsMeleeAttack;
    if (!isStriking) Parent->Move(CurPattern->MovingSpeed);
    return MovementResult::moving;
}

bool BossPatternController::UpdateTracing() {
    TracingTimer += Time::Delta;
    TargetingTimer += Time::Delta;
    if (TargetingTimer >= CurPattern->TargetRefreshPeriod) {
        TargetingTimer -= CurPattern->TargetRefreshPeriod;
        InitTargetPos();
        RefreshTarget();
    }
    return TracingTimer < CurPattern->MaxTracingTime;
}

MovementResult BossPatternController::AttackIfAny() const {
    return CurPattern->Pattern >= 0 ? MovementResult::attack : MovementResult::idle;
}

MovementResult BossPatternController::StopWith(MovementResult result) {
    Parent->Stop();
    return result;
}

Vec3 BossPatternController::ChooseGoal() const {
    if (IsDodgeMode()) return Parent->Target->GetPos();
    if (CurPattern->TracingTarget) return Parent->Target->GetPos(true);
    if (CurPattern->MoveByRandom) return Parent->GetPos() + RandomPointOnCircle(CurPattern->RandomMovingDistance);
    return CurPattern->TargetPos;
}

// A goal is kept where the battle camera shows the boss, with its bar, clear of the HUD when the move starts, so that
// a random or a fixed move takes it neither out of the view nor behind the buttons, in a window of any shape. A boss
// that chases its target goes after a hero whom the camera follows, and is held short only where the hero stands
// outside that part.
Vec3 BossPatternController::InView(Vec3 goal) const {
    if (!CameraMain::Instance) return goal;
    // The boss's bar stands over its head, higher for a tall boss, and a wide one needs more room at the sides.
    const Vec2 figure{Max(CameraMain::FigureHalfWidth, Parent->charInfo->GetBodySize()),
                      Max(CameraMain::FigureHeight, Parent->GetWorldUIPos().Y - Parent->Position().Y + BarRoom)};
    const Bounds clear = CameraMain::Instance->ClearOfHud(figure);
    const auto keep = [](float value, float low, float high) {
        return low < high ? Clamp(value, low, high) : (low + high) / 2;
    };
    return {keep(goal.X, clear.Min.X, clear.Max.X), keep(goal.Y, clear.Min.Y, clear.Max.Y), goal.Z};
}

void BossPatternController::InitTargetPos() {
    TargetPos = IsDodgeMode() ? ChooseGoal() : InView(ChooseGoal());
    if (!IsDodgeMode()) route.Plan(*Parent, TargetPos, CurPattern->TargetRange);
}

void BossPatternController::RefreshTarget() {
    if (IsDodgeMode())
        route.AimAt(*Parent, TargetPos);
    else
        route.Aim(*Parent);
}

bool BossPatternController::IsArrived() {
    if (IsDodgeMode()) return Distance(Parent->GetPos().XY(), TargetPos.XY()) <= float(Parent->AttackRange);
    // A step may take the boss past the point and into a wall that holds it there, nearer than it was: having passed
    // the point, it has arrived, or it would walk on the spot until it died.
    const Vec3 position = Parent->GetPos();
    return route.IsArrived(position) || route.HasPassed(position);
}

std::vector<Shared<AttackPattern>> BossPatternController::AllPatterns() const {
    std::vector<Shared<AttackPattern>> patterns;
    for (const AttackPatternList& set : PatternSet)
        Append(patterns, set.Patterns);
    return patterns;
}

void BossPatternController::UpgradeSpeed(float speed) {
    for (const Shared<AttackPattern>& pattern : AllPatterns())
        pattern->MovingSpeed += speed;
}

void BossPatternController::DecDelay(float val) {
    for (const Shared<AttackPattern>& pattern : AllPatterns())
        pattern->Delay -= val;
}

// The two bosses rest for different times, so that they do not attack together.
void BossPatternController::UpgradeDoubleBoss(bool firstBoss) {
    DecDelay(firstBoss ? -4 : -1);
    UpgradeSpeed(2);
}

void BossPatternController::UpgradeSpeedForLevel(int step, bool first) {
    for (const Shared<AttackPattern>& pattern : AllPatterns()) {
        if (first) pattern->OrgMovingSpeed = pattern->MovingSpeed;
        const float original = pattern->OrgMovingSpeed;
        pattern->MovingSpeed = step == -1 ? original + 2 : (0.2f * float(step) + 2) * original;
    }
}
