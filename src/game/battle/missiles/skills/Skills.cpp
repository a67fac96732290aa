/*
 * Answers a request for the skill popup with NotBuilt and null.
 */
#include "game/battle/skills/Skills.h"

#include "base/NotBuilt.h"

Ref<JPopup> Skills::RunSkillSelectPopup(bool, int, bool, int) {
    NotBuilt("Skills::RunSkillSelectPopup");
    return nullptr;
}
