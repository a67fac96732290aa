#include "game/player/events/JEventData.h"

#include "engine/scene/Reflect.h"

COMPONENT(JEventData, Component)

bool JEventData::GetCheckQuest(const std::string& key) const {
    return QuestCheck.GetOr(key);
}
