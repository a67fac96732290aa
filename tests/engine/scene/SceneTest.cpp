/*
 * Exercises the life of scene objects: hooks, loads, references to what was destroyed, placement
 * under a parent, and routines. The fixture mounts a temporary folder holding one scene, whose two
 * probes refer to each other, and the tests spawn further objects from XML or make them in code.
 * Hook order is read from the probes' shared diary, which a test empties just before the stretch
 * it checks. Destruction and routines move on with the frames, so the tests run frames between an
 * action and its check.
 */
#include "base/files/Files.h"
#include "engine/EngineTest.h"
#include "engine/assets/Assets.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"

// EachUpdate is not listed here; tests assign it in code.
COMPONENT(Probe, Component, OPTIONAL(Other), OPTIONAL(Label), Slots, Steps, Numbers, Mood, Count, OnPoke, METHOD(Add))
COMPONENT(StrictProbe, Probe, Needed)

namespace {

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Files::Write(
            folder + "/scenes/Pair.xml",
            R"(<scene><object name="a"><Probe Other="#b"/></object><object name="b"><Probe Other="#a"/></object></scene>)");
        Assets::Mount(folder);
        // The diary is static and may still hold what earlier tests wrote.
        Probe::TakeDiary();
    }
    ~SceneTest() override { Files::Remove(folder); }

    static Ref<Probe> MakeProbe(std::string name) {
        return SceneObject::Create(std::move(name))->AddComponent<Probe>();
    }
    static void LoadPair() {
        Scenes::Load("pair");
        // Once this returns, the new probes have had their start hook too.
        RunFrames();
    }

    // Initialised before the constructor's body, which already writes into it.
    const std::string folder = Files::MakeTemporaryFolder();
};

TEST_F(SceneTest, HooksRunInOrderAndHiddenObjectsWait) {
    const auto root = Spawn(R"(<object name="a"><Probe/><object name="b"><Probe/></object>
                               <object name="c" active="false"><Probe/></object></object>)");
    // Every create comes before the first show. The inactive c gets no hook at all, not even
    // create, and so no destroy later.
    EXPECT_EQ(Probe::TakeDiary(), "a.create b.create a.show b.show ");
    // Start does not wait for game time, and the second frame does not repeat it.
    Time::Scale = 0;
    RunFrames(2);
    EXPECT_EQ(Probe::TakeDiary(), "a.start b.start ");

    Destroy(root);
    // Destroy only asks for the end: the Ref stays true until the frame carries it out.
    EXPECT_TRUE(root);
    RunFrames();
    EXPECT_FALSE(root);
    EXPECT_EQ(Probe::TakeDiary(), "a.hide b.hide a.destroy b.destroy ");
}

TEST_F(SceneTest, AThrowingHookIsLoggedAndOthersStillRun) {
    const auto faulty = MakeProbe("faulty"), sound = MakeProbe("sound");
    // Other was never set, so following it throws inside the hook.
    faulty->EachUpdate = {faulty, [&] { faulty->Other->Count = 1; }};
    sound->EachUpdate = {sound, [&] { ++sound->Count; }};
    ExpectError("OnUpdate of Probe on faulty: used an empty Ref");
    RunFrames();
    EXPECT_EQ(sound->Count, 1);
}

TEST_F(SceneTest, ALoadEndsTheOldSceneFirstAndReclaimsCycles) {
    LoadPair();
    EXPECT_EQ(Scenes::CurrentName(), "Pair");
    // A Ref held across the load does not keep its probe: old ends up empty, although the pair's
    // probes also hold each other through Other.
    const auto old = Scenes::FindComponent<Probe>(), survivor = MakeProbe("survivor");
    Scenes::KeepAcrossLoads(survivor->Object());
    RunFrames();
    Probe::TakeDiary();

    LoadPair();
    EXPECT_EQ(Probe::TakeDiary(), "a.hide b.hide a.destroy b.destroy a.create b.create a.show b.show a.start b.start ");
    EXPECT_TRUE(old.IsEmpty());
    EXPECT_THROW(old->Add(1), std::logic_error);
    EXPECT_TRUE(survivor);
    EXPECT_THROW(Scenes::Load("missing"), std::runtime_error);
}

TEST_F(SceneTest, TheEndOfTheRunEndsTheSceneBeforeWhatOutlivesIt) {
    const auto survivor = MakeProbe("survivor");
    Scenes::KeepAcrossLoads(survivor->Object());
    MakeProbe("popup");
    RunFrames();
    Probe::TakeDiary();

    FrameLoop::Reset();
    // The survivor was made first but ends last, since the scene's own objects go before those
    // kept across loads.
    EXPECT_EQ(Probe::TakeDiary(), "popup.hide popup.destroy survivor.hide survivor.destroy ");
}

