// A crowd of bodies in Box2D alone, as the yardstick of a frame: walkers that keep each other apart and missiles that
// are sensors meeting only walkers. Each keeps its heading and turns back at the edges of its arena.
#pragma once

#include "base/math/Vector.h"

#include <box2d/box2d.h>
#include <vector>

struct CrowdStart {
    bool IsWalker;
    Vec2 Position, Velocity;
};

struct Crowd {
    int Walkers, Missiles;
    Vec2 Centre, HalfSize;
    float WalkerRadius = 0.2f, MissileRadius = 0.1f;

    int Count() const { return Walkers + Missiles; }
    // Spreads the bodies evenly over the arena by stepping through it in irrational strides; walkers come first.
    CrowdStart StartOf(int index) const;
    // The velocity turned towards the arena wherever the position has left it.
    Vec2 TurnedBackAtEdges(Vec2 position, Vec2 velocity) const;
};

class BareWorld {
public:
    BareWorld(const Crowd& crowd, int warmUpSteps);

    void Steer();
    void Step();
    // The pairs of overlapping bounds that Box2D holds, for each body.
    double PairsPerBody() const;
    b2World& World() { return world; }

private:
    void Add(const CrowdStart& start);

    Crowd crowd;
    b2World world{{0, 0}};
    std::vector<std::pair<b2Body*, Vec2>> bodies;
};
