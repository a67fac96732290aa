/*
 * Packs each way of raising a skill, pet or costume into one named request and passes it to Send
 * with the caller's two callbacks. The functions keep no state and call none of each other, so
 * each can be followed alone. What they add is the choice of request name, the form of each field
 * and, for the special skill level-up, a look into the skill table.
 */
#include "game/backend/requests/items/GrowthRequests.h"

#include "base/data/OrderedMap.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"

namespace Common::JNet {

void PassiveSkillLearn(int sid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("passive_learn", Value::Object({{"sid", sid}}), callback, errorCallback);
}

void PassiveSkillInit(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("passive_init", Value::Object(), callback, errorCallback);
}

void PassiveSkillInitFree(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("passive_init_free", Value::Object(), callback, errorCallback);
}

void SkillLevelup(int sid, int maxLv, int needGold, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The id travels as text here, whereas PassiveSkillLearn sends its own as a number. Cap and
    // price are the caller's figures, sent unchanged.
    const Value request = Value::Object({{"sid", ToText(sid)}, {"max_lv", maxLv}, {"need_gold", needGold}});
    Send("skill_levelup", request, callback, errorCallback);
}

void SkillLevelupSpecial(const std::string& sid, int idx, int isFree, const ReplyCallback& callback,
                         const ErrorCallback& errorCallback) {
    JLog::Simple("selected sid = {0}/{1}", sid, Tables::GetAsString("skill", sid, "t_name"));
    // The cap is read from the skill table, so unlike in SkillLevelup the caller cannot pass one.
    const int maxLevel = Tables::GetAsInt("skill", sid, "max_level");
    // What the caller calls free goes out under the key "is_tutorial", as it does in PetUpgrade.
    const Value request = Value::Object({{"sid", sid}, {"idx", idx}, {"max_lv", maxLevel}, {"is_tutorial", isFree}});
    Send("skill_levelup_special", request, callback, errorCallback);
}

void SkillInit(const std::string& sid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("skill_init", Value::Object({{"sid", sid}}), callback, errorCallback);
}

void PetLevelup(int puid, int inc, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("pet_levelup", Value::Object({{"puid", ToText(puid)}, {"inc", inc}}), callback, errorCallback);
}

void PetUpgrade(int puid, int isFree, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("pet_upgrade", Value::Object({{"puid", ToText(puid)}, {"is_tutorial", isFree}}), callback, errorCallback);
}

void CostumeUpgrade(int cid, const std::vector<std::string>& eids, bool normal, const ReplyCallback& callback,
                    const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"cid", cid}, {"eids", eids}});
    // Both kinds of upgrade carry the same fields, so the request name alone tells them apart.
    Send(normal ? "costume_upgrade" : "costume_upgrade_special", request, callback, errorCallback);
}

void CostumeMaterialUpgrade(const OrderedMap<int, int>& usedMaterial, const OrderedMap<int, int>& makedMaterial,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // Each map is split into two lists that are matched by position. Three of material 7 and one
    // of material 9 give "use_mid" [7, 9] and "use_num" [3, 1].
    const Value request = Value::Object({{"use_mid", usedMaterial.Keys()},
                                         {"use_num", usedMaterial.Values()},
                                         {"add_mid", makedMaterial.Keys()},
                                         {"add_num", makedMaterial.Values()}});
    Send("fusion_costume_res", request, callback, errorCallback);
}

} // namespace Common::JNet
