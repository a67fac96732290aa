/*
 * Builds the account requests and hands them to Send together with the caller's callbacks. Login
 * describes the device and the app, TransferGuestData names two accounts, and DeleteUser names the
 * signed-in one. Login and deletion also pass through WithStore, which adds what is known about
 * the store.
 */
#include "game/backend/requests/AccountRequests.h"

#include "base/text/Parse.h"
#include "engine/platform/Application.h"
#include "game/backend/JAuth.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/store/IAPPurchase.h"
#include "services/DeviceService.h"
#include "services/Services.h"

namespace Common::JNet {
namespace {

// The currency code is added only once purchases are initialised, so a login made earlier goes out
// without "cc". "is_onestore" is present either way, as 1 or 0.
Value WithStore(Value request) {
    if (IAPPurchase::Instance && IAPPurchase::Instance->IsInit()) {
        request.Add("cc", IAPPurchase::Instance->GetCountryCurrencyCode());
    }
    request.Add("is_onestore", JConfig::Instance->IsOneStore ? 1 : 0);
    return request;
}

} // namespace

void Login(const std::string& adid, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const DeviceService& device = Services::Device();
    // The version is sent as a number: "1.25" is parsed to 1.25 and goes out as 12500. "is_guest"
    // is the text "1" or "0", unlike the numeric "is_onestore".
    const Value request = Value::Object({
        {"os", device.OperatingSystem()},
        {"device", device.Model()},
        {"adid", adid},
        {"appver", ParseFloat(Application::Version()) * 10'000},
        {"lang", OrvikTrans::Language},
        {"is_guest", JAuth::Instance->CurPlatform == AuthPlatform::annoy_platform ? "1" : "0"},
    });
    JLog::Simple("[DeviceInfo] os = {0}, model = {1}", device.OperatingSystem(), device.Model());
    Send("login", WithStore(request), callback, errorCallback);
}

// Both ids come from the caller, not from JAuth's current account, so their order matters: the
// first is the account that gives up its progress.
void TransferGuestData(const std::string& old_uid, const std::string& new_uid, const ReplyCallback& callback,
                       const ErrorCallback& errorCallback) {
    // The guest's id is public; its session, which only the device that played it holds, proves the right to it.
    const Value request =
        Value::Object({{"old_uid", old_uid}, {"old_session", JAuth::GuestSession(old_uid)}, {"uid", new_uid}});
    Send("transfer_guest_user_data", request, callback, errorCallback);
}

// Takes the uid at the moment of the call, so the account to be deleted must still be the one
// signed in.
void DeleteUser(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("remove_block_user_data", WithStore(Value::Object({{"uid", JAuth::Instance->Uid()}})), callback,
         errorCallback);
}

} // namespace Common::JNet
