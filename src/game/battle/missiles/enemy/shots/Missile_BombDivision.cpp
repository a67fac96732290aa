/*
 * Adds fragments to the bomb's life: hidden at Init, told whom to spare on a hit, and released on
 * the first collision frame, whether that came from a hit or a landing.
 */
#include "game/battle/missiles/enemy/shots/Missile_BombDivision.h"

#include "engine/scene/Reflect.h"

COMPONENT(Missile_BombDivision, Missile_Bomb, DivisionOffset, DivisionMissiles)

void Missile_BombDivision::Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) {
    Missile_Bomb::Init(target, parent);
    HideFragments();
}

void Missile_BombDivision::Collide(JObject& obj, int64_t damage) {
    Missile_Bomb::Collide(obj, damage);
    SpareFromFragments(obj);
}

void Missile_BombDivision::Collision() {
    if (state.IsFirstFrame()) ReleaseFragments(*this);
    Missile_Bomb::Collision();
}
