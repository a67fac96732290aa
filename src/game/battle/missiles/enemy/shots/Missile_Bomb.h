// Thrown in an arc to the target's distance or to a tile near its owner, where it releases its explosion.
#pragma once

#include "game/battle/missiles/Missile.h"
#include "game/battle/missiles/enemy/shots/Throw.h"

class Missile_Bomb : public Missile, public Throw {
public:
    // Vanishes unless it would land on open ground. First, as a frame in flight reads it.
    bool CheckEnableTargetPos = false;
    bool RandomTarget = false;
    bool FixedDistance = false; // always the same tile at that distance
    int RandomTargetTileDistance = 3;
    bool CollidableOnMoving = false;
    std::vector<Ref<Missile>> AppendedMissiles;
    Ref<SceneObject> WarningSign;
    bool NoExplosionSound = false;
    AudioClip SoundExplosion;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    void Collide(JObject& obj, int64_t damage) override;

    // False when there is nowhere to land.
    bool SetTargetPos();
    void CalcJumpPower();
    bool CheckTargetPosTile() const;

protected:
    void OnCreate() override;
    void Move() override;
    void Collision() override;

private:
    bool Launch();
    bool PickRandomTile();
    void Detonate();
};
