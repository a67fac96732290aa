/*
 * Takes the season pass out of replies and answers what it has open or ready to claim. ApplyData
 * writes the player's own keys and hands "info" to ApplySeason; season lists are replaced whole,
 * while done quests and quest counters are merged. The questions are worked out from these fields
 * on each call, so nothing has to be refreshed after a merge. For the two quest tabs HasGetReward
 * asks PassQuests, which reads this same instance back.
 */
#include "game/player/events/LumenPassData.h"

#include "engine/scene/Reflect.h"
#include "game/framework/JServerTime.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/events/PassQuests.h"
#include "game/player/events/ReplyMerging.h"
#include "rules/events/SeasonPassRules.h"
#include "rules/items/CostumeRules.h"

COMPONENT(LumenPassData, Component)

namespace {

// These are the page numbers that HasGetReward is called with, so their order matters.
enum Tab { DailyQuestsTab, SeasonQuestsTab, RewardsTab };

// ApplyData looks a reply's key up here and writes the number straight into the field. A key that
// the reply leaves out keeps its field as it was.
const OrderedMap<std::string, int LumenPassData::*> Numbers = {
    {"ss", &LumenPassData::Season},      {"exp", &LumenPassData::Exp},
    {"ridx", &LumenPassData::RewardIdx}, {"ridxp", &LumenPassData::PremiumRewardIdx},
    {"cc", &LumenPassData::ChargeCount},
};

// A season's lists come whole with each login, a second one after linking an account too, and replace what the last
// login left; a malformed list leaves them as they were.
template <class First>
void ReplacePairs(std::vector<First>& firsts, std::vector<int>& seconds, const Value& pairs) {
    // Both lists are built aside and moved in together, so that index i of one belongs to index i
    // of the other, as GetEnableQuests and GetQuestDelay rely on. The pairs [["gold", 100],
    // ["costume", 1203]] become {"gold", "costume"} and {100, 1203}.
    std::vector<First> newFirsts;
    std::vector<int> newSeconds;
    for (const Value& pair : pairs.ArrayItems()) {
        const int second = pair[1].AsInt();
        newFirsts.push_back(pair[0].As<First>());
        newSeconds.push_back(second);
    }
    firsts = std::move(newFirsts);
    seconds = std::move(newSeconds);
}

void ReplaceAll(std::vector<int>& list, const Value& items) {
    std::vector<int> replaced;
    for (const Value& item : items.ArrayItems())
        replaced.push_back(item.AsInt());
    list = std::move(replaced);
}

// A quest's emergency experience is given once in a season; the next login's season starts the table afresh.
void ReplaceCounters(OrderedMap<std::string, int>& counters, const Value& added) {
    OrderedMap<std::string, int> replaced;
    // AddCounters throws on a key that is already held. Filling an empty table lets ids of the
    // last login come again, and a throw leaves the old table in place.
    AddCounters(replaced, added);
    counters = std::move(replaced);
}

// A costume that the player has at that level already is no reward. Past a track's end its last reward repeats.
bool IsWorthTaking(const std::vector<std::string>& types, const std::vector<int>& values, int step) {
    // With 30 types, step 34 looks at index 29. An empty list would give -1, so callers check for
    // one first.
    const int index = Min(step, Count(types) - 1);
    if (At(types, index) != "costume") return true;
    const int code = At(values, index);
    const Shared<CostumeEquipData> owned = CostumeData::Instance->Find(CostumeRules::CostumeOf(code));
    return !owned || owned->lv < CostumeRules::StepOf(code);
}

} // namespace

void LumenPassData::ApplyData(const Value& data) {
    for (const auto& [key, value] : data.Members()) {
        if (Numbers.contains(key)) this->*Numbers.at(key) = value.AsInt();
        if (key == "hp") IsPremium = value.AsInt() != 0;
        if (key == "dqids") MergeIds(DoneQuestIds, value);
        if (key == "dqvs") MergeCounters(QuestValues, value);
        if (key == "info") ApplySeason(value);
    }
}

