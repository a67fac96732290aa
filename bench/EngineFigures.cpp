// The engine under a crowded battle: 100 solid walkers and 1,000 trigger missiles crossing one screen, and the same
// crowd grown 16 times on an arena of 16 times the area, which shows how the cost of a frame grows with the crowd.
#include "base/StaticReset.h"
#include "bench/BareWorld.h"
#include "bench/Figure.h"
#include "bench/Timing.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

constexpr int WarmUpFrames = 600, MeasuredFrames = 1000;
constexpr int GrowthFactor = 16, GrowthWarmUpFrames = 300, GrowthMeasuredFrames = 300, GrowthRuns = 7;
// A bare Box2D step of the crowd, whose missiles are sensors, takes several of the engine's frames, and at 16 times the
// crowd between the frames tens of them: the yardstick is stepped between a tenth as many frames as are measured,
// after ten steps that make its pairs.
constexpr int YardstickShare = 10, YardstickWarmUpSteps = 10;
constexpr Crowd PlainCrowd{.Walkers = 100, .Missiles = 1000, .Centre = {0, 0}, .HalfSize = {6.4f, 3.6f}};

// The same density over an arena whose sides grow by the square root of the factor.
Crowd Grown(const Crowd& crowd, int factor) {
    Crowd grown = crowd;
    grown.Walkers *= factor;
    grown.Missiles *= factor;
    grown.HalfSize *= std::sqrt(static_cast<float>(factor));
    return grown;
}

} // namespace

// Keeps its body moving inside the arena.
class Roamer : public Component {
public:
    static inline int64_t Touches = 0;
    // Where every roamer of the scene keeps to.
    static inline Crowd Arena = PlainCrowd;

    Ref<RigidBody> Body;
    Vec2 Heading;

    void OnTriggerStay(Collider&) override { ++Touches; }

private:
    void OnUpdate() override { Body->Velocity = Heading = Arena.TurnedBackAtEdges(Position().XY(), Heading); }
};
COMPONENT(Roamer, Component, Body)

namespace {

Ref<SceneObject> MakeTemplate(const Crowd& crowd, bool isWalker) {
    const Ref<SceneObject> object = Templates::Parse(isWalker ? R"(
        <sprite sprite="proving/block" layer="EnemyBody">
          <RigidBody/><CircleCollider/><Roamer Body="#."/>
          <object layer="Enemy"><CircleCollider IsTrigger="true"/></object>
        </sprite>)"
                                                              : R"(
        <sprite sprite="proving/shot" layer="HeroMissile">
          <RigidBody/><CircleCollider IsTrigger="true"/><Roamer Body="#."/>
        </sprite>)");
    for (const Ref<CircleCollider>& circle : object->FindAllInChildren<CircleCollider>())
        circle->Radius = isWalker ? crowd.WalkerRadius : crowd.MissileRadius;
    return object;
}

// Every frame holds a physics step, which makes it dearer than the game's average frame.
void RunFrame() {
    FrameLoop::RunFrame(Time::PhysicsStep);
}

void FillScene(const Crowd& crowd = PlainCrowd, int warmUpFrames = WarmUpFrames) {
    Roamer::Arena = crowd;
    const Ref<SceneObject> walker = MakeTemplate(crowd, true), missile = MakeTemplate(crowd, false);
    for (int index = 0; index < crowd.Count(); ++index) {
        const CrowdStart start = crowd.StartOf(index);
        InstantiateAt(start.IsWalker ? walker : missile, start.Position)->GetComponent<Roamer>()->Heading =
            start.Velocity;
    }
    Roamer::Touches = 0;
    for (int frame = 0; frame < warmUpFrames; ++frame)
        RunFrame();
    if (Roamer::Touches == 0) throw std::runtime_error("the missiles touch nothing");
}

// The two take turns, so that a busy machine slows both alike.
double MeasureFrameAgainstBox2D() {
    FillScene();
    BareWorld bare(PlainCrowd, WarmUpFrames);
    std::vector<double> frames, steps;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        frames.push_back(Milliseconds(RunFrame));
        bare.Steer();
        steps.push_back(Milliseconds([&] { bare.Step(); }));
    }
    std::printf("An engine frame takes %.3f ms and a bare Box2D step %.3f ms.\n", Median(frames), Median(steps));
    return Median(frames) / Median(steps);
}

struct CrowdTimes {
    double FrameMs, StepMs, TeardownMs;
};

// A bare Box2D world of the same crowd, stepped between the game's frames, each step in processor time as the frames
// are: the yardstick of how the crowd's frames grow.
double MedianStepBetweenFrames(const Crowd& crowd, int frames) {
    BareWorld bare(crowd, YardstickWarmUpSteps);
    std::vector<double> steps;
    for (int frame = 0; frame < frames; ++frame) {
        RunFrame();
        bare.Steer();
        steps.push_back(ThreadMilliseconds([&] { bare.Step(); }));
    }
    return Median(steps);
}

