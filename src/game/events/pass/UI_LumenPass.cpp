#include "game/events/pass/UI_LumenPass.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_LumenPass, Component)

void UI_LumenPass::RefreshPassPanel() {
    NotBuilt("UI_LumenPass::RefreshPassPanel");
}

void UI_LumenPass::RefreshCheckMark() {
    NotBuilt("UI_LumenPass::RefreshCheckMark");
}