TEST_F(SceneTest, AnActionIsSkippedButACompletionOutlivesItsOwner) {
    const auto probe = MakeProbe("p");
    Probe* self = probe.Get();
    // Both callbacks capture a raw pointer. After the load destroys the probe, it is the
    // completion's hold on its owner that keeps the pointer readable.
    const Action<int> action{self, [self](int amount) { self->Add(amount); }};
    Completion<int> completion{self, [self](int amount) {
                                   self->Add(amount);
                                   Destroy(self->Object());
                               }};
    LoadPair();
    action(1);
    completion(10);
    EXPECT_FALSE(probe);
    // The Ref is false because the probe is destroyed, yet its memory can still be read. A count
    // of 10, not 11, shows that the action was skipped.
    EXPECT_EQ(probe->Count, 10);

    // With the completion let go, the next load can reclaim the probe, and the Ref turns from
    // false to empty.
    completion = nullptr;
    LoadPair();
    EXPECT_TRUE(probe.IsEmpty());
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalPlacement) {
    const auto parent = Spawn(R"(<object pos="10 0" scale="-2 2" rotation="90"/>)"),
               child = Spawn(R"(<object pos="3 4 5"/>)");
    // Without a second argument the world placement is kept, so the child's local values have to
    // make up for the parent's mirroring, scale and turn.
    child->SetParent(parent);
    EXPECT_NEAR(Distance(child->Position(), Vec3(3, 4, 5)), 0, 1e-5);
    EXPECT_EQ(child->WorldScale(), Vec3::All(1));

    child->SetLocalPosition({1, 0});
    // Scaled by -2, (1, 0) becomes (-2, 0); turned by 90 degrees, (0, -2); moved by the parent's
    // position, (10, -2).
    EXPECT_NEAR(Distance(child->Position(), Vec3(10, -2)), 0, 1e-5);
    child->SetParent(nullptr, Keep::LocalPlacement);
    EXPECT_EQ(child->Position(), Vec3(1, 0));
    EXPECT_THROW(parent->SetParent(parent), std::logic_error);
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    const auto root = Spawn(R"(<object size="200 100"><object fill="10 20 30 40"/>
                               <object anchor="top-right" pos="-5 -5" size="20 10"/></object>)");
    root->Rect().SetWidth(400);
    // The widened parent spans -200 to 200 and -50 to 50. The fill insets it from the left, top,
    // right and bottom: -200 + 10, 50 - 20, 200 - 30 and -50 + 40.
    EXPECT_EQ(root->Child(0).Rect().WorldBounds(), (Bounds{{-190, -10}, {170, 30}}));
    SceneObject& corner = root->Child(1);
    // The top right corner is at (200, 50), and (-5, -5) from it gives (195, 45). Placed at the
    // centre instead, the object is (-200, -50) from its anchor.
    EXPECT_EQ(corner.LocalPosition(), Vec3(195, 45));
    corner.SetLocalPosition({0, 0});
    EXPECT_EQ(corner.Rect().AnchoredPosition(), Vec2(-200, -50));
}

// A move reaches whatever the object gained since its world transform was last worked out, whether given by hand,
// under a parent at the copy, or as part of a copied template.
TEST_F(SceneTest, AMoveCarriesTheChildrenGainedSinceThePlacementWasRead) {
    // The first check also works out the child's placement, so the second fails if the move leaves
    // a stale one behind. Adding the local position directly holds only for movers without turn or
    // scale. Each call leaves its mover 5 further right.
    const auto check = [](SceneObject& mover, SceneObject& child, Vec3 childLocal) {
        EXPECT_EQ(child.Position(), mover.Position() + childLocal);
        mover.SetLocalPosition(mover.LocalPosition() + Vec3(5, 0));
        EXPECT_EQ(child.Position(), mover.Position() + childLocal) << mover.Name;
    };
    const auto byHand = Spawn(R"(<object name="by hand" pos="1 1"/>)");
    // Read before the child arrives, so that the placement is already worked out when the child is
    // gained.
    byHand->Position();
    const auto adopted = Spawn(R"(<object pos="2 0"/>)");
    adopted->SetParent(byHand, Keep::LocalPlacement);
    check(*byHand, *adopted, {2, 0});

    const auto copiedUnder = Spawn(R"(<object name="copied under" pos="1 1"/>)");
    copiedUnder->Position();
    check(*copiedUnder, *Spawn(R"(<object pos="0 3"/>)", copiedUnder), {0, 3});

    const auto copied = Spawn(R"(<object name="copied" pos="1 1"><object pos="4 0"/></object>)");
    check(*copied, copied->Child(0), {4, 0});

    // Its children destroyed, it moves alone, and carries the next one that it gains.
    DestroyChildren(copied);
    RunFrames();
    copied->SetLocalPosition({0, 0});
    const auto next = Spawn(R"(<object pos="0 -2"/>)", copied);
    check(*copied, *next, {0, -2});
    adopted->SetParent(nullptr);
    byHand->SetLocalPosition({});
    // The check left byHand at (6, 1), so adopted stood at (8, 1). Released with its world
    // placement kept, it ignores the later move.
    EXPECT_EQ(adopted->Position(), Vec3(8, 1));
}

