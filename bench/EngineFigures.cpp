// The engine under a crowded battle: 100 solid walkers and 1,000 trigger missiles crossing one screen.
#include "bench/Figure.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int Walkers = 100, Missiles = 1000;
constexpr int WarmUpFrames = 600, MeasuredFrames = 1000;
constexpr float WalkerRadius = 0.2f, MissileRadius = 0.1f;
constexpr Vec2 ArenaHalfSize{6.4f, 3.6f};

struct Start {
    bool IsWalker;
    Vec2 Position, Velocity;
};

// Spreads the bodies evenly over the arena by stepping through it in irrational strides.
Start StartOf(int index) {
    const auto stride = [&](float length) { return std::fmod(static_cast<float>(index) * length, 1.f) * 2 - 1; };
    const bool isWalker = index < Walkers;
    return {isWalker, Vec2(stride(0.7548777f), stride(0.5698403f)) * ArenaHalfSize,
            Vec2::FromDegrees(stride(0.618034f) * 180) * (isWalker ? 2.f : 6.f)};
}

Vec2 TurnedBackAtEdges(Vec2 position, Vec2 velocity) {
    if (std::abs(position.X) > ArenaHalfSize.X) velocity.X = std::copysign(velocity.X, -position.X);
    if (std::abs(position.Y) > ArenaHalfSize.Y) velocity.Y = std::copysign(velocity.Y, -position.Y);
    return velocity;
}

} // namespace

// Keeps its body moving inside the arena.
class Roamer : public Component {
public:
    static inline int64_t Touches = 0;

    Ref<RigidBody> Body;
    Vec2 Heading;

    void OnTriggerStay(Collider&) override { ++Touches; }

private:
    void OnUpdate() override { Body->Velocity = Heading = TurnedBackAtEdges(Position().XY(), Heading); }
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
        circle->Radius = isWalker ? WalkerRadius : MissileRadius;
    return object;
}

// Every frame holds a physics step, which makes it dearer than the game's average frame.
void RunFrame() {
    FrameLoop::RunFrame(Time::PhysicsStep);
}

void FillScene() {
    const Ref<SceneObject> walker = MakeTemplate(true), missile = MakeTemplate(false);
    for (int index = 0; index < Walkers + Missiles; ++index) {
        const Start start = StartOf(index);
        InstantiateAt(start.IsWalker ? walker : missile, start.Position)->GetComponent<Roamer>()->Heading =
            start.Velocity;
    }
    Roamer::Touches = 0;
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        RunFrame();
    if (Roamer::Touches == 0) throw std::runtime_error("the missiles touch nothing");
}

// The same bodies in Box2D alone, the missiles as sensors that meet only walkers.
class BareWorld {
public:
    BareWorld() {
        for (int index = 0; index < Walkers + Missiles; ++index)
            Add(StartOf(index));
        for (int frame = 0; frame < WarmUpFrames; ++frame) {
            Steer();
            Step();
        }
    }

    void Steer() {
        for (auto& [body, heading] : bodies) {
            heading = TurnedBackAtEdges({body->GetPosition().x, body->GetPosition().y}, heading);
            body->SetLinearVelocity({heading.X, heading.Y});
        }
    }

    void Step() { world.Step(Time::PhysicsStep, 8, 3); }

private:
    void Add(const Start& start) {
        constexpr uint16 WalkerBit = 1, MissileBit = 2;
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.fixedRotation = true;
        body.position = {start.Position.X, start.Position.Y};
        b2CircleShape circle;
        circle.m_radius = start.IsWalker ? WalkerRadius : MissileRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.isSensor = !start.IsWalker;
        fixture.filter.categoryBits = start.IsWalker ? WalkerBit : MissileBit;
        fixture.filter.maskBits = start.IsWalker ? WalkerBit | MissileBit : WalkerBit;
        bodies.emplace_back(world.CreateBody(&body), start.Velocity).first->CreateFixture(&fixture);
    }

    b2World world{{0, 0}};
    std::vector<std::pair<b2Body*, Vec2>> bodies;
};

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
    BareWorld bare;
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
