// A character's geometry, on its figure's object: where its body is, where its missiles leave, and when in its
// animations it fires. The fields are in the figure's own units; the getters apply its scale.
#pragma once

#include "engine/scene/Component.h"
#include "game/battle/entities/body/FigureGeometry.h"

class BossPatternController;

class CharInfo : public Component, public FigureGeometry {
public:
    // Where a big boss shows its hits. It never moves, so this is a point of the world.
    Vec2 DamageCenterPos;
    // The figure's scale when this was created.
    float Scale = 1;
    float ShadowSize = 1;
    // A boss's patterns: the template that it copies at its set-up.
    Ref<BossPatternController> Controller;

    Vec2 GetBodyOffset() const { return BodyCenterPos * Scale; }
    Vec2 GetDamageOffset() const { return DamageCenterPos * Scale; }
    float GetBodySize() const { return BodySize * Scale; }
    Vec3 GetFireCenter() const { return FireCenter * Scale; }
    float GetFireRadius() const { return FireRadius * Scale; }
    Vec3 GetFirePos() const { return Vec2(FireCenter.X + FireRadius, FireCenter.Y) * Scale; }
    float GetHeight() const { return Height * Scale; }

private:
    void OnCreate() override;
};
