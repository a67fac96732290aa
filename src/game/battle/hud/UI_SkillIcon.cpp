/*
 * Registers the component with no listed fields; Init only hands its name to NotBuilt.
 */
#include "game/battle/hud/UI_SkillIcon.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_SkillIcon, Component)

void UI_SkillIcon::Init(const std::string& sid, int lv, bool showNextLevel, bool isSupporter, bool isSubSkill) {
    NotBuilt("UI_SkillIcon::Init");
}
