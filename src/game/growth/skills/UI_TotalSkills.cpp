#include "game/growth/skills/UI_TotalSkills.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_TotalSkills, Component)

void UI_TotalSkills::OpenTotalSkill() {
    NotBuilt("UI_TotalSkills::OpenTotalSkill");
}

void UI_TotalSkills::OpenPassiveSkill() {
    NotBuilt("UI_TotalSkills::OpenPassiveSkill");
}
