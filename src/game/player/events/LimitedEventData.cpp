#include "game/player/events/LimitedEventData.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(LimitedEventData, Component)

void LimitedEventData::ApplyValues(const Value&) {
    NotBuilt("LimitedEventData::ApplyValues");
}

bool LimitedEventData::IsEnable(LimitedEvent event) const {
    return Enabled.GetOr(event);
}
