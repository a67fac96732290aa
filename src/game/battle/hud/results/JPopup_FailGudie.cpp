#include "game/battle/hud/results/JPopup_FailGudie.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(JPopup_FailGudie, JPopup)

bool JPopup_FailGudie::GetIsGudied() {
    NotBuilt("JPopup_FailGudie::GetIsGudied");
    return false;
}
