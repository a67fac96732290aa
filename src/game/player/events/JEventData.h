// The player's progress in quests and recurring events, as the server reports it. Replies only ever add to it. A
// malformed value throws, and the keys before it stay applied.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

class Value;

// How many boss battles in a row went without each seasonal boss.
struct EventSaveData {
    // A seasonal boss that has stayed away from this many fights comes to the next one (BossBattleData).
    static constexpr int MostNoShows = 5;

    int HalloweenNoShowCount = 0;
    int NewyearNoShowCount = 0;
};

class JEventData : public SingletonAllTime<JEventData> {
public:
    // Counters by quest type.
    OrderedMap<std::string, int> Quests, QuestsDaily;
    std::vector<int> DoneQuests, DoneQuestsDaily;
    // A check key names a quest that unlocks a feature: whether it is done, and its id.
    OrderedMap<std::string, bool> QuestCheck;
    OrderedMap<std::string, std::string> QuestCheckId;
    // Days reached, and rewards taken.
    int NewUserValue_1 = 0, NewUserValue_2 = 0;
    int AttendanceValue_1 = 0, AttendanceValue_2 = 0;
    int WelcomeGachaCount = 0;
    // One-off notices from the login. The lobby removes each as it shows it.
    OrderedMap<std::string, int> Alrams;
    // Kept on this device.
    EventSaveData Data;

    // These take a reply's "events" and "alrams"; null does nothing.
    void ApplyData(const Value& data);
    void ApplyAlramsData(const Value& data);
    void ApplyQuestData(const Value& data);
    void ApplyDailyQuestData(const Value& data);
    void ApplyCheckData();

    // A quest counter, permanent or of today; 0 when there is none.
    int GetQuestValue(const std::string& key, bool daily = false) const;
    bool IsDoneQuest(int qid, bool daily = false) const;
    bool GetCheckable(int qid, bool daily = false) const { return IsDoneQuest(qid, daily); }
    // Raises a permanent counter without the server, and returns its total.
    int AddQuestValueForced(const std::string& key, int value) { return Quests[key] += value; }
    bool GetCheckQuest(const std::string& key) const { return QuestCheck.GetOr(key); }
    std::string GetQuestIdFromCheckKey(const std::string& key) const { return QuestCheckId.GetOr(key); }

    // Whether the event still runs, or with `directly`, whether a day's reward is waiting.
    bool IsEnableToShowNewUserEvent(bool directly) const;
    bool IsEnableToShowAttendanceIcon() const { return AttendanceValue_1 > 0; }
    bool IsEnableToShowAttendance() const { return AttendanceValue_2 < AttendanceValue_1; }

    // Reports completed beginner quests to analytics, and ignores all others.
    static void WriteRetentionByQid(int qid);
    static void WriteRetentionByQid(const std::vector<int>& qids);

    static std::string GetSaveFilePath();
    void Save() const;
    void Load();
};
