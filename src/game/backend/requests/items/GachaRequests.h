// Opening chests and claiming daily presents. Equipment is rolled here and recorded by the server, which draws the
// rest itself. `isFree` is 1 for a free chest, `passAd` is what the ad's reward callback gave, and `again` is 1 for a
// draw repeated from its result screen.
#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

void GachaNormal(int isFree, int passAd, int count, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void GachaSpecial(int isFree, int passAd, int again, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void GachaSpecial11(bool isLimitAcc, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void GachaLuckyBox(int count, int isFree, int passAd, const ReplyCallback& callback,
                   const ErrorCallback& errorCallback);
void PetGachaNoraml(int count, int isFree, int passAd, const ReplyCallback& callback,
                    const ErrorCallback& errorCallback);
void PetGachaSpecial(int count, int isFree, int passAd, int again, const ReplyCallback& callback,
                     const ErrorCallback& errorCallback);
void WelcomeGacha(const ReplyCallback& callback, const ErrorCallback& errorCallback);

// `idx` is the day, of the beginner event and of attendance.
void NewUserEventPresent(int idx, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void DailyPresent(int idx, const std::string& rtype, const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
