/*
 * Registers the component with no listed fields. The methods only hand their own name to NotBuilt
 * and use none of their arguments, and the two SetOn overloads hand over the same name.
 */
#include "game/battle/hud/UI_SkillController.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_SkillController, Component)

void UI_SkillController::ApplyControlIcon(const std::string& sid) {
    NotBuilt("UI_SkillController::ApplyControlIcon");
}

void UI_SkillController::SetOn(bool isOn) {
    NotBuilt("UI_SkillController::SetOn");
}

void UI_SkillController::SetOn(bool isOn, const std::string& sid) {
    NotBuilt("UI_SkillController::SetOn");
}

void UI_SkillController::SetCount(int cnt, const std::string& sid) {
    NotBuilt("UI_SkillController::SetCount");
}

void UI_SkillController::UpdateCooltimeGauge(const std::string& sid) {
    NotBuilt("UI_SkillController::UpdateCooltimeGauge");
}
