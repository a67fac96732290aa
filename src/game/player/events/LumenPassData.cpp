#include "game/player/events/LumenPassData.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(LumenPassData, Component)

void LumenPassData::ApplyData(const Value& data, bool refresh) {
    NotBuilt("LumenPassData::ApplyData");
}
