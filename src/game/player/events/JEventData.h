// The player's progress in quests and recurring events.
#pragma once

#include "base/OrderedMap.h"
#include "game/framework/Singleton.h"

class JEventData : public SingletonAllTime<JEventData> {
public:
    // One-time conditions of quests, by key.
    OrderedMap<std::string, bool> QuestCheck;

    bool GetCheckQuest(const std::string& key) const;

    // A quest counter, permanent or of today; 0 when there is none.
    int GetQuestValue(const std::string& key, bool daily = false) const;
};
