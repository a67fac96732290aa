// Drives a boss in place of a movement. It holds sets of patterns, each pattern a rest, a move and an attack. The sets
// are drawn at random, all of them before any comes again, and each is played in order. The boss calls it; it has no
// update of its own.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/movement/MovementResult.h"
#include "game/battle/entities/movement/Route.h"

class JEnemy;

struct AttackPattern {
    // Seconds of rest before the move.
    float Delay = 0;
    // Which of the boss's attacks follows the move; negative for none.
    int Pattern = 0;
    float MovingSpeed = 2;
    float OrgMovingSpeed = 0;
    // The boss is hidden while it moves.
    bool TeleportMovement = false;

    // Where to. Tracing goes before a random point, and that before the fixed one.
    bool MoveToFixedPos = true;
    Vec2 TargetPos;
    bool MoveByRandom = false;
    float RandomMovingDistance = 0;
    bool TracingTarget = false;
    float TargetRefreshPeriod = 1;
    // How far short of the goal it stops, at 10 to a cell.
    int TargetRange = 0;
    float MaxTracingTime = 3;
    // It attacks even when its tracing runs out of time.
    bool SliceDaikon = false;
};

struct AttackPatternList {
    std::vector<Shared<AttackPattern>> Patterns;
};

// A boss's entrance. Either may be empty.
struct AppearPattern {
    std::string AppearAni;
    Ref<SceneObject> AppearParticle;
};

class BossPatternController : public Component {
public:
    std::vector<AttackPatternList> PatternSet;
    // It never walks.
    bool IsBigBoss = false;
    Shared<AppearPattern> appearPattern;

    Ref<JEnemy> Parent;
    Shared<AttackPattern> CurPattern;
    int CurSetIdx = -1, CurPatternIdx = 0;
    std::vector<int> DoneSetIdxes;
    // The goal of the current move.
    Vec3 TargetPos;
    float TracingTimer = 0, TargetingTimer = 0;

    void InitPattern();
    void NextPattern();
    // Answers `moving`, `idle` or `attack`.
    Entity::MovementResult UpdateMovement(bool isFirstFrame, bool isTeleport = false);
    void InitTargetPos();
    void RefreshTarget();
    bool IsArrived();
    // Gives back its path finder.
    void Destroy() { route.Release(); }

    // These change every pattern.
    void UpgradeSpeed(float speed);
    void DecDelay(float val);
    void UpgradeDoubleBoss(bool firstBoss);
    void UpgradeSpeedForLevel(int step, bool first);

private:
    void OnDestroy() override { Destroy(); }

    std::vector<Shared<AttackPattern>> AllPatterns() const;
    Vec3 ChooseGoal() const;
    Vec3 InView(Vec3 goal) const;
    // False once the time for it is up.
    bool UpdateTracing();
    Entity::MovementResult AttackIfAny() const;
    Entity::MovementResult StopWith(Entity::MovementResult result);

    Entity::Route route;
};
