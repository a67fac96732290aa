/*
 * Builds the requests of the limited events and the season pass. Event requests are keyed by the
 * event's name, while pass rewards share one reward request built from season, step and premium
 * flag. The two choice functions extend that reward with the player's pick and take the season
 * from LumenPassData, so that data must be loaded before they are called.
 */
#include "game/backend/requests/EventRequests.h"

#include "game/backend/requests/items/ItemParams.h"
#include "game/player/events/LumenPassData.h"

namespace Common::JNet {
namespace {

Value PassReward(int season, int idx, int isPremium) {
    return Value::Object({{"season", season}, {"idx", idx}, {"is_premium", isPremium}});
}

// The premium flag is fixed at 1, and the season is the one LumenPassData holds, whereas
// LumenPassGetReward takes it from its caller.
Value PremiumChoice(int idx, int cid) {
    return PassReward(LumenPassData::Instance->Season, idx, 1).Add("cosid", cid);
}

} // namespace

void EventGacha(const std::string& name, int pid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("event_gacha", Value::Object({{"event_name", name}, {"adder_id", pid}}), callback, errorCallback);
}

void EventGachaReset(const std::string& name, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("init_event_gacha", Value::Object({{"event_name", name}}), callback, errorCallback);
}

void EventMileageReward(const std::string& name, const Shared<EquipData>& added_equip, const ReplyCallback& callback,
                        const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"event_name", name}});
    // An empty pointer leaves the key out, so the request then carries the event name alone.
    if (added_equip) request.Add("added_equipment", ItemToParam(*added_equip));
    Send("event_mileage_reward", request, callback, errorCallback);
}

void EventQuestReward(const std::string& name, int idx, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    Send("event_quest_reward", Value::Object({{"event_name", name}, {"idx", idx}}), callback, errorCallback);
}

// Uses the same server call as EventQuestReward. Only "ismileage" tells the two apart, so without
// it the index would be taken as that of a quest.
void EventGaugeReward(const std::string& name, int idx, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"event_name", name}, {"idx", idx}, {"ismileage", 1}});
    Send("event_quest_reward", request, callback, errorCallback);
}

// The repeat count is sent as "total" in a single request, not as one request for each exchange.
void EventExchange(const std::string& name, int idx, int rewardRepeatNum, const ReplyCallback& callback,
                   const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"event_name", name}, {"idx", idx}, {"total", rewardRepeatNum}});
    // The overlay affects only what is passed to Send; the request's contents are the same for
    // every event.
    const BackImageType overlay = name == "miracle_drop" ? BackImageType::SmeltryImage : BackImageType::BaseBackImage;
    Send("event_exchange", request, callback, errorCallback, overlay);
}

void LumenPassGetReward(int season, int idx, int isPremium, const ReplyCallback& callback,
                        const ErrorCallback& errorCallback) {
    Send("lumenpass_get_reward", PassReward(season, idx, isPremium), callback, errorCallback);
}

void GetCostumeSelect(int idx, int cid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // Returns without running either callback, so a caller must not wait for an answer to a step
    // below 1.
    if (idx < 1) return;
    Send("lumenpass_get_reward", PremiumChoice(idx, cid), callback, errorCallback);
}

// The item is dereferenced, so it must not be null once the step is 1 or more. In
// EventMileageReward, by contrast, it may be empty.
void LumenpassGetChoiceEquip(int idx, const Shared<EquipData>& equip, const ReplyCallback& callback,
                             const ErrorCallback& errorCallback) {
    if (idx < 1) return;
    // The costume id is fixed at 1 here, and the choice itself travels in "added_equipment".
    const Value request = PremiumChoice(idx, 1).Add("added_equipment", ItemToParam(*equip));
    Send("lumenpass_get_reward", request, callback, errorCallback);
}

void LumenPassChargeExp(int season, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("lumenpass_charge_exp", Value::Object({{"season", season}}), callback, errorCallback);
}

} // namespace Common::JNet
