#include "game/events/pass/UI_PagePassQuest.h"

#include "base/NotBuilt.h"

bool UI_PagePassQuest::HasTakableQuest(bool) {
    NotBuilt("UI_PagePassQuest::HasTakableQuest");
    return false;
}
