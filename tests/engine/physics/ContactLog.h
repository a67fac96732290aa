/*
 * Records the contact hooks called on its object, so that a test can compare their order
 * afterwards, and can run a test's own handler inside some of them.
 */
#pragma once

#include "engine/physics/Physics.h"

#include <functional>

// Writes down the contacts of its object: "enter b" for a trigger, "hit b" and "part b" for a solid.
class ContactLog : public Component {
public:
    std::vector<std::string> Events;
    // Trigger and solid contacts share this count, which grows by one per call: two contacts
    // lasting through one step add 2.
    int Stays = 0;
    std::vector<Vec2> Normals;
    std::function<void(Collider&)> WhenEntered, WhenStayed;
    std::function<void(const Collision&)> WhenHit;

    void OnTriggerEnter(Collider& other) override {
        Events.push_back("enter " + other.Object().Name);
        // Comes after the note, which therefore stands even if the handler throws or destroys the
        // other object.
        if (WhenEntered) WhenEntered(other);
    }
    void OnTriggerStay(Collider& other) override {
        ++Stays;
        if (WhenStayed) WhenStayed(other);
    }
    void OnTriggerExit(Collider& other) override { Events.push_back("exit " + other.Object().Name); }
    void OnCollisionEnter(const Collision& collision) override {
        Events.push_back("hit " + collision.Other.Object().Name);
        Normals.push_back(collision.Normal);
        if (WhenHit) WhenHit(collision);
    }
    void OnCollisionStay(const Collision&) override { ++Stays; }
    void OnCollisionExit(const Collision& collision) override {
        Events.push_back("part " + collision.Other.Object().Name);
    }
};
