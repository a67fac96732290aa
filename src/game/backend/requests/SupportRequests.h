// Coupons, letters to support, and other players' profiles.
#pragma once

#include "game/backend/requests/Request.h"

namespace Common::JNet {

// Each call sends one request and returns nothing; the outcome comes through the callbacks.
// SendMail adds the operating system, app version, nickname and adid itself, so callers pass only
// the rest.
void UseCoupon(const std::string& _id, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void GetUserInfo(const std::string& targetUid, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void SendMail(const std::string& from, const std::string& title, const std::string& contents,
              const std::string& currency, const std::string& device, const ReplyCallback& callback,
              const ErrorCallback& errorCallback);

} // namespace Common::JNet
