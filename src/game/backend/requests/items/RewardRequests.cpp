/*
 * Sends the claims for quests, mail and laboratory rewards. Most functions only name a request and
 * fill in its fields, but DoneQuest also rolls equipment before sending, and ReadMail first looks
 * the mail up among those the client holds. ItemToParam gives rolled or chosen items the form in
 * which they travel.
 */
#include "game/backend/requests/items/RewardRequests.h"

#include "game/backend/requests/items/ItemParams.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/mail/JMailData.h"
#include "rules/items/RewardCodes.h"

namespace Common::JNet {

void DoneQuest(int qid, const std::string& qtype, const std::string& rtype, int eid, const ReplyCallback& callback,
               const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"qid", qid}, {"qtype", qtype}});
    // The code holds both id and grade: 1205 stands for equipment 12 at grade 5. With 0 there is
    // no such reward and the key is left out.
    if (eid > 0)
        request.Add("equipment", ItemToParam(*EquipData::Create(RewardCodes::IdOf(eid), RewardCodes::DetailOf(eid))));
    // The chest's item goes under "equipments" as a list, apart from the single "equipment" above,
    // so one quest can carry both.
    if (rtype == "gacha_l") AddDrawnItem(request, *Gacha::GachaSpecial(false));
    Send("done_quest", request, callback, errorCallback);
}

void DoneSeasonQuest(const std::vector<int>& qids, int passseason, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback) {
    Send("lumenpass_done_quest", Value::Object({{"qids", qids}, {"season", passseason}}), callback, errorCallback);
}

void DoneAllQuest(const std::vector<int>& qids, const std::vector<std::string>& qtypes, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback) {
    // Unlike DoneQuest, this adds no rolled equipment to the request.
    Send("done_all_quests", Value::Object({{"qids", qids}, {"qtypes", qtypes}}), callback, errorCallback);
}

void ReadMail(const std::string& _id, bool isChoice, const Shared<EquipData>& equip, const ReplyCallback& callback,
              const ErrorCallback& errorCallback) {
    const Shared<MailData> mail = JMailData::Instance->Get(_id);
    // Neither callback runs in this case, so a caller must not count on one to go on.
    if (!mail) return;
    // The flags and the key come from the stored mail, so the caller needs to know only its id.
    const Value request = Value::Object(
        {{"is_trigger", mail->is_tmail}, {"has_reward", mail->has_reward}, {"mail_id", _id}, {"mail_key", mail->key}});
    // `equip` is read only here: it may be null without `isChoice`, but must be set with it.
    if (isChoice) request.Add("added_equipment", ItemToParam(*equip));
    Send("read_mail", request, callback, errorCallback);
}

void LevelUpAutoReward(int aid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("levelup_auto_reward", Value::Object({{"aid", aid}}), callback, errorCallback);
}

void SetAutoRewardSupporter(const std::vector<std::string>& aids, const std::vector<std::string>& pids,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The two lists are matched by position, so they need the same length and order.
    Send("set_auto_reward_supporter", Value::Object({{"aids", aids}, {"pids", pids}}), callback, errorCallback);
}

void AutoRewardNew(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("auto_reward_new", Value::Object(), callback, errorCallback);
}

void AutoAdReward(int isFree, int passAd, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("auto_ad_reward", Value::Object({{"is_free", isFree}, {"pass_ad", passAd}}), callback, errorCallback);
}

void AutoAdRewardDoubleNew(int isDouble, int passAd, const ReplyCallback& callback,
                           const ErrorCallback& errorCallback) {
    // This is the request that AutoRewardNew sends without fields; the two fields here mark the
    // claim as one that may be doubled.
    Send("auto_reward_new", Value::Object({{"is_double_reward", isDouble}, {"pass_ad", passAd}}), callback,
         errorCallback);
}

} // namespace Common::JNet
