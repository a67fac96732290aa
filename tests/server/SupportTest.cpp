#include "server/ServerTest.h"

namespace {

using Support = ServerTest;

TEST_F(Support, NoCouponHasBeenIssued) {
    EXPECT_EQ(Try("use_coupon", R"({"coupon_id": "LUMEN-2026"})"), JNetResult::NoCoupon);
    EXPECT_EQ(Try("use_coupon", R"({"coupon_id": ""})"), JNetResult::NoCoupon);
}

TEST_F(Support, AMailToSupportIsKept) {
    const char* mail = R"({"from": "arin@x.io", "title": "Lantern", "contents": "The lantern went out.",
                           "currency": "KRW", "device": "PC", "os": "Linux", "app_ver": "1.0", "nick": "Arin",
                           "adid": ""})";
    for (int i = 0; i < 22; ++i)
        Call("send_mail", mail);
    const std::string contents(4001, 'a');
    EXPECT_EQ(Try("send_mail", Value::Object({{"from", "arin@x.io"}, {"contents", contents}})),
              JNetResult::UnknownError);
    for (const char* key : {"title", "currency", "device", "os", "app_ver", "nick", "adid"}) {
        EXPECT_EQ(Try("send_mail", Json(mail).Set(key, std::string(257, 'a'))), JNetResult::UnknownError) << key;
        Call("send_mail", Json(mail).Set(key, std::string(256, 'a')));
    }
}

} // namespace
