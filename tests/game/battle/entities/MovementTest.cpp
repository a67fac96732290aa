#include "game/battle/entities/movement/Movement.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/platform/Screen.h"
#include "engine/tilemap/Tilemap.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/Pools.h"
#include "game/battle/entities/movement/BossPatternController.h"
#include "game/battle/flow/cameras/CameraMain.h"
#include "game/battle/flow/world/GameMap.h"

using Entity::MovementResult;

namespace {

// Movements and boss patterns steering a slime that does nothing else, on the glade with its walls and bodies.
class MovementTest : public BattleTest {
protected:
    void SetUp() override {
        StartFight();
        Game().StopMainSkill = true;
        freePaths = Entity::JPathPool::Instance->GetCount();
    }

    Ref<JEnemy> SpawnStill(Vec2 position) {
        const Ref<JEnemy> enemy = SpawnEnemy(Slime, position);
        enemy->state.ChangeStateForced(CharState::stopped);
        enemy->Stop();
        return enemy;
    }

    // Runs one phase; what it ended with, or `moving` when it lasted more than 20 seconds.
    static MovementResult RunPhase(Entity::Movement& movement) {
        MovementResult result = movement.Update(true, false);
        for (int frame = 0; frame < 1200 && result == MovementResult::moving; ++frame) {
            RunFrames();
            result = movement.Update(false, false);
        }
        return result;
    }

