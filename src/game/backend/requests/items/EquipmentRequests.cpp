/*
 * Turns the workshop's operations on equipment into requests, using item ids and details read from
 * JEquipmentData. Enchanting, upgrading and awakening check first that the items are owned, and
 * leave silently if one is not. The batch operations and the conversion pass their ids on without
 * such a check. Nothing here changes the inventory; any result has to be applied by the caller's
 * callback.
 */
#include "game/backend/requests/items/EquipmentRequests.h"

#include "base/text/Parse.h"
#include "game/backend/requests/items/ItemParams.h"
#include "game/player/equipment/JEquipmentData.h"

namespace Common::JNet {
namespace {

// A weapon of this grade becomes legendary when it is promoted.
constexpr int GradeBelowLegendary = 4;

// Gives the item itself, or null when the id is not in the inventory, so it serves both as a
// lookup and as a test.
Shared<EquipData> Owned(const std::string& id) {
    return JEquipmentData::Instance->Find(id);
}

// The three lists run in parallel: entry 0 of "rares" and of "pos_nums" belongs to entry 0 of
// "ids".
Value DescribeItems(const std::vector<std::string>& ids) {
    return Value::Object({{"ids", ids}, {"rares", GetItemRareGrades(ids)}, {"pos_nums", GetItemPosNums(ids)}});
}

} // namespace

void ItemEnchant(const std::string& _id, int _inc, int isFree, const ReplyCallback& callback,
                 const ErrorCallback& errorCallback) {
    // Checked before the request is built, because the grade and position below are looked up by
    // the same id.
    if (!Owned(_id)) return;
    const Value request = Value::Object({{"_id", _id},
                                         {"rare", GetItemRareGrade(_id)},
                                         {"pos_num", GetItemPosNum(_id)},
                                         {"inc", _inc},
                                         {"is_tutorial", isFree}});
    Send("item_levelup", request, callback, errorCallback);
}

void ItemUpgrade(const std::string& orgId, const std::string& srcId_1, const std::string& srcId_2,
                 const std::string& mythic_oid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Shared<EquipData> item = Owned(orgId);
    // With one material its id is sent twice: "a" and an empty second id give "src_id_1" and
    // "src_id_2" both as "a". The reference binds to one of the two parameters, so nothing is
    // copied.
    const std::string& second = srcId_2.empty() ? srcId_1 : srcId_2;
    if (!item || !Owned(srcId_1) || !Owned(second)) return;
    const Value request = Value::Object({{"org_id", orgId}, {"src_id_1", srcId_1}, {"src_id_2", second}});
    // The test uses the grade before promotion, hence 4 and not the LegendaryGrade used for
    // freshly drawn items. The key is left out when it does not apply.
    if (IsLegendlyWeapon(*item, GradeBelowLegendary)) request.Add("is_legendly_weapon", 1);
    request.Add("pos_num", item->PosNum());
    // The id arrives as text but is sent as a number, and only when one was given.
    if (!mythic_oid.empty()) request.Add("moid", ParseInt(mythic_oid));
    Send("item_upgrade", request, callback, errorCallback);
}

// An empty second id is not replaced by the first here, as ItemUpgrade does; the lists go out
// exactly as received.
void ItemUpgradeAll(const std::vector<std::string>& orgIds, const std::vector<std::string>& srcIds_1,
                    const std::vector<std::string>& srcIds_2, const ReplyCallback& callback,
                    const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"org_id", orgIds}, {"src_id_1", srcIds_1}, {"src_id_2", srcIds_2}});
    Send("item_upgrade_all", request, callback, errorCallback);
}

void ItemAwaken(const std::string& orgId, const std::string& srcId, const ReplyCallback& callback,
                const ErrorCallback& errorCallback) {
    // Both the item and its material must be owned, otherwise neither callback runs.
    if (!Owned(orgId) || !Owned(srcId)) return;
    Send("item_awaken", Value::Object({{"org_id", orgId}, {"src_id", srcId}}), callback, errorCallback);
}

void ItemDisassemble(const std::vector<std::string>& ids, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback) {
    Send("item_disassemble", DescribeItems(ids), callback, errorCallback);
}

// Sends the same description as ItemDisassemble, so the command name alone decides what becomes of
// the items.
void ItemReset(const std::vector<std::string>& ids, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("item_init_free", DescribeItems(ids), callback, errorCallback);
}

void ItemConvert(const std::string& src_id_1, const std::string& src_id_2, const ReplyCallback& callback,
                 const ErrorCallback& errorCallback) {
    Send("item_convert", Value::Object({{"src_id_1", src_id_1}, {"src_id_2", src_id_2}}), callback, errorCallback);
}

// `target_data` is dereferenced at once and must not be null.
void ItemExchange(const std::string& origin_id, const Shared<EquipData>& target_data, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback) {
    const Value request = Value::Object({{"origin_id", origin_id}, {"target_data", ItemToParam(*target_data)}});
    Send("item_exchange", request, callback, errorCallback);
}

void ItemOptionChange(const std::string& orgId, const Shared<EquipData>& changeData, int isMythic,
                      const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // A missing copy ends the call quietly, so a caller waiting for a reply must not pass null.
    if (!changeData) return;
    const Value request =
        Value::Object({{"equipment_id", orgId}, {"equipment", ItemToParam(*changeData)}, {"is_mythic", isMythic}});
    Send("equipment_reset_option", request, callback, errorCallback);
}

// Only the chosen set is sent, with no item id, so the choice refers to the option change made
// before it.
void ItemOptioDecide(int idx, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("equipment_decide_option", Value::Object({{"idx", idx}}), callback, errorCallback);
}

} // namespace Common::JNet
