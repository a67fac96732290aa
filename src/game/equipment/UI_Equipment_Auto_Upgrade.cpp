#include "game/equipment/UI_Equipment_Auto_Upgrade.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_Equipment_Auto_Upgrade, JPopup)

void UI_Equipment_Auto_Upgrade::SetActivePopup(bool active) {
    NotBuilt("UI_Equipment_Auto_Upgrade::SetActivePopup");
}

void UI_Equipment_Auto_Upgrade::ProgressUpgrade(int gradeIndex) {
    NotBuilt("UI_Equipment_Auto_Upgrade::ProgressUpgrade");
}

void UI_Equipment_Auto_Upgrade::SetPercentText(float percent, float targetPercent) {
    NotBuilt("UI_Equipment_Auto_Upgrade::SetPercentText");
}

void UI_Equipment_Auto_Upgrade::SetAllButtonInteraction(bool interaction) {
    NotBuilt("UI_Equipment_Auto_Upgrade::SetAllButtonInteraction");
}

void UI_Equipment_Auto_Upgrade::UpgradeResultAll(const Value& reply) {
    NotBuilt("UI_Equipment_Auto_Upgrade::UpgradeResultAll");
}

void UI_Equipment_Auto_Upgrade::InitTransText() {
    NotBuilt("UI_Equipment_Auto_Upgrade::InitTransText");
}

void UI_Equipment_Auto_Upgrade::InitButtonCallback() {
    NotBuilt("UI_Equipment_Auto_Upgrade::InitButtonCallback");
}

void UI_Equipment_Auto_Upgrade::InitSaveToggle() {
    NotBuilt("UI_Equipment_Auto_Upgrade::InitSaveToggle");
}

void UI_Equipment_Auto_Upgrade::SaveToggleSetting() {
    NotBuilt("UI_Equipment_Auto_Upgrade::SaveToggleSetting");
}

void UI_Equipment_Auto_Upgrade::RunBackKey() {
    NotBuilt("UI_Equipment_Auto_Upgrade::RunBackKey");
}

void UI_Equipment_Auto_Upgrade::OnStart() {}
void UI_Equipment_Auto_Upgrade::OnUpdate() {}
void UI_Equipment_Auto_Upgrade::OnHide() {}
void UI_Equipment_Auto_Upgrade::OnDestroy() {}
