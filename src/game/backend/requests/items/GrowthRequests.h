// Raising skills, pets and costumes.
#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

void PassiveSkillLearn(int sid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void PassiveSkillInit(const ReplyCallback& callback, const ErrorCallback& errorCallback);
void PassiveSkillInitFree(const ReplyCallback& callback, const ErrorCallback& errorCallback);
void SkillLevelup(int sid, int maxLv, int needGold, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void SkillLevelupSpecial(const std::string& sid, int idx, int isFree, const ReplyCallback& callback,
                         const ErrorCallback& errorCallback);
void SkillInit(const std::string& sid, const ReplyCallback& callback, const ErrorCallback& errorCallback);

void PetLevelup(int puid, int inc, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void PetUpgrade(int puid, int isFree, const ReplyCallback& callback, const ErrorCallback& errorCallback);

// `eids` are the unique ids of the items used up.
void CostumeUpgrade(int cid, const std::vector<std::string>& eids, bool normal, const ReplyCallback& callback,
                    const ErrorCallback& errorCallback);
// Counts by material id. The caller draws what the fusion makes.
void CostumeMaterialUpgrade(const OrderedMap<int, int>& usedMaterial, const OrderedMap<int, int>& makedMaterial,
                            const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
