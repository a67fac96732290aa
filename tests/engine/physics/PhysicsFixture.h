/*
 * Builds the round objects that the physics tests bring together, and runs the steps in which they
 * meet. A test makes balls with the static helpers, changes them through the handles in Ball,
 * calls Step and then reads each Log.
 */
#pragma once

#include "engine/EngineTest.h"
#include "engine/frame/FrameLoop.h"
#include "engine/frame/Time.h"
#include "engine/physics/ContactLog.h"
#include "engine/physics/RigidBody.h"

#include <gmock/gmock.h>

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.X << ", " << arg.Y;
    // Each axis is compared alone and any Z is ignored, so a Vec3 position can be matched too.
    return std::abs(arg.X - x) < 0.03f && std::abs(arg.Y - y) < 0.03f;
}

class PhysicsFixture : public EngineTest {
protected:
    // A round object that logs its contacts.
    struct Ball {
        Ref<SceneObject> Object;
        Ref<RigidBody> Body;
        Ref<CircleCollider> Circle;
        Ref<ContactLog> Log;
    };

    static Ball Solid(std::string name, std::string_view layer, Vec2 position, float radius = 0.5f) {
        const Ref<SceneObject> object = SceneObject::Create(std::move(name));
        object->Layer = Physics::LayerNamed(layer);
        object->SetPosition(position);
        const Ball ball{object, object->AddComponent<RigidBody>(), object->AddComponent<CircleCollider>(),
                        object->AddComponent<ContactLog>()};
        ball.Circle->Radius = radius;
        return ball;
    }

    static Ball Trigger(std::string name, std::string_view layer, Vec2 position, float radius = 0.5f) {
        // Made solid first and switched before any step has run, so no solid contact is logged.
        const Ball ball = Solid(std::move(name), layer, position, radius);
        ball.Circle->SetTrigger(true);
        return ball;
    }

    // A trigger on a child object of a body's object, which stands where the body does.
    static Ball TriggerBelowBody(std::string name, std::string_view layer, Vec2 position, float radius = 0.5f) {
        // The name is still needed here, so it is moved from only when the child is made below.
        const Ref<SceneObject> owner = SceneObject::Create(name + " body");
        owner->SetPosition(position);
        const Ref<RigidBody> body = owner->AddComponent<RigidBody>();
        const Ref<SceneObject> object = SceneObject::Create(std::move(name), owner);
        object->Layer = Physics::LayerNamed(layer);
        // Body sits on the parent, unlike in the other helpers, so destroying Object alone would
        // leave the body behind.
        const Ball ball{object, body, object->AddComponent<CircleCollider>(), object->AddComponent<ContactLog>()};
        ball.Circle->Radius = radius;
        ball.Circle->SetTrigger(true);
        return ball;
    }

    // Each frame lasts exactly one physics step, so Step(3) gives a lasting contact three rounds
    // of hooks.
    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            FrameLoop::RunFrame(Time::PhysicsStep);
    }
};
