/*
 * Registers the exchange page as a component, with no fields named in the registration.
 */
#include "game/equipment/UI_PageEquipExchange.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PageEquipExchange, Component)

void UI_PageEquipExchange::InitChangeEquip(int targetGrade, const Exchanged& callback) {
    NotBuilt("UI_PageEquipExchange::InitChangeEquip");
}
