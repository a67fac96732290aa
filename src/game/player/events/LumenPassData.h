// The season pass: this season's two reward tracks and its quests, which come with the login, and the player's progress
// along them. Step i of a track is reached at ExpUnit * (i + 1) experience.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/framework/Singleton.h"

class Value;

class LumenPassData : public SingletonAllTime<LumenPassData> {
public:
    // In gems, for one more step.
    static constexpr int ChargeExpPrice = 200;
    // A reward value above this is a limited costume rather than a choice of costume.
    static constexpr int DistingNumCostumeSelect = 1000000;

    // The season
    int Season = 0;
    int64_t StartAt = 0;
    int WeekUnit = 0;
    int ExpUnit = 0;
    std::vector<std::string> RewardTypes, PremiumRewardTypes;
    std::vector<int> RewardValues, PremiumRewardValues;
    // What comes with buying the pass.
    std::vector<std::string> LumenPassCashRewardsTypes;
    std::vector<int> LumenPassCashRewardsValues;
    std::vector<int> ImportantRewardIdxes, ImportantPremiumRewardIdxes;
    // Each quest opens that many days into the season.
    std::vector<int> QuestIds, QuestDelays;
    // By quest id: experience that replaces the table's.
    OrderedMap<std::string, int> ExpByQidForEmergency;

    // The player
    bool IsPremium = false;
    int Exp = 0;
    int RewardIdx = 0, PremiumRewardIdx = 0; // rewards taken
    int ChargeCount = 0;
    std::vector<int> DoneQuestIds;
    OrderedMap<std::string, int> QuestValues;

    // Merges a reply's "lumen_data"; null does nothing. A malformed value throws, and the keys before it stay applied.
    void ApplyData(const Value& data);
    int64_t EndAt() const;

    std::vector<int> GetEnableQuests() const;
    bool IsEnableToQuest(int qid) const;
    // -1 for a quest that is not of this season.
    int GetQuestDelay(int qid) const;
    int GetQuestValue(const std::string& key) const { return QuestValues.GetOr(key); }
    bool IsDoneQuest(int qid) const;

    // Whether a tab has something to claim: 0 is daily quests, 1 season quests and 2 rewards. Rewards are looked at
    // from `curRewardIdx` steps past those taken.
    bool HasGetReward(int curPageIndex, int curRewardIdx = 0) const;

private:
    void ApplySeason(const Value& info);
    bool HasDayCome(int day) const;
    bool IsReached(int step) const;
    bool HasTrackReward(int skipped) const;
};
