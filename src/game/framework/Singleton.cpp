/*
 * Keeps the first whole-run manager's object across scene loads; a different later copy is only
 * logged.
 */
#include "game/framework/Singleton.h"

#include "engine/scene/Scenes.h"
#include "game/framework/JLog.h"

void WholeRunComponent::TakeOverFrom(const RefBase& registered) {
    if (!registered)
        Scenes::KeepAcrossLoads(Object());
    else if (registered.Slot()->Target != this)
        JLog::Simple("eung??? {0}", Object().Name);
}