void LumenPassData::ApplySeason(const Value& info) {
    // Unlike the Members call in ApplyData, this one throws on a null.
    for (const auto& [key, value] : info.ObjectMembers()) {
        if (key == "sat") StartAt = value.AsInt64();
        if (key == "swu") WeekUnit = value.AsInt();
        if (key == "eu") ExpUnit = value.AsInt();
        if (key == "rwds") ReplacePairs(RewardTypes, RewardValues, value);
        if (key == "prwds") ReplacePairs(PremiumRewardTypes, PremiumRewardValues, value);
        if (key == "brwds") ReplacePairs(LumenPassCashRewardsTypes, LumenPassCashRewardsValues, value);
        if (key == "iidxes") ReplaceAll(ImportantRewardIdxes, value);
        if (key == "ipidxes") ReplaceAll(ImportantPremiumRewardIdxes, value);
        if (key == "qids") ReplacePairs(QuestIds, QuestDelays, value);
        if (key == "emqe") ReplaceCounters(ExpByQidForEmergency, value);
    }
}

int64_t LumenPassData::EndAt() const {
    return StartAt + WeekUnit * JServerTime::ONE_WEEK;
}

bool LumenPassData::HasDayCome(int day) const {
    return SeasonPassRules::IsQuestOpen(StartAt, day, JServerTime::Instance->Now());
}

std::vector<int> LumenPassData::GetEnableQuests() const {
    std::vector<int> open;
    // One index serves both lists, since ReplacePairs always fills them to the same length.
    for (int i = 0; i < Count(QuestIds); ++i)
        if (HasDayCome(QuestDelays[i])) open.push_back(QuestIds[i]);
    return open;
}

bool LumenPassData::IsEnableToQuest(int qid) const {
    return HasDayCome(GetQuestDelay(qid));
}

int LumenPassData::GetQuestDelay(int qid) const {
    const int index = IndexOf(QuestIds, qid);
    return index < 0 ? -1 : QuestDelays[index];
}

bool LumenPassData::IsDoneQuest(int qid) const {
    return Contains(DoneQuestIds, qid);
}

bool LumenPassData::HasGetReward(int curPageIndex, int curRewardIdx) const {
    // The quest tabs pay no heed to `curRewardIdx`, and a page number outside the three has
    // nothing to claim.
    if (curPageIndex == DailyQuestsTab || curPageIndex == SeasonQuestsTab)
        return PassQuests::HasTakable(curPageIndex == DailyQuestsTab);
    return curPageIndex == RewardsTab && HasTrackReward(curRewardIdx);
}

bool LumenPassData::IsReached(int step) const {
    // With an ExpUnit of 1000, step 2 needs 3000 experience. A unit below 1, as before the season
    // has come, reaches no step; without that test a unit of 0 would reach them all and the loop
    // in HasTrackReward might not end. The product is taken in 64 bits so that a far step cannot
    // overflow.
    return ExpUnit >= 1 && Exp >= int64_t(ExpUnit) * (step + 1);
}

bool LumenPassData::HasTrackReward(int skipped) const {
    // Each turn either answers or moves both tracks on by one step, past a costume that is not
    // worth taking. Later steps need more experience, so the walk ends at one that is not reached.
    // Without the premium pass, at 3500 experience, a unit of 1000 and two rewards taken, step 2
    // is reached; if it is an owned costume, step 3 needs 4000 and the answer is false.
    for (;; ++skipped) {
        const int premiumStep = PremiumRewardIdx + skipped, freeStep = RewardIdx + skipped;
        const int premiumSteps = Count(PremiumRewardTypes);
        if (IsPremium && premiumSteps > 0 && premiumStep != premiumSteps && IsReached(premiumStep)) {
            if (IsWorthTaking(PremiumRewardTypes, PremiumRewardValues, premiumStep)) return true;
        } else if (RewardTypes.empty() || !IsReached(freeStep)) {
            return false;
        } else if (IsWorthTaking(RewardTypes, RewardValues, freeStep)) {
            return true;
        }
    }
}
