/*
 * Keeps the hero's TouchedNoVisitable flag in step with the contacts of its feet.
 */
#include "game/battle/entities/body/HeroBodyForMap.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/hero/JHero.h"

COMPONENT(HeroBodyForMap, Component)

void HeroBodyForMap::OnCollisionEnter(const Collision& collision) {
    Hero->TouchedNoVisitable = true;
}

void HeroBodyForMap::OnCollisionStay(const Collision& collision) {
    // Repeated because leaving one of two touched colliders clears the flag while the other still
    // blocks.
    Hero->TouchedNoVisitable = true;
}

void HeroBodyForMap::OnCollisionExit(const Collision& collision) {
    if (Hero) Hero->TouchedNoVisitable = false;
}