// In processor time. The scene is emptied afterwards, ready for the next crowd, and that is timed too.
CrowdTimes MeasureCrowd(const Crowd& crowd, int measuredFrames) {
    FillScene(crowd, GrowthWarmUpFrames);
    std::vector<double> frames;
    for (int frame = 0; frame < measuredFrames; ++frame)
        frames.push_back(ThreadMilliseconds(RunFrame));
    const double step = MedianStepBetweenFrames(crowd, measuredFrames / YardstickShare);
    const double teardown = ThreadMilliseconds([] {
        FrameLoop::Reset();
        StaticReset::RunAll();
    });
    return {Median(frames), step, teardown};
}

struct Growth {
    // The engine's frame and the bare Box2D world's step of the grown crowd, each over 16 of the plain crowd's.
    double Engine, Box2D;
};

// A crowd run first in the process meets a cold allocator and caches, so one plain crowd is run unmeasured first. Then
// the plain and the grown crowd take turns, each run following one of the other size, so that a machine whose load
// changes meanwhile tilts both alike, and each is the median of its runs. The machine's speed changes from one part of
// a second to the next, so the plain crowd is measured for as many times the frames as its frames are cheaper: each
// run then spans about as long a time, and neither size is caught at a single moment. The bare world's steps are taken
// in the same runs, the same way, after the frames.
Growth MeasureGrowth() {
    const Crowd grown = Grown(PlainCrowd, GrowthFactor);
    const int plainMeasuredFrames = GrowthFactor * GrowthMeasuredFrames;
    MeasureCrowd(PlainCrowd, plainMeasuredFrames);
    std::vector<double> plainFrames, grownFrames, plainSteps, grownSteps, plainTeardowns, grownTeardowns;
    for (int run = 0; run < GrowthRuns; ++run) {
        const CrowdTimes large = MeasureCrowd(grown, GrowthMeasuredFrames),
                         plain = MeasureCrowd(PlainCrowd, plainMeasuredFrames);
        grownFrames.push_back(large.FrameMs);
        grownSteps.push_back(large.StepMs);
        grownTeardowns.push_back(large.TeardownMs);
        plainFrames.push_back(plain.FrameMs);
        plainSteps.push_back(plain.StepMs);
        plainTeardowns.push_back(plain.TeardownMs);
    }
    std::printf(
        "In processor time, an engine frame of %d bodies takes %.3f ms and one of %d bodies %.3f ms, the medians "
        "of %d runs each (from %.3f to %.3f ms and from %.3f to %.3f ms). A bare Box2D step of them between the "
        "frames takes %.3f and %.3f ms (from %.3f to %.3f ms and from %.3f to %.3f ms). Tearing the scene down takes "
        "%.2f and %.2f ms, %.2f times as long for each body.\n",
        PlainCrowd.Count(), Median(plainFrames), grown.Count(), Median(grownFrames), GrowthRuns, Least(plainFrames),
        Most(plainFrames), Least(grownFrames), Most(grownFrames), Median(plainSteps), Median(grownSteps),
        Least(plainSteps), Most(plainSteps), Least(grownSteps), Most(grownSteps), Median(plainTeardowns),
        Median(grownTeardowns), GrowthOf(grownTeardowns, plainTeardowns, GrowthFactor));
    return {GrowthOf(grownFrames, plainFrames, GrowthFactor), GrowthOf(grownSteps, plainSteps, GrowthFactor)};
}

const Growth& EngineGrowth() {
    // The three figures come from one measure, whichever is asked for first.
    static std::optional<Growth> growth;
    if (!growth) growth = MeasureGrowth();
    return *growth;
}

double MeasureAllocationsPerFrame() {
    FillScene();
    const int64_t before = AllocationCount();
    for (int frame = 0; frame < MeasuredFrames; ++frame)
        RunFrame();
    return static_cast<double>(AllocationCount() - before) / MeasuredFrames;
}

double MeasureDrawCalls() {
    FillScene();
    Renderer renderer;
    return static_cast<double>(renderer.BuildFrame().Batches().size());
}

} // namespace

FIGURE(engine_vs_box2d, MeasureFrameAgainstBox2D)
FIGURE(engine_growth_16x, [] { return EngineGrowth().Engine; })
FIGURE(engine_box2d_growth_16x, [] { return EngineGrowth().Box2D; })
FIGURE(engine_growth_vs_box2d, [] { return EngineGrowth().Engine / EngineGrowth().Box2D; }, 1.2)
FIGURE(engine_frame_allocations, MeasureAllocationsPerFrame)
FIGURE(engine_draw_calls, MeasureDrawCalls)
