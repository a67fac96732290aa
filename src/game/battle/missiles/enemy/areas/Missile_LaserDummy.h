// An aiming line: it follows the target, reaches to the first wall, and shows how the coming shot will bounce.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_LaserDummy : public Missile {
public:
    static constexpr float Reach = 30;

    float MaxScale = 100;
    Ref<Missile> RealMissile; // the shot that it previews
    // One for each bounce, with its length in its x scale.
    std::vector<Ref<SceneObject>> RedLines;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }

private:
    void Move() override;

    float ShotRadius() const;
    void MeasureReach();
    void LayOutBounces(const CastHit& firstWall);
    void UpdateScale();
};
