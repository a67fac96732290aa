#include "game/player/events/JEventData.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/JData.h"

COMPONENT(JEventData, Component)
RECORD(EventSaveData, HalloweenNoShowCount, NewyearNoShowCount)

using Common::JData;

void JEventData::Save() const {
    JData::_SaveJsonFile(JData::PathOf("/evsd"), Data, true, true);
}

void JEventData::Load() {
    Data = JData::TryLoadJsonFile<EventSaveData>(JData::PathOf("/evsd"), true, true).value_or(EventSaveData());
}

bool JEventData::GetCheckQuest(const std::string& key) const {
    return QuestCheck.GetOr(key);
}

int JEventData::GetQuestValue(const std::string&, bool) const {
    NotBuilt("JEventData::GetQuestValue");
    return 0;
}

void JEventData::ApplyData(const Value& data) {
    NotBuilt("JEventData::ApplyData");
}
