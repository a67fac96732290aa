#include "game/social/ranking/UI_PopupWorldBossRanking.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_PopupWorldBossRanking, Component)

void UI_PopupWorldBossRanking::Init(bool, bool) {
    NotBuilt("UI_PopupWorldBossRanking::Init");
}

void UI_PopupWorldBossRanking::OnStart() {}
void UI_PopupWorldBossRanking::OnShow() {}
void UI_PopupWorldBossRanking::OnHide() {}
void UI_PopupWorldBossRanking::OnUpdate() {}
