/*
 * Turns the operator console's structures into requests and sends them. Four calls, those with the
 * "zz_" prefix, submit mail, notices, versions and coupons; the rest ask for information or run a
 * test. Each function copies its fields under the server's key names without checking them or
 * leaving out defaults, so zeros and empty texts are sent too. The caller has to fill the
 * structures completely beforehand.
 */
#include "game/backend/requests/OperatorRequests.h"

#include "game/player/mail/MailData.h"
#include "rules/items/CurrencyKeys.h"

namespace Common::JNet {

using namespace CurrencyKeys;

// The dates and the recipients come from the delivery, and everything else from the mail. One
// MailData can therefore be sent again with other dates or to other players without being changed.
void AddMail(const MailData& mail, const MailDelivery& delivery, const ReplyCallback& callback,
             const ErrorCallback& errorCallback) {
    // The numbered fields map to equipment parts in the order head, armor, weapon, wing, ring. An
    // ms_3 of 2 goes out under WeaponStone, and an mc_3 of 2 under WeaponEssence. The keys come
    // from CurrencyKeys, so a new pair must keep both the number and the part in step.
    const Value request = Value::Object({
        {"is_trigger", mail.is_tmail},
        {"created_at", delivery.created_at},
        {"expired_at", delivery.expired_at},
        {"contents_ko", mail.contents_ko},
        {"contents_en", mail.contents_en},
        {"contents_ja", mail.contents_ja},
        {"contents_zh_cn", mail.contents_zh_cn},
        {"contents_zh_tw", mail.contents_zh_tw},
        {"contents_vi", mail.contents_vi},
        {"contents_th", mail.contents_th},
        {"contents_de", mail.contents_de},
        {"contents_fr", mail.contents_fr},
        {"contents_es", mail.contents_es},
        {"contents_pt", mail.contents_pt},
        {"contents_ru", mail.contents_ru},
        {"contents_tr", mail.contents_tr},
        {"login_at", delivery.login_at},
        {"key", mail.key},
        {"uids", delivery.uids},
        {"cash", mail.cash},
        {"gold", mail.gold},
        {"ss", mail.ss},
        {"st", mail.st},
        {HeadStone, mail.ms_1},
        {ArmorStone, mail.ms_2},
        {WeaponStone, mail.ms_3},
        {WingStone, mail.ms_4},
        {RingStone, mail.ms_5},
        {"pet", mail.pet},
        {"mps", mail.mps},
        {"ght", mail.ght},
        {"only_onestore", mail.only_onestore},
        {HeadEssence, mail.mc_1},
        {ArmorEssence, mail.mc_2},
        {WeaponEssence, mail.mc_3},
        {WingEssence, mail.mc_4},
        {RingEssence, mail.mc_5},
        {"mts", mail.mts},
        {"el", mail.el},
        {"echange", mail.echange},
    });
    Send("zz_add_mail", request, callback, errorCallback);
}

void AddNotice(const Notice& notice, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The text keys begin with "cont_" here, though the fields are named like those of the mail,
    // whose keys begin with "contents_". A notice has eight languages, fewer than a mail, so a
    // text for another language needs a field as well as a key.
    const Value request = Value::Object({
        {"start_at", notice.start_at},
        {"end_at", notice.end_at},
        {"cont_ko", notice.contents_ko},
        {"cont_en", notice.contents_en},
        {"cont_ja", notice.contents_ja},
        {"cont_de", notice.contents_de},
        {"cont_fr", notice.contents_fr},
        {"cont_es", notice.contents_es},
        {"cont_zh_cn", notice.contents_zh_cn},
        {"cont_zh_tw", notice.contents_zh_tw},
    });
    Send("zz_add_notice", request, callback, errorCallback);
}

// All ten values are sent each time, even when only one changes. A field left at its default goes
// out as an empty text, or as 0 for the system version, so the caller should fill in the unchanged
// ones too.
void UpdateVer(const Versions& versions, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    const Value request = Value::Object({
        {"app_ver_aos", versions.appVerAOS},
        {"app_ver_min_aos", versions.appVerMinAOS},
        {"app_ver_aoso", versions.appVerAOSO},
        {"app_ver_min_aoso", versions.appVerMinAOSO},
        {"app_ver_ios", versions.appVerIOS},
        {"app_ver_min_ios", versions.appVerMinIOS},
        {"download_url_aos", versions.downloadUrlAOS},
        {"download_url_aoso", versions.downloadUrlAOSO},
        {"download_url_ios", versions.downloadUrlIOS},
        {"system_ver", versions.systemVer},
    });
    Send("zz_update_ver", request, callback, errorCallback);
}

// The count, the flags and the list of codes are sent together whatever the flags say. With
// use_ids at 0 an empty coupon_ids still goes out as an empty list, so keeping the flags and the
// list consistent is up to the caller.
void AddCoupon(const Coupons& coupons, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    // The stones follow the same order of parts as in AddMail, but a coupon has no essences to
    // give.
    const Value request = Value::Object({
        {"expired_at", coupons.expired_at},
        {"group", coupons.group},
        {"limit", coupons.limit},
        {"count", coupons.count},
        {"cash", coupons.cash},
        {"gold", coupons.gold},
        {"ss", coupons.ss},
        {"st", coupons.st},
        {HeadStone, coupons.ms_1},
        {ArmorStone, coupons.ms_2},
        {WeaponStone, coupons.ms_3},
        {WingStone, coupons.ms_4},
        {RingStone, coupons.ms_5},
        {"mps", coupons.mps},
        {"use_ids", coupons.use_ids},
        {"use_for_all", coupons.use_for_all},
        {"coupon_ids", coupons.coupon_ids},
    });
    Send("zz_add_coupon", request, callback, errorCallback);
}

void FindCoupon(const std::string& group, const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("get_user_info", Value::Object({{"uid", group}}), callback, errorCallback);
}

// Like the two functions after it, this sends an empty object, and the result reaches the caller
// only through the callbacks.
void GetNotice(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("get_notice", Value::Object(), callback, errorCallback);
}

void GetVer(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("get_ver", Value::Object(), callback, errorCallback);
}

void RedisTest(const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    Send("redis_test", Value::Object(), callback, errorCallback);
}

} // namespace Common::JNet
