/*
 * Packs the arguments of each call into one small object and hands it to Send with both callbacks.
 * Amounts, indexes and reward names go out exactly as given.
 */
#include "game/backend/requests/ProfileRequests.h"

#include "base/text/Encoding.h"

namespace Common::JNet {

void UseCash(int cash, const std::string& category, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("use_cash", Value::Object({{"cash", cash}, {"category", category}}), callback, errorCallback);
}

void AdReward(const std::string& reward, int passAd, const ReplyCallback& callback,
              const ErrorCallback& errorCallback) {
    Send("ad_reward", Value::Object({{"reward", reward}, {"pass_ad", passAd}}), callback, errorCallback);
}

void ChangeNickname(const std::string& nickname, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The nickname goes URL-encoded, so a name with spaces or Korean letters differs here from the
    // text typed.
    Send("change_nickname", Value::Object({{"nick", UrlEncode(nickname)}}), callback, errorCallback);
}

void DoneTutorial(int idx, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("done_tutorial", Value::Object({{"idx", idx}}), callback, errorCallback);
}

} // namespace Common::JNet
