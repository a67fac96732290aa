/*
 * Adds fragments to the homing shot: hidden at Init, told whom to spare on a hit, and released on
 * the first frame of the collision state, just before the base handles that frame.
 */
#include "game/battle/missiles/enemy/shots/Missile_GuidedDivision.h"

#include "engine/scene/Reflect.h"

COMPONENT(Missile_GuidedDivision, Missile_Guided, DivisionOffset, DivisionMissiles)

void Missile_GuidedDivision::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_Guided::Init(target, parent);
    HideFragments();
}

void Missile_GuidedDivision::Collide(JObject& obj, int64_t damage) {
    Missile_Guided::Collide(obj, damage);
    SpareFromFragments(obj);
}

void Missile_GuidedDivision::Collision() {
    if (state.IsFirstFrame()) ReleaseFragments(*this);
    Missile_Guided::Collision();
}
