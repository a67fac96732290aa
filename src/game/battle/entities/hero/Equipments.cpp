/*
 * Gives the wearer's spine renderer the items equipped for its Hid in one call, and leaves it
 * untouched without a JEquipmentData.
 */
#include "game/battle/entities/hero/Equipments.h"

#include "engine/scene/Reflect.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/figures/SpineRenderer.h"
#include "game/player/equipment/JEquipmentData.h"

COMPONENT(Equipments, Component)

void Equipments::Init(const Ref<JHero>& wearer) {
    hero = wearer;
    if (const Ref<JEquipmentData> owned = JEquipmentData::Instance)
        hero->spineRenderer->EquipAll(owned->FindEquippedAll(hero->Hid), owned->FindEquippedIdAll());
}
