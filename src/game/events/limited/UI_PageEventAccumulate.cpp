#include "game/events/limited/UI_PageEventAccumulate.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"

COMPONENT(UI_PageEventAccumulate, Component, ButtonClose, OPTIONAL(ObjBackImage))

void UI_PageEventAccumulate::InitEventPannel(int) {
    NotBuilt("UI_PageEventAccumulate::InitEventPannel");
}
