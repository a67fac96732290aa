// Loot on the field. It hops out of the spot where it was dropped, comes to rest or flies to the hero, and is taken
// when it touches the hero's item body. Its collider is off until then, so walking over resting loot does nothing.
// Pickups are pooled: every Init starts one afresh.
#pragma once

#include "engine/scene/Component.h"

class CircleCollider;
class Sprite;
class SpriteRenderer;

class Pickup : public Component {
public:
    // Of the hop, and of the flight to the hero
    float JumpSpeed = 4;
    float Accel = 20, MaxSpeed = 10;
    Ref<CircleCollider> Collider;

    float CurJumpSpeed = 0;
    float OrgY = 0; // the ground
    bool ToGround = false, IsGrounded = false, ToHero = false;
    bool AutoToHero = false; // flies to the hero when its hop ends
    float Speed = 0;
    Vec3 Dir;
    // Runs when it is taken, and at least gives it back to its pool.
    Action<> callback;

    // Its ground is where it is put.
    void PlaceAt(Vec3 position);
    virtual void SetToHero();
    void StartSetToHero(float waitTime);

    void OnTriggerEnter(::Collider& other) override;

protected:
    static constexpr float Gravity = 10;
    // A fade ends at this alpha.
    static constexpr float Invisible = 1 / 255.f;

    void OnCreate() override;

    // Forgets its last use. With `isBox` it takes the quicker figures of loot that flies straight to the hero.
    void Reset(bool isBox = false);
    // Starts the hop, with some variation in speed.
    void Hop();
    void HopWildly();

    virtual void Rise();
    virtual void Fall();
    virtual void Rest() {}
    virtual void Take() = 0;
    bool IsHopOver() const;
    // One frame of falling along a direction.
    void FallAlong(Vec3 direction);
    void Land();

    // Shows an icon of any size as large as a pickup's.
    static void ShowIcon(SpriteRenderer& renderer, const Sprite& icon);

private:
    struct Figures {
        float JumpSpeed, Accel, MaxSpeed;
    };

    void OnUpdate() override;
    void Fly();
    Routine FlyToHeroAfter(float waitTime);

    Figures ownFigures{};
};
