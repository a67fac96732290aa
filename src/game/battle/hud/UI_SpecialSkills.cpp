/*
 * Registers the component with no listed fields; Add, UseSkill and Stop only hand their names to
 * NotBuilt and use no argument.
 */
#include "game/battle/hud/UI_SpecialSkills.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_SpecialSkills, Component)

void UI_SpecialSkills::Add(const std::string& sid, bool realtime) {
    NotBuilt("UI_SpecialSkills::Add");
}

void UI_SpecialSkills::UseSkill(const std::string& sid) {
    NotBuilt("UI_SpecialSkills::UseSkill");
}

void UI_SpecialSkills::Stop() {
    NotBuilt("UI_SpecialSkills::Stop");
}
