/*
 * Checks the small framework pieces that game code is built on: scene and whole-run managers, the
 * state machine, object pools, booked actions and category logging. Much of their work waits for
 * an update or a frame, so the tests ask before and after one to pin down when a change takes
 * effect. Several also change the global time step or scale.
 */
#include "engine/frame/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/GameTest.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JLog.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/Pool.h"
#include "game/framework/StateMachine.h"

// Declared ahead because the record and its pool name each other as template arguments.
class SparkPool;

// Writes down its calls: z for a sleep, the number for a waking, so "z3" is a record put to sleep
// and then woken with 3.
struct Spark : Entity::PoolObject<SparkPool, Spark, int> {
    std::string History;

    void Sleep() override { History += "z"; }
    void WakeUp(int mark) override { History += std::to_string(mark); }
};

class SparkPool : public Entity::ObjectPool<SparkPool, Spark, int> {};
COMPONENT(SparkPool, Component)

namespace {

using BuildingBlocks = GameTest;

TEST_F(BuildingBlocks, TheFirstSceneManagerCountsAndAnyCopysEndClearsIt) {
    const Ref<JLog> first = Add<JLog>(), second = Add<JLog>();
    EXPECT_EQ(JLog::Instance, first);
    // The copy was never the Instance, but its end clears the pointer although the first log still
    // lives.
    DestroyNow(second->Object());
    EXPECT_FALSE(JLog::Instance);
}

TEST_F(BuildingBlocks, AWholeRunManagerSurvivesLoadsButItsUsurperDoesNot) {
    AddAsset("scenes/Empty.xml", "<scene/>");
    // The newcomer takes over Instance at once and leaves a log line, but the scene load destroys
    // it and spares the first.
    const Ref<IdxDispenser> first = IdxDispenser::Instance, second = Add<IdxDispenser>();
    EXPECT_EQ(IdxDispenser::Instance, second);
    EXPECT_TRUE(Logged("eung??? manager"));
    Scenes::Load("Empty");
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    Add<IdxDispenser>()->DestroyForced();
    EXPECT_FALSE(IdxDispenser::Instance);
}

TEST_F(BuildingBlocks, AStateChangesAtTheUpdateAndALockHoldsForOneFrame) {
    enum { Idle, Hurt, Attack, Dying };
    // Dying is listed as a state that gets through a lock.
    Entity::StateMachine<int> machine(Idle, {Dying});
    // A change is a request that Update carries out. The true locks it, so the Attack asked for
    // next is dropped.
    machine.ChangeState(Hurt, true);
    machine.ChangeState(Attack);
    EXPECT_EQ(machine.GetState(), Idle);
    machine.Update();
    EXPECT_EQ(machine.GetState(), Hurt);
    EXPECT_TRUE(machine.IsFirstFrame());

    // Without a lock the later request wins. It names the state already running, which goes on to
    // frame 1 instead of starting again.
    machine.ChangeState(Attack);
    machine.ChangeState(Hurt);
    machine.Update();
    EXPECT_EQ(machine.GetStateFrame(), 1);

    machine.ChangeState(Attack, true);
    machine.ChangeState(Dying);
    machine.Update();
    EXPECT_EQ(machine.GetState(), Dying);
}

TEST_F(BuildingBlocks, AThresholdIsReportedOnceAVisit) {
    Entity::StateMachine<int> machine(0);
    Time::Delta = 0.25f;
    auto poll = [&] {
        std::string answers;
        // The question comes before the update, so the four answers belong to times 0, 0.25, 0.5
        // and 0.75; the third reports the threshold and the fourth no longer does.
        for (int frame = 0; frame < 4; ++frame, machine.Update())
            answers += machine.IsOverTime(0.5f) ? '!' : '.';
        return answers;
    };
    EXPECT_EQ(poll(), "..!.");
    // Turning the time back does not make the threshold new again; entering the state anew does,
    // even when it is the same state.
    machine.SetStateTimeForced(0);
    EXPECT_EQ(poll(), "....");
    machine.ChangeStateForced(0);
    EXPECT_EQ(poll(), "..!.");
}

TEST_F(BuildingBlocks, APoolHandsOutFreeRecordsThenReusesOrGrows) {
    const Ref<SparkPool> sparks = Add<SparkPool>();
    sparks->prefab = Templates::Parse("<object name='spark'/>");
    sparks->initialPoolCount = 2;
    // The pool is not filled until a frame has run, so popping before that throws.
    EXPECT_ANY_THROW(sparks->Pop(0, true));
    RunFrames();

    const Shared<Spark> a = sparks->Pop(1, false), b = sparks->Pop(2, false);
    // With no record free, true hands out those in use again, in the order they were first given.
    for (const Shared<Spark>& reused : {a, b, a})
        EXPECT_EQ(sparks->Pop(9, true), reused);
    // With false the pool grows instead, and the new record sleeps once before it is woken.
    EXPECT_EQ(sparks->Pop(3, false)->History, "z3");
    EXPECT_TRUE(Logged("new object spark"));
    b->ReturnToPool();
    // The history of b has no 9: being reused while in use neither put it to sleep nor woke it.
    EXPECT_EQ(sparks->Pop(4, false)->History, "z2z4");
    EXPECT_EQ(sparks->Object().ChildCount(), 3);
}

TEST_F(BuildingBlocks, APlainPoolNeverGrows) {
    Entity::Pool<int> pool;
    pool.Init(1);
    const Shared<int> item = pool.PopItem();
    EXPECT_ANY_THROW(pool.PopItem());
    pool.PushItem(item);
    EXPECT_EQ(pool.PopItem(), item);
}

TEST_F(BuildingBlocks, BookedActionsRunOnceInOrderAndInGameTime) {
    // Shared with the booked actions, which hold their own copies of the pointer.
    const Shared<std::string> ran = MakeShared<std::string>();
    auto note = [ran](char mark) { return Completion<>(nullptr, [=] { *ran += mark; }); };
    BookingMgr& bookings = *BookingMgr::Instance;
    // Due later than b but booked earlier: both are due within the first frame, and booking order
    // decides.
    bookings.Add(note('a'), 0.01f);
    // The failure is logged and does not keep the actions after it from running.
    bookings.Add([] { Fail("broken action"); }, 0);
    // An action booked by a running one waits for a later round, so c is missing from the first
    // result.
    bookings.Add({nullptr, [later = note('c')] { BookingMgr::Instance->Add(later, 0); }}, 0);
    bookings.Add(note('b'), 0);
    bookings.Add(note('d'), 0.5f);
    ExpectError("broken action");
    RunFrames();
    EXPECT_EQ(*ran, "ab");

    // With game time stopped, c still runs as it has no delay left, while d waits for its half
    // second of game time.
    Time::Scale = 0;
    RunSeconds(1);
    EXPECT_EQ(*ran, "abc");
    Time::Scale = 1;
    RunSeconds(0.5f);
    EXPECT_EQ(*ran, "abcd");
    EXPECT_EQ(bookings.GetRemainActionCount(), 0);
}

TEST_F(BuildingBlocks, CategoryLinesNeedALogWhoseFirstEntryAllowsThem) {
    JLog::Log(LogCategory::Card, "dropped without a log");
    // Table is listed twice and the first entry, false, decides. Card is not listed and gets
    // through.
    Spawn("<object><JLog enableLogs='Table false, Table true'/></object>");
    JLog::Log(LogCategory::Table, "dropped by the list");
    JLog::Simple(false, "dropped by {0}", "the checker");
    JLog::Log(LogCategory::Card, "drew {0}", JLog::ToString(std::vector{1, 2}));
    JLog::Simple("{not a placeholder}");
    EXPECT_FALSE(Logged("dropped"));
    EXPECT_TRUE(Logged("[Card] drew [1,2]"));
}

} // namespace
