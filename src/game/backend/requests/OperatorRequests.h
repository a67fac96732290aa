// What the operator console asks. The server refuses all changes unless the account is an operator's.
#pragma once

#include "game/backend/requests/Request.h"

struct MailData;

namespace Common::JNet {

// Instants are epoch milliseconds.
struct MailDelivery {
    int64_t created_at = 0, expired_at = 0, login_at = 0;
    std::vector<std::string> uids;
};

struct Notice {
    int64_t start_at = 0, end_at = 0;
    std::string contents_ko, contents_en, contents_ja, contents_de, contents_fr, contents_es, contents_zh_cn,
        contents_zh_tw;
};

// The current and the oldest allowed version in each store, and the stores' pages.
struct Versions {
    std::string appVerAOS, appVerMinAOS, appVerAOSO, appVerMinAOSO, appVerIOS, appVerMinIOS;
    std::string downloadUrlAOS, downloadUrlAOSO, downloadUrlIOS;
    int systemVer = 0;
};

struct Coupons {
    int64_t expired_at = 0;
    std::string group;
    int limit = 0, count = 0;
    int use_for_all = 0; // 1 for a single code that every player may use
    int use_ids = 0;     // 1 when the codes are given here
    std::vector<std::string> coupon_ids;
    int cash = 0, gold = 0, ss = 0, st = 0, ms_1 = 0, ms_2 = 0, ms_3 = 0, ms_4 = 0, ms_5 = 0, mps = 0;
};

// The mail gives the texts, the key and the rewards; its own dates are not sent.
void AddMail(const MailData& mail, const MailDelivery& delivery, const ReplyCallback& callback,
             const ErrorCallback& errorCallback);
void AddNotice(const Notice& notice, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void UpdateVer(const Versions& versions, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void AddCoupon(const Coupons& coupons, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void FindCoupon(const std::string& group, const ReplyCallback& callback, const ErrorCallback& errorCallback);
void GetNotice(const ReplyCallback& callback, const ErrorCallback& errorCallback);
void GetVer(const ReplyCallback& callback, const ErrorCallback& errorCallback);
void RedisTest(const ReplyCallback& callback, const ErrorCallback& errorCallback);

} // namespace Common::JNet
