// Small changes to the player's own record.
#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

// `category` and `reward` say what for, such as "resurrection".
void UseCash(int cash, const std::string& category, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void AdReward(const std::string& reward, int passAd, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void ChangeNickname(const std::string& nickname, const ReplyCallback& callback, const ErrorCallback& errorCallback);
// Tutorial 0 is the intro.
void DoneTutorial(int idx, const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
