// The limited events and the season pass. `name` is the event's LimitedEvent name. Buying the pass is a shop request.
#pragma once

#include "game/backend/requests/Request.h"

struct EquipData;

namespace Common::JNet {

// `pid` is the pet picked on the wanted board, and 0 on the others.
void EventGacha(const std::string& name, int pid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void EventGachaReset(const std::string& name, const ReplyCallback& callback, const ErrorCallback& errorCallback);
// `added_equip` is empty unless the reward is an item of the player's choice.
void EventMileageReward(const std::string& name, const Shared<EquipData>& added_equip, const ReplyCallback& callback,
                        const ErrorCallback& errorCallback);
void EventQuestReward(const std::string& name, int idx, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback);
void EventGaugeReward(const std::string& name, int idx, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback);
void EventExchange(const std::string& name, int idx, int rewardRepeatNum, const ReplyCallback& callback,
                   const ErrorCallback& errorCallback);

void LumenPassGetReward(int season, int idx, int isPremium, const ReplyCallback& callback,
                        const ErrorCallback& errorCallback);
// A premium step that offers a choice: a costume, or an item once all are owned. Below step 1 nothing is sent.
void GetCostumeSelect(int idx, int cid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void LumenpassGetChoiceEquip(int idx, const Shared<EquipData>& equip, const ReplyCallback& callback,
                             const ErrorCallback& errorCallback);
void LumenPassChargeExp(int season, const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
