/*
 * Publishes its object as the pets' root and hands each notice to the pets in list order.
 */
#include "game/battle/entities/Root_Pet.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/pets/JPet.h"

COMPONENT(Root_Pet, Component)

void Root_Pet::OnCreate() {
    SingletonAllTime::OnCreate();
    Root = Object();
}

void Root_Pet::Notify(PetNotiType notification) {
    // The entries are used untested, so the list may hold only live pets.
    for (const Ref<JPet>& pet : Pets) {
        if (notification == PetNotiType::back_to_hero) pet->BackToHero();
        if (notification == PetNotiType::stop_targeting) pet->ActionStarted = false;
    }
}
