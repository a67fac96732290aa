// Makes its owner leap onto the target's tile or a free one nearby, out of reach while in the air. The landing hurts.
// The four moves are the take-off, the flight, the descent and the recovery.
#pragma once

#include "game/battle/missiles/Missile.h"

class Missile_Jump : public Missile {
public:
    float JumpStartTime = 0.3f;
    float JumpDownAniDuration = 0.3f; // the descent begins with this much flight left
    float FixedJumpPower = 5;
    int JumpCount = 1, JumpedCount = 0;
    bool TracingTarget = true;
    float JumpMovingDistance = 3; // in tiles, when it does not
    Vec3 TargetPos;
    float RemainJumpTime = 0;
    Ref<SceneObject> TargetMark;
    std::string JumpUpAnimation, JumpIdleAnimation, JumpDownAnimation;
    // Fired at each landing.
    Ref<MissileOption> FireMissileRes;
    int FireMissilePowerIdx = 1;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;
    bool IsCollidable(const JObject& obj) const override { return CanHit(); }
    void Collide(JObject& obj, int64_t damage) override { IsCollided = true; }
    void OnSolidContact(const ::Collision& contact) override {}
    void CollideBlock(Block& block) override {}

    void SetTargetPos();
    void CalcSpeed();

private:
    void Move() override;
    void Move2() override;
    void Move3() override;
    void Move4() override;

    void Leap();
    // True once the owner is down.
    bool CarryOwner();
    void Land();
    void SetAirborne(bool isAirborne);
    void ShowMark(bool isShown);
};
