// The player's progress in quests and recurring events.
#pragma once

#include "base/OrderedMap.h"
#include "game/framework/Singleton.h"

class Value;

// How many boss battles in a row went without each seasonal boss.
struct EventSaveData {
    int HalloweenNoShowCount = 0;
    int NewyearNoShowCount = 0;
};

class JEventData : public SingletonAllTime<JEventData> {
public:
    // One-time conditions of quests, by key.
    OrderedMap<std::string, bool> QuestCheck;
    // Kept on this device.
    EventSaveData Data;

    void Save() const;
    void Load();

    bool GetCheckQuest(const std::string& key) const;

    // A quest counter, permanent or of today; 0 when there is none.
    int GetQuestValue(const std::string& key, bool daily = false) const;
    void ApplyData(const Value& data);
};
