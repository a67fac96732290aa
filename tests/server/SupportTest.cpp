/*
 * Checks the support calls: coupons are refused, and mails are kept in the player's stored state
 * up to a fixed number and length. The tests write through Call and Try and then read the stored
 * state back, not the reply.
 */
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
    // This mail and the 20 after it make 21, one more than is kept, so the oldest drops out and
    // kept[0] is a "Lantern". The clock moves by 1 before each of the 20, which stamps the last
    // with Start + 20.
    Call("send_mail", Json(mail).Set("title", "The first"));
    for (int i = 0; i < 20; ++i) {
        Wait(1);
        Call("send_mail", mail);
    }
    // The latest 20, each with all that the form said and when, in the name of the player's own profile.
    const Value kept = Stored()["support"]["mails"];
    ASSERT_EQ(kept.Size(), 20);
    EXPECT_EQ(kept[0]["title"], "Lantern");
    const Value sent = Json(mail).Set("at", Start + 20).Set("nick", Stored()["user"]["nick"]);
    EXPECT_EQ(kept[19], sent) << ToText(kept[19]);

    const std::string contents(4001, 'a');
    EXPECT_EQ(Try("send_mail", Value::Object({{"from", "arin@x.io"}, {"contents", contents}})),
              JNetResult::UnknownError);
    EXPECT_EQ(Stored()["support"]["mails"][19], sent) << "a refused mail is not kept";
    // Each short field takes 256 characters and refuses 257.
    for (const char* key : {"title", "currency", "device", "os", "app_ver", "adid"}) {
        EXPECT_EQ(Try("send_mail", Json(mail).Set(key, std::string(257, 'a'))), JNetResult::UnknownError) << key;
        Call("send_mail", Json(mail).Set(key, std::string(256, 'a')));
        EXPECT_EQ(Stored()["support"]["mails"][19][key], std::string(256, 'a')) << key;
    }
}

} // namespace
