// Claiming what quests, mail and the laboratory have earned.
#pragma once

#include "game/backend/requests/Request.h"

struct EquipData;

namespace Common::JNet {

// `eid` is the reward's equipment id * 100 + grade, or 0. That item, and a "gacha_l" chest's, are rolled here.
void DoneQuest(int qid, const std::string& qtype, const std::string& rtype, int eid, const ReplyCallback& callback,
               const ErrorCallback& errorCallback);
void DoneSeasonQuest(const std::vector<int>& qids, int passseason, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback);
void DoneAllQuest(const std::vector<int>& qids, const std::vector<std::string>& qtypes, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback);

// `equip` is the player's choice, and counts only with `isChoice`. For an unknown mail nothing is sent.
void ReadMail(const std::string& _id, bool isChoice, const Shared<EquipData>& equip, const ReplyCallback& callback,
              const ErrorCallback& errorCallback);

void LevelUpAutoReward(int aid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
// Each laboratory slot with its pet, or "0".
void SetAutoRewardSupporter(const std::vector<std::string>& aids, const std::vector<std::string>& pids,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback);
void AutoRewardNew(const ReplyCallback& callback, const ErrorCallback& errorCallback);
// `passAd` is what the ad's reward callback gave.
void AutoAdReward(int isFree, int passAd, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void AutoAdRewardDoubleNew(int isDouble, int passAd, const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
