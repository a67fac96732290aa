#include "server/ServerTest.h"

namespace {

// The exchange events and the miracle transmutation of content/server/events.json. The holiday exchange runs from
// 12 December, the jewel exchange every eight weeks from 26 February and the miracle event every eight weeks from
// 8 January; the player logged in on 12 June 2024.
class Exchange : public ServerTest {
protected:
    JNetResult Trade(const std::string& event, int idx, int total = 1) {
        return Try("event_exchange", Value::Object({{"event_name", event}, {"idx", idx}, {"total", total}}));
    }
    void Fill(const std::string& event, int amount) {
        Arrange("refill_event", Value::Object({{"event_name", event}, {"rvalue", amount}}));
    }
    Value Values() { return Call("login")["limited_event_value"]; }
    void ToChristmas() { Wait(184 * Day); }
};

TEST_F(Exchange, AnExchangeTakesItsPriceInItsCurrencyAndCountsAgainstItsLimit) {
    ToChristmas();
    Fill("xmas_drop", 70);
    const int64_t cash = Call("login")["user"]["fcash"].AsInt64();
    ASSERT_EQ(Trade("xmas_drop", 2), JNetResult::Success); // 100 gems for 30 baubles, 5 times at most
    EXPECT_EQ(Reply["rewards"][0]["cash"].AsInt(), 100);
    EXPECT_EQ(Reply["user"]["fcash"].AsInt64(), cash + 100);
    EXPECT_EQ(Reply["limited_event_value"]["ea9"].AsInt(), 40);
    EXPECT_EQ(Reply["limited_event_value"]["eb9"].AsInt(), 70); // the other currencies stay
    EXPECT_EQ(Reply["limited_event_value"]["xmas_made"]["2"].AsInt(), 1);

    ASSERT_EQ(Trade("xmas_drop", 2), JNetResult::Success);
    EXPECT_EQ(Trade("xmas_drop", 2), JNetResult::ShortOfEventEnergy); // 10 baubles left
    EXPECT_EQ(Values()["ea9"].AsInt(), 10);
    EXPECT_EQ(Values()["xmas_made"]["2"].AsInt(), 2);

    Fill("xmas_drop", 1000);                                      // starts the event afresh
    EXPECT_EQ(Trade("xmas_drop", 2, 6), JNetResult::AlreadyDone); // over the limit of 5
    ASSERT_EQ(Trade("xmas_drop", 2, 5), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["cash"].AsInt(), 500);
    EXPECT_EQ(Values()["ea9"].AsInt(), 1000 - 150);
    EXPECT_EQ(Trade("xmas_drop", 2), JNetResult::AlreadyDone);
    EXPECT_EQ(Trade("xmas_drop", 1, 5), JNetResult::Success); // no limit
    EXPECT_EQ(Reply["rewards"][0]["gold"].AsInt(), 5 * 20000);
}

TEST_F(Exchange, RefusedExchangesChangeNothing) {
    EXPECT_EQ(Trade("xmas_drop", 1), JNetResult::SyncError); // not running in June
    ToChristmas();
    Fill("xmas_drop", 100);
    const Value before = Values();
    EXPECT_EQ(Trade("xmas_drop", 99), JNetResult::NoItem);
    EXPECT_EQ(Trade("no_such_event", 1), JNetResult::NoItem);
    EXPECT_EQ(Trade("start_grow_event", 1), JNetResult::NoItem); // an event without exchanges
    EXPECT_EQ(Trade("xmas_drop", 1, 0), JNetResult::UnknownError);
    EXPECT_EQ(Trade("xmas_drop", 1, 10001), JNetResult::UnknownError);
    EXPECT_EQ(Trade("xmas_drop", 8), JNetResult::ShortOfEventEnergy); // a legendary weapon for 150 stars
    EXPECT_EQ(Trade("xmas_drop", 6, 2), JNetResult::SyncError);       // five pieces of a pet, one exchange a time
    EXPECT_EQ(Values(), before);
}

TEST_F(Exchange, ACostumeLevelNeedsTheLevelBelowAndIsSoldOnce) {
    ToChristmas();
    Fill("xmas_drop", 1000);
    EXPECT_EQ(Trade("xmas_drop", 10), JNetResult::SyncError); // level 2 needs level 1 first
    ASSERT_EQ(Trade("xmas_drop", 9), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["costume"].AsInt(), 8020101);
    EXPECT_EQ(Reply["costumes"]["80201"]["lv"].AsInt(), 1);
    ASSERT_EQ(Trade("xmas_drop", 10), JNetResult::Success);
    EXPECT_EQ(Reply["costumes"]["80201"]["lv"].AsInt(), 2);
    EXPECT_EQ(Values()["ec9"].AsInt(), 1000 - 500);

    Arrange("add_costume", Value::Object({{"cids", Value::Array({80301})}, {"lv", 3}}));
    Wait(-184 * Day + 6 * Day); // the jewel exchange
    Fill("magic_drop", 1000);
    EXPECT_EQ(Trade("magic_drop", 8), JNetResult::AlreadyDone); // owned at a higher level already
}

TEST_F(Exchange, TransmutationsTakeTheirTwoMaterialsAndBonusRecipesWaitForTheNormalOnes) {
    Wait(12 * Day);
    Fill("miracle_drop", 10);                                    // ten of each Cerberus material
    ASSERT_EQ(Trade("miracle_drop", 1, 4), JNetResult::Success); // blood and fangs make helmet stones
    EXPECT_EQ(Reply["rewards"][0]["stone_1"].AsInt(), 4 * 30);
    EXPECT_EQ(Reply["limited_event_value"]["ea14"].AsInt(), 6);
    EXPECT_EQ(Reply["limited_event_value"]["eb14"].AsInt(), 6);
    EXPECT_EQ(Reply["limited_event_value"]["ec14"].AsInt(), 10);
    EXPECT_EQ(Reply["limited_event_value"]["miracle_made"]["1"].AsInt(), 4);

    ASSERT_EQ(Trade("miracle_drop", 4, 3), JNetResult::Success); // two of the blood a time
    EXPECT_EQ(Values()["ea14"].AsInt(), 0);
    EXPECT_EQ(Trade("miracle_drop", 2), JNetResult::ShortOfEventEnergy);
    EXPECT_EQ(Trade("miracle_drop", 9, 1), JNetResult::SyncError); // the normal recipes are not used up
}

TEST_F(Exchange, ABonusRecipeMakesARareMaterialWithoutLimit) {
    Wait(12 * Day);
    Fill("miracle_drop", 10000);
    for (int idx = 1; idx <= 6; ++idx)
        ASSERT_EQ(Trade("miracle_drop", idx, 50), JNetResult::Success) << idx;
    EXPECT_EQ(Trade("miracle_drop", 1), JNetResult::AlreadyDone);
    ASSERT_EQ(Trade("miracle_drop", 7, 40), JNetResult::Success);
    const Value values = Values();
    EXPECT_EQ(values["ed14"].AsInt() + values["ee14"].AsInt(), 40);
    EXPECT_GT(values["ed14"].AsInt(), 0);
    EXPECT_GT(values["ee14"].AsInt(), 0);
    EXPECT_EQ(values["ea14"].AsInt(), 10000 - 50 * 4 - 80);
    ASSERT_EQ(Trade("miracle_drop", 7, 40), JNetResult::Success);
}

} // namespace
