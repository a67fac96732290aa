/*
 * Flies on until it meets an enemy, a wall or a block, and then makes its child missiles fire at
 * once. The three contact handlers run the base behaviour first and then meet in Divide, which
 * also plays the effect where the shot is.
 */
#include "game/battle/missiles/hero/shots/Missile_Hero_Division.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "game/battle/missiles/hero/bases/DivisionEffect.h"

COMPONENT(Missile_Hero_Division, Missile, OPTIONAL(ChildrenMissile), OPTIONAL(DivisionEffect), ReflectCountBundle)

void Missile_Hero_Division::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile::Init(target, parent);
    InitDivision(DivisionEffect);
    PowerByReflect = 100;
    // ReflectCount is the working copy, so the template's number is there again for the next
    // launch.
    ReflectCount = ReflectCountBundle;
}

void Missile_Hero_Division::Move() {
    if (state.IsFirstFrame()) BeginAimed();
    Spin();
    JObject::Move(Speed);
    EndAtAliveTime();
}

void Missile_Hero_Division::Collide(JObject& obj, int64_t damage) {
    Missile::Collide(obj, damage);
    // The children must know the victim before Divide fires them, or they could start by hitting
    // it again.
    for (const Ref<Missile>& child : ChildrenMissile)
        child->AddHittedObj(obj);
    Divide();
}

void Missile_Hero_Division::OnSolidContact(const ::Collision& contact) {
    Missile::OnSolidContact(contact);
    if (IsWall(contact.Other)) Divide();
}

void Missile_Hero_Division::CollideBlock(Block& block) {
    Missile::CollideBlock(block);
    Divide();
}

void Missile_Hero_Division::Divide() {
    for (const Ref<Missile>& child : ChildrenMissile)
        child->FireImmediately();
    PlayDivisionEffect(DivisionEffect, Position());
}
