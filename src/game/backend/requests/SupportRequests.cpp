/*
 * Sends three kinds of request, two of which carry a single id. The letter is the larger one:
 * besides the caller's fields it gathers the operating system, the app version and the player's
 * nickname and adid at the moment of the call.
 */
#include "game/backend/requests/SupportRequests.h"

#include "engine/platform/Application.h"
#include "game/player/profile/JUser.h"
#include "services/DeviceService.h"
#include "services/Services.h"

namespace Common::JNet {

void UseCoupon(const std::string& _id, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("use_coupon", Value::Object({{"coupon_id", _id}}), callback, errorCallback);
}

void GetUserInfo(const std::string& targetUid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("get_oneuser_info", Value::Object({{"tuid", targetUid}}), callback, errorCallback);
}

void SendMail(const std::string& from, const std::string& title, const std::string& contents,
              const std::string& currency, const std::string& device, const ReplyCallback& callback,
              const ErrorCallback& errorCallback) {
    // JUser::Instance is dereferenced here, so the player's data must be there before a letter is
    // sent. "device" comes from the caller, while "os" is asked of the device service.
    const Value request = Value::Object({
        {"from", from},
        {"title", title},
        {"contents", contents},
        {"currency", currency},
        {"device", device},
        {"os", Services::Device().OperatingSystem()},
        {"app_ver", Application::Version()},
        {"nick", JUser::Instance->Nickname},
        {"adid", JUser::Instance->Adid},
    });
    Send("send_mail", request, callback, errorCallback);
}

} // namespace Common::JNet
