#include "game/battle/hud/results/UI_GameResult.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"

COMPONENT(UI_GameResult, Component, ButtonOK, ButtonOpen)

void UI_GameResult::Init(const std::vector<std::string>&, const OrderedMap<int, int>&, const DropItemData&, int, int,
                         int, int) {
    NotBuilt("UI_GameResult::Init");
}

void UI_GameResult::InitAppended(int, const DropItemData&) {
    NotBuilt("UI_GameResult::InitAppended");
}
