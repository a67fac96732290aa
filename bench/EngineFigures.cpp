// The engine under a crowded battle: 100 solid walkers and 1,000 trigger missiles crossing one screen.
#include "bench/BareWorld.h"
#include "bench/Figure.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int WarmUpFrames = 600, MeasuredFrames = 1000;
constexpr Crowd Bodies{.Walkers = 100, .Missiles = 1000, .Centre = {0, 0}, .HalfSize = {6.4f, 3.6f}};

} // namespace

// Keeps its body moving inside the arena.
class Roamer : public Component {
public:
    static inline int64_t Touches = 0;

    Ref<RigidBody> Body;
    Vec2 Heading;

    void OnTriggerStay(Collider&) override { ++Touches; }

private:
    void OnUpdate() override { Body->Velocity = Heading = Bodies.TurnedBackAtEdges(Position().XY(), Heading); }
};
COMPONENT(Roamer, Component, Body)

namespace {

Ref<SceneObject> MakeTemplate(bool isWalker) {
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
        circle->Radius = isWalker ? Bodies.WalkerRadius : Bodies.MissileRadius;
    return object;
}

// Every frame holds a physics step, which makes it dearer than the game's average frame.
void RunFrame() {
    FrameLoop::RunFrame(Time::PhysicsStep);
}

void FillScene() {
    const Ref<SceneObject> walker = MakeTemplate(true), missile = MakeTemplate(false);
    for (int index = 0; index < Bodies.Count(); ++index) {
        const CrowdStart start = Bodies.StartOf(index);
        InstantiateAt(start.IsWalker ? walker : missile, start.Position)->GetComponent<Roamer>()->Heading =
            start.Velocity;
    }
    Roamer::Touches = 0;
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        RunFrame();
    if (Roamer::Touches == 0) throw std::runtime_error("the missiles touch nothing");
}

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The two take turns, so that a busy machine slows both alike.
double MeasureFrameAgainstBox2D() {
    FillScene();
    BareWorld bare(Bodies, WarmUpFrames);
    std::vector<double> frames, steps;
    for (int frame = 0; frame < MeasuredFrames; ++frame) {
        frames.push_back(Milliseconds(RunFrame));
        bare.Steer();
        steps.push_back(Milliseconds([&] { bare.Step(); }));
    }
    std::printf("An engine frame takes %.3f ms and a bare Box2D step %.3f ms.\n", Median(frames), Median(steps));
    return Median(frames) / Median(steps);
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
FIGURE(engine_frame_allocations, MeasureAllocationsPerFrame)
FIGURE(engine_draw_calls, MeasureDrawCalls)