TEST_F(SceneTest, AMoveReachesARectangleGainedSinceThePlacementWasRead) {
    const auto byHand = Spawn(R"(<object pos="1 1"/>)"), copied = Spawn(R"(<object pos="1 1" size="20 10"/>)");
    for (const Ref<SceneObject>& mover : {byHand, copied}) {
        mover->Position();
        // byHand has no size in its XML and gains its rectangle only here, after its position was
        // read.
        mover->Rect();
        mover->SetLocalPosition({7, 3});
        EXPECT_EQ(mover->Rect().AnchoredPosition(), Vec2(7, 3));
    }
}

TEST_F(SceneTest, TheWorldTransformFollowsAScaleOrTurnGainedSinceItWasRead) {
    const auto scaled = Spawn(R"(<object scale="2 3"/>)");
    EXPECT_EQ(scaled->WorldTransform().AxisX, Vec2(2, 0));
    EXPECT_EQ(scaled->WorldTransform().AxisY, Vec2(0, 3));
    scaled->SetLocalScale(1);
    EXPECT_EQ(scaled->WorldTransform().AxisY, Vec2(0, 1));
    scaled->SetLocalRotationY(60);
    // A turn about y shortens the x axis to its cosine, 0.5 at 60 degrees.
    EXPECT_NEAR(scaled->WorldTransform().AxisX.X, 0.5f, 1e-6f);
    scaled->SetLocalRotationY(0);
    EXPECT_EQ(scaled->WorldTransform().AxisX, Vec2(1, 0));

    const auto turned = Spawn(R"(<object rotationy="60"><object pos="2 0"/></object>)");
    EXPECT_NEAR(turned->Child(0).Position().X, 1, 1e-6f);
    turned->SetLocalScale({1, 2, 1});
    turned->SetLocalRotationY(0);
    EXPECT_EQ(turned->Child(0).Position(), Vec3(2, 0));
    EXPECT_EQ(turned->WorldTransform().AxisY, Vec2(0, 2));

    // Made in code, not from XML, it has neither scale nor turn until the calls below.
    const auto byHand = SceneObject::Create("by hand");
    EXPECT_EQ(byHand->WorldTransform().AxisX, Vec2(1, 0));
    byHand->SetLocalRotationY(60);
    EXPECT_NEAR(byHand->WorldTransform().AxisX.X, 0.5f, 1e-6f);
    byHand->SetLocalRotationY(0);
    byHand->SetLocalScale(2);
    EXPECT_EQ(byHand->WorldTransform().AxisX, Vec2(2, 0));
}

// Counts before each wait, so the first count falls at once and the last is still followed by half
// a second. An empty probe throws at the first count.
Routine Count(Ref<Probe> probe, int times) {
    for (int i = 0; i < times; ++i) {
        ++probe->Count;
        co_await Seconds(0.5f);
    }
}

Routine CountThenHide(Ref<Probe> probe) {
    co_await Count(probe, 2);
    probe->Object().SetActive(false);
    probe->Count += 10;
    // Hiding the object ends its routines, but only at a wait: the 10 above is still added, the
    // 100 below never.
    co_await NextFrame();
    probe->Count += 100;
}

Routine FailLater() {
    co_await RealSeconds(0.1f);
    co_await Count(nullptr, 1);
}

TEST_F(SceneTest, RoutinesNestWaitInGameTimeAndEndWithTheirObject) {
    const auto probe = MakeProbe("p");
    const RoutineHandle routine = probe->StartRoutine(CountThenHide(probe));
    EXPECT_EQ(probe->Count, 1);
    Time::Scale = 0;
    RunSeconds(2);
    EXPECT_EQ(probe->Count, 1);
    Time::Scale = 1;
    RunSeconds(2);
    // Two counts from the nested routine, then the 10.
    EXPECT_EQ(probe->Count, 12);
    EXPECT_FALSE(routine);
}

TEST_F(SceneTest, OneRoutineStopsOrFailsWithoutTheOthers) {
    const auto probe = MakeProbe("p");
    probe->StartRoutine(Count(probe, 3)).Stop();
    probe->StartRoutine(FailLater());
    probe->StartRoutine(Count(probe, 3));
    ExpectError("a routine of Probe on p");
    RunSeconds(2);
    // The stopped routine had already counted once when it started, and the last one adds 3. The
    // failure in between is logged and costs neither of them anything.
    EXPECT_EQ(probe->Count, 4);
}

} // namespace
