#include "game/events/limited/UI_LimitedEvent.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(UI_LimitedEvent, Component)

void UI_LimitedEvent::RefreshCheckMark() {
    NotBuilt("UI_LimitedEvent::RefreshCheckMark");
}
