/*
 * Registers the notification component, whose one method passes its name to NotBuilt.
 */
#include "game/shop/OrvikNotification.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(OrvikNotification, Component)

void OrvikNotification::UpdateAllNotifyTime() {
    NotBuilt("OrvikNotification::UpdateAllNotifyTime");
}
