#include "game/player/events/JEventData.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"

COMPONENT(JEventData, Component)

bool JEventData::GetCheckQuest(const std::string& key) const {
    return QuestCheck.GetOr(key);
}

int JEventData::GetQuestValue(const std::string&, bool) const {
    NotBuilt("JEventData::GetQuestValue");
    return 0;
}
