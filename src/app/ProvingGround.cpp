// The actors of the ProvingGround scene, which shows the engine's physics and tile maps without the game.
#include "engine/animation/Skeleton.h"
#include "engine/frame/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"

#include <algorithm>

// Bounces off walls for as long as it is shown.
class ProvingShot : public Component {
public:
    Ref<RigidBody> Body;

    void Launch(Vec3 from, Vec2 launchVelocity) {
        Object().SetActive(false);
        SetPosition(from);
        Object().SetActive(true);
        Body->Velocity = velocity = launchVelocity;
    }

    void OnCollisionEnter(const Collision& collision) override {
        Body->Velocity = velocity = Reflected(velocity, collision.Normal);
    }

private:
    Vec2 velocity;
};
COMPONENT(ProvingShot, Component, Body)

// Fires a spiral of shots from a pool.
class ProvingCannon : public Component {
public:
    Ref<ProvingShot> Shot;

private:
    static constexpr int PoolSize = 40;
    static constexpr float ShotSpeed = 3, SecondsBetweenShots = 0.1f, DegreesBetweenShots = 37;

    void OnStart() override { StartRoutine(Fire()); }

    Routine Fire() {
        std::vector<Ref<ProvingShot>> pool;
        while (pool.size() < PoolSize)
            pool.push_back(Instantiate(Shot));
        for (int count = 0;; ++count) {
            const Vec2 direction = Vec2::FromDegrees(static_cast<float>(count) * DegreesBetweenShots);
            pool[count % PoolSize]->Launch(Position(), direction * ShotSpeed);
            co_await Seconds(SecondsBetweenShots);
        }
    }
};
COMPONENT(ProvingCannon, Component, Shot)

// Walks by the movement axes, flashes when shot, and raises a flag on reaching any other trigger.
class ProvingWalker : public Component {
public:
    Ref<RigidBody> Body;
    Ref<Skeleton> Figure;
    Ref<SceneObject> Flag;

    void OnTriggerEnter(Collider& other) override {
        if (!other.GetComponent<ProvingShot>()) return Flag->SetActive(true);
        other.Object().SetActive(false);
        Figure->Flash = 1;
    }

private:
    static constexpr float Speed = 3, FlashSeconds = 0.15f;

    void OnUpdate() override {
        const Vec2 direction = Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical")).Normalized();
        Body->Velocity = direction * Speed;
        Figure->Flash = std::max(0.f, Figure->Flash - Time::Delta / FlashSeconds);
        if (direction.X != 0) Figure->FlipX = direction.X > 0;
        const char* const animation = direction == Vec2() ? "idle" : "move";
        if (Figure->CurrentAnimation() != animation) Figure->Play(animation, true);
    }
};
COMPONENT(ProvingWalker, Component, Body, Figure, Flag)