    int freePaths = 0;
};

struct WanderCase {
    MovementType type;
    float radius;
    // How far from where it began it may end up after three phases.
    float farthest;
};

TEST_F(MovementTest, WanderersKeepNearTheirAnchorOrStandStill) {
    for (const WanderCase& wander : {WanderCase{MovementType::around, 2, 2.5f},
                                     {MovementType::around_lazy, 2, 2.5f},
                                     {MovementType::around, 0, 0.01f},
                                     {MovementType::summoner_around, 2, 2.5f}}) {
        const std::string name = Format("{0} {1}", EnumName(wander.type), wander.radius);
        const Ref<JEnemy> enemy = SpawnStill({2, 1});
        const Vec2 start = enemy->GetPos().XY();
        const auto movement = Entity::Movement::Create(wander.type, *enemy);
        movement->SetSpeed(2);
        movement->MovementTime = 1;
        movement->Value_2 = wander.radius;
        float farthest = 0;
        for (int phase = 0; phase < 3; ++phase) {
            // Far from the hero it has nobody to attack.
            EXPECT_EQ(RunPhase(*movement), MovementResult::idle) << name;
            farthest = Max(farthest, Distance(enemy->GetPos().XY(), start));
        }
        EXPECT_LE(farthest, wander.farthest) << name;
        if (wander.radius > 0) EXPECT_GT(farthest, 0.2f) << name;
        movement->Destroy();
        enemy->Holder().SetActive(false);
    }
    EXPECT_EQ(Entity::JPathPool::Instance->GetCount(), freePaths);
}

TEST_F(MovementTest, AWandererBesideTheHeroAttacksAndATriggeredOneGivesChase) {
    const Ref<JEnemy> enemy = SpawnStill(Hero().GetPos().XY() + Vec2(1, 0));
    const auto movement = Entity::Movement::Create(MovementType::around, *enemy);
    movement->SetSpeed(1);
    movement->MovementTime = 0.5f;
    movement->Value_2 = 1;
    movement->Sight = 3;
    EXPECT_EQ(RunPhase(*movement), MovementResult::attack);
    movement->TriggerValue = 3;
    EXPECT_EQ(RunPhase(*movement), MovementResult::trigger);
    movement->Destroy();
}

TEST_F(MovementTest, AWalkerOutLeavesByTheNearestExit) {
    const Ref<JEnemy> enemy = SpawnStill({4, -1});
    const auto movement = Entity::Movement::Create(MovementType::straight, *enemy);
    movement->SetSpeed(3);
    movement->MovementTime = 30;
    const Vec3 exit = GameMap::Instance->GetNearestExitPos(enemy->GetPos());
    EXPECT_EQ(RunPhase(*movement), MovementResult::arrive);
    EXPECT_LT(Distance(enemy->GetBasePos().XY(), exit.XY()), 1.f);
    movement->Destroy();
}

struct PatternCase {
    const char* name;
    AttackPattern pattern;
    MovementResult result;
};

TEST_F(MovementTest, BossPatternsGoWhereTheySay) {
    // On open ground, with a block between it and the boss.
    const Vec2 fixed{0.5f, -0.5f};
    const PatternCase cases[] = {
        {"fixed", {.Pattern = 0, .MovingSpeed = 3, .TargetPos = fixed}, MovementResult::attack},
        {"random",
         {.Pattern = 1, .MovingSpeed = 3, .MoveToFixedPos = false, .MoveByRandom = true, .RandomMovingDistance = 2},
         MovementResult::attack},
        {"tracing",
         {.Pattern = 0,
          .MovingSpeed = 3,
          .MoveToFixedPos = false,
          .TracingTarget = true,
          .TargetRange = 10,
          .MaxTracingTime = 8},
         MovementResult::attack},
        {"tracing out of time",
         {.Pattern = 0, .MovingSpeed = 0.5f, .MoveToFixedPos = false, .TracingTarget = true, .MaxTracingTime = 0.5f},
         MovementResult::idle},
        {"in place", {.Pattern = 0, .MoveToFixedPos = false}, MovementResult::attack},
    };
    for (const PatternCase& test : cases) {
        const Ref<JEnemy> boss = SpawnStill({3, 0.5f});
        const Vec2 start = boss->GetPos().XY();
        const auto controller = SceneObject::Create("patterns", boss->Object())->AddComponent<BossPatternController>();
        controller->Parent = boss;
        controller->PatternSet = {{{MakeShared<AttackPattern>(test.pattern)}}};
        MovementResult result = controller->UpdateMovement(true);
        for (int frame = 0; frame < 600 && result == MovementResult::moving; ++frame) {
            RunFrames();
            result = controller->UpdateMovement(false);
        }
        EXPECT_EQ(result, test.result) << test.name;
        const Vec2 end = boss->GetPos().XY();
        if (std::string_view(test.name) == "fixed") EXPECT_LT(Distance(end, fixed), 0.8f);
        if (std::string_view(test.name) == "random") EXPECT_NEAR(Distance(end, start), 2, 0.8f);
        if (std::string_view(test.name) == "tracing") EXPECT_LT(Distance(end, Hero().GetPos().XY()), 2.5f);
        if (std::string_view(test.name) == "in place") EXPECT_LT(Distance(end, start), 0.01f);
        DestroyNow(controller->Object());
        boss->Holder().SetActive(false);
    }
    EXPECT_EQ(Entity::JPathPool::Instance->GetCount(), freePaths);
}

// Wherever a pattern would send it, a boss's goal lies where the battle camera shows it, with its bar, clear of the
// HUD: a far random walk, a fixed point off the view, and the hero chased, in a window of each shape.
TEST_F(MovementTest, ABossGoesOnlyWhereTheCameraShowsItClearOfTheHud) {
    const Ref<JEnemy> boss = SpawnStill({1, 0.5f});
    const auto controller = SceneObject::Create("patterns", boss->Object())->AddComponent<BossPatternController>();
    controller->Parent = boss;
    const AttackPattern patterns[] = {
        {.MoveToFixedPos = false, .MoveByRandom = true, .RandomMovingDistance = 9},
        {.TargetPos = {40, 30}},
        {.TargetPos = {-40, -30}},
        {.MoveToFixedPos = false, .TracingTarget = true},
    };
    for (const Vec2Int window : {Vec2Int(1280, 720), Vec2Int(1680, 720), Vec2Int(960, 720)}) {
        Screen::SetSize(window.X, window.Y);
        RunFrames(2);
        // The slime is of a common size.
        const Bounds clear = CameraMain::Instance->ClearOfHud();
        ASSERT_GT(clear.Width(), 4) << window.X;
        ASSERT_GT(clear.Height(), 2) << window.X;
        for (const AttackPattern& pattern : patterns)
            for (int draw = 0; draw < 20; ++draw) {
                controller->CurPattern = MakeShared<AttackPattern>(pattern);
                controller->InitTargetPos();
                EXPECT_TRUE(clear.Contains(controller->TargetPos.XY()))
                    << window.X << "x" << window.Y << ": " << controller->TargetPos.X << " " << controller->TargetPos.Y;
            }
    }
    DestroyNow(controller->Object());
}

// A wall just past the end of its walk holds the boss where one step took it: it has passed the point, though nearer to
// it than on the step before, and it must not walk on the spot for the rest of the battle.
TEST_F(MovementTest, ABossHeldJustPastTheEndOfItsWalkEndsTheMove) {
    const Ref<JEnemy> boss = SpawnStill({3, 0.5f});
    const Tilemap& grid = *GameMap::Instance->NoVisitableTilemap;
    const Vec3 goal = grid.CellCenter(grid.WorldToCell(Vec3(0.5f, 0.5f)));
    const auto controller = SceneObject::Create("patterns", boss->Object())->AddComponent<BossPatternController>();
    controller->Parent = boss;
    controller->PatternSet = {{{MakeShared<AttackPattern>(AttackPattern{.MovingSpeed = 3, .TargetPos = goal.XY()})}}};
    MovementResult result = controller->UpdateMovement(true);
    std::optional<Vec3> held;
    for (int frame = 0; frame < 600 && result == MovementResult::moving; ++frame) {
        RunFrames();
        const Vec3 here = boss->GetPos();
        if (!held && Distance(here.XY(), goal.XY()) < 0.1f) held = goal + (goal - here).Normalized() * 0.01f;
        if (held) boss->Holder().SetPosition(*held);
        result = controller->UpdateMovement(false);
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(result, MovementResult::attack);
    DestroyNow(controller->Object());
}

} // namespace
