/*
 * Places a repeatable crowd in a Box2D world and moves it by alternating Steer, which sets
 * velocities from stored headings, with Step, which lets the solver change them.
 */
#include "bench/BareWorld.h"

#include "engine/frame/Time.h"

#include <cmath>

CrowdStart Crowd::StartOf(int index) const {
    // Maps the fraction of index * length from [0, 1) to [-1, 1): index 1 with 0.7548777 gives
    // about 0.51, index 0 gives -1.
    const auto stride = [&](float length) { return std::fmod(static_cast<float>(index) * length, 1.f) * 2 - 1; };
    const bool isWalker = index < Walkers;
    return {isWalker, Centre + Vec2(stride(0.7548777f), stride(0.5698403f)) * HalfSize,
            Vec2::FromDegrees(stride(0.618034f) * 180) * (isWalker ? 2.f : 6.f)};
}

Vec2 Crowd::TurnedBackAtEdges(Vec2 position, Vec2 velocity) const {
    const Vec2 away = position - Centre;
    // Setting the sign, not flipping it, keeps a body that is still outside on the next step
    // heading inwards.
    if (std::abs(away.X) > HalfSize.X) velocity.X = std::copysign(velocity.X, -away.X);
    if (std::abs(away.Y) > HalfSize.Y) velocity.Y = std::copysign(velocity.Y, -away.Y);
    return velocity;
}

BareWorld::BareWorld(const Crowd& crowd, int warmUpSteps) : crowd(crowd) {
    for (int index = 0; index < crowd.Count(); ++index)
        Add(crowd.StartOf(index));
    for (int step = 0; step < warmUpSteps; ++step) {
        Steer();
        Step();
    }
}

void BareWorld::Steer() {
    for (auto& [body, heading] : bodies) {
        heading = crowd.TurnedBackAtEdges({body->GetPosition().x, body->GetPosition().y}, heading);
        // Contacts between walkers alter the body's velocity, so the stored heading is written
        // back before each step.
        body->SetLinearVelocity({heading.X, heading.Y});
    }
}

void BareWorld::Step() {
    world.Step(Time::PhysicsStep, 8, 3);
}

double BareWorld::PairsPerBody() const {
    return double(world.GetContactCount()) / crowd.Count();
}

void BareWorld::Add(const CrowdStart& start) {
    constexpr uint16 WalkerBit = 1, MissileBit = 2;
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.fixedRotation = true;
    body.position = {start.Position.X, start.Position.Y};
    b2CircleShape circle;
    circle.m_radius = start.IsWalker ? crowd.WalkerRadius : crowd.MissileRadius;
    b2FixtureDef fixture;
    fixture.shape = &circle;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.isSensor = !start.IsWalker;
    fixture.filter.categoryBits = start.IsWalker ? WalkerBit : MissileBit;
    // Box2D needs both masks to agree, so two missiles never form a contact.
    fixture.filter.maskBits = start.IsWalker ? WalkerBit | MissileBit : WalkerBit;
    // CreateFixture clones the shape, so the local circle may go out of scope.
    bodies.emplace_back(world.CreateBody(&body), start.Velocity).first->CreateFixture(&fixture);
}
