// The workshop's operations. One that must look an item up sends nothing, and runs no callback, when it is not owned.
#pragma once

#include "game/backend/requests/Request.h"

struct EquipData;

namespace Common::JNet {

void ItemEnchant(const std::string& _id, int _inc, int isFree, const ReplyCallback& callback,
                 const ErrorCallback& errorCallback);
// `srcId_2` and `mythic_oid` may be empty.
void ItemUpgrade(const std::string& orgId, const std::string& srcId_1, const std::string& srcId_2,
                 const std::string& mythic_oid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
// The three lists are paired by index.
void ItemUpgradeAll(const std::vector<std::string>& orgIds, const std::vector<std::string>& srcIds_1,
                    const std::vector<std::string>& srcIds_2, const ReplyCallback& callback,
                    const ErrorCallback& errorCallback);
void ItemAwaken(const std::string& orgId, const std::string& srcId, const ReplyCallback& callback,
                const ErrorCallback& errorCallback);

void ItemDisassemble(const std::vector<std::string>& ids, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback);
void ItemReset(const std::vector<std::string>& ids, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void ItemConvert(const std::string& src_id_1, const std::string& src_id_2, const ReplyCallback& callback,
                 const ErrorCallback& errorCallback);
void ItemExchange(const std::string& origin_id, const Shared<EquipData>& target_data, const ReplyCallback& callback,
                  const ErrorCallback& errorCallback);

// `changeData` is a copy of the item with its options rolled anew. The player then keeps set 0 or 1.
void ItemOptionChange(const std::string& orgId, const Shared<EquipData>& changeData, int isMythic,
                      const ReplyCallback& callback, const ErrorCallback& errorCallback);
void ItemOptioDecide(int idx, const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
