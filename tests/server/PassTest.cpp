/*
 * Plays season pass and mileage event requests against a server set up for the test, and checks
 * the result codes, the replies and what a later login shows. The fixtures put the player in a
 * known state through Arrange, send claims through Try, and read the outcome from Reply, which
 * holds the latest answer. Refused requests are followed in several tests by a fresh login, which
 * shows that nothing was stored. Purchases are written straight into the ledger, and one test
 * moves the clock to a week's boundary.
 */
#include "server/ServerTest.h"

#include "server/core/PurchaseLedger.h"

namespace {

// The pass of content/server/pass.json: 100 experience a step, 30 steps, the free track's 31st reward repeating.
class SeasonPass : public ServerTest {
protected:
    static constexpr int Unit = 100, Steps = 30;

    // Logs in to learn the running season, which replaces Reply. The helpers below call it while
    // they build a request, so the login comes before the claim and Reply then holds the claim's
    // answer.
    int Season() { return Call("login")["lumen_data"]["ss"].AsInt(); }
    Value Pass() { return Call("login")["lumen_data"]; }
    void SetPass(int exp, int taken, bool premium) {
        Arrange("lumenpass_init_season_forced", Value::Object({{"exp", exp}, {"idx", taken}, {"hp", int(premium)}}));
    }
    // Sets one named resource. The amount is read back as the sum of fcash and pcash, so a test
    // does not depend on how it is split between them.
    void SetGems(int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", "cash"}, {"resnum", amount}}));
    }
    JNetResult TakeReward(int idx, bool premium) {
        return Try("lumenpass_get_reward",
                   Value::Object({{"season", Season()}, {"idx", idx}, {"is_premium", int(premium)}}));
    }
    // Puts the ids in one request, so that the server has to accept or refuse them together.
    Value SeasonQuests(std::vector<int> qids) {
        Value list = Value::Array();
        for (int qid : qids)
            list.Push(qid);
        return Value::Object({{"season", Season()}, {"qids", list}});
    }
    // Writes a purchase for the current account and returns the id that lumenpass_buy takes as
    // transaction_id. With paidFor the record contradicts itself: RecordPurchase("2999", "1001")
    // names product 2999 but has the market id lumentale_1001.
    std::string RecordPurchase(const std::string& product, const std::string& paidFor = "") {
        Server::PurchaseLedger ledger(Host.Db(), Session.User.Id);
        const std::string marketId = "lumentale_" + (paidFor.empty() ? product : paidFor);
        return ledger.Record({.Store = "app", .Product = product, .MarketId = marketId}).Id;
    }
    Value Buy(int pid, const std::string& transaction) {
        return Value::Object({{"season", Season()}, {"pid", pid}, {"transaction_id", transaction}, {"price", 0}});
    }
};

TEST_F(SeasonPass, RewardsAreTakenInOrderOncePerStepAndEachTrackKeepsItsOwnCount) {
    // Step idx needs (idx + 1) * 100 experience, so 300 opens steps 0, 1 and 2.
    SetPass(3 * Unit, 0, true);
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    EXPECT_EQ(TakeReward(1, false), JNetResult::SyncError); // step 0 first
    EXPECT_EQ(TakeReward(0, false), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["gold"], 5000);
    EXPECT_EQ(User("gold"), gold + 5000);
    EXPECT_EQ(Reply["lumen_data"]["ridx"], 1);
    // A step below the track's count is AlreadyDone, while one beyond the next in turn is
    // SyncError. The premium claim that follows still succeeds, because ridxp is counted apart
    // from ridx.
    EXPECT_EQ(TakeReward(0, false), JNetResult::AlreadyDone);
    EXPECT_EQ(TakeReward(0, true), JNetResult::Success);
    EXPECT_EQ(Reply["lumen_data"]["ridxp"], 1);
    EXPECT_EQ(TakeReward(1, false), JNetResult::Success);
    EXPECT_EQ(TakeReward(2, false), JNetResult::Success);
    EXPECT_EQ(TakeReward(3, false), JNetResult::SyncError); // 300 experience reach step 2 only
}

TEST_F(SeasonPass, RefusedClaimsChangeNothing) {
    SetPass(5 * Unit, 0, false);
    const Value before = Pass();
    EXPECT_EQ(TakeReward(0, true), JNetResult::SyncError) << "premium without the pass";
    EXPECT_EQ(TakeReward(Steps, true), JNetResult::SyncError) << "past the premium track";
    EXPECT_EQ(TakeReward(-1, false), JNetResult::SyncError);
    // Built by hand because TakeReward fills in the running season. Free step 0 is reached with
    // 500 experience, so the season number is all that is wrong here.
    EXPECT_EQ(Try("lumenpass_get_reward", Value::Object({{"season", Season() + 1}, {"idx", 0}, {"is_premium", 0}})),
              JNetResult::SyncError)
        << "another season";
    // Pass() logs in again, so these counts are what the server kept and not what a refusal
    // replied.
    EXPECT_EQ(Pass()["ridx"], before["ridx"]);
    EXPECT_EQ(Pass()["ridxp"], before["ridxp"]);
}

TEST_F(SeasonPass, PastTheTrackEachFurtherStepGivesTheRepeatingReward) {
    // 3200 experience with all 30 steps taken: index 30 needs 3100 and index 31 needs 3200, so
    // both are paid, while index 32 would need 3300.
    SetPass((Steps + 2) * Unit, Steps, false);
    EXPECT_EQ(TakeReward(Steps, false), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["gold"], 10000);
    EXPECT_EQ(TakeReward(Steps + 1, false), JNetResult::Success);
    EXPECT_EQ(TakeReward(Steps + 2, false), JNetResult::SyncError);
}

TEST_F(SeasonPass, ABoxTicketIsOpenedOnTheServer) {
    SetPass(5 * Unit, 4, false); // step 4 is a normal box
    ASSERT_EQ(TakeReward(4, false), JNetResult::Success);
    // The reward carries the id of the new item, which is also its key in the reply's equipments.
    // The id has to be there before the grade can be looked up.
    const std::string id = Reply["rewards"][0]["equipment_g"].AsText();
    ASSERT_FALSE(id.empty());
    // Only the upper bound is fixed, so any grade up to 2 passes.
    EXPECT_LE(Reply["equipments"][id]["grade"].AsInt(), 2);
}

TEST_F(SeasonPass, AStepForGemsKeepsTheExperienceBegunAndStopsAtTheTracksEnd) {
    // A bought step adds a full 100 to what is there: 150 becomes 250 and is not rounded to 200.
    // It costs 200 of the 250 gems, and the 50 left are too few for a second one.
    SetPass(150, 0, false);
    SetGems(250);
    EXPECT_EQ(Try("lumenpass_charge_exp", Value::Object({{"season", Season()}})), JNetResult::Success);
    EXPECT_EQ(Reply["lumen_data"]["exp"], 250);
    EXPECT_EQ(User("fcash") + User("pcash"), 50);
    EXPECT_EQ(Try("lumenpass_charge_exp", Value::Object({{"season", Season()}})), JNetResult::ShortOfCash);
    EXPECT_EQ(Pass()["exp"], 250);

    SetPass(Steps * Unit, 0, false);
    // Gems are plentiful here, so the refusal comes from the finished track and not from the
    // price.
    SetGems(1000);
    EXPECT_EQ(Try("lumenpass_charge_exp", Value::Object({{"season", Season()}})), JNetResult::AlreadyDone);
}

TEST_F(SeasonPass, SeasonQuestsAreTakenOnceWhenFinishedAndAllOrNone) {
    // Quests 101 (1500 monsters) and 102 (15 bosses) of the first week, 100 experience each.
    Arrange("change_quest_value", Value::Object({{"quest_name", "mcnt"}, {"quest_value", 1500}}));
    // Quest 101 is finished and 102 is not. The experience stays 0, and 101 can still be claimed
    // alone afterwards, so the refused list neither paid it nor marked it as done.
    EXPECT_EQ(Try("lumenpass_done_quest", SeasonQuests({101, 102})), JNetResult::SyncError);
    EXPECT_EQ(Pass()["exp"], 0);
    EXPECT_EQ(Try("lumenpass_done_quest", SeasonQuests({101})), JNetResult::Success);
    EXPECT_EQ(Reply["lumen_data"]["exp"], 100);
    EXPECT_EQ(Try("lumenpass_done_quest", SeasonQuests({101})), JNetResult::AlreadyDone);
    EXPECT_EQ(Try("lumenpass_done_quest", SeasonQuests({999999})), JNetResult::NoItem);
}

// Quest 201 is of the second week: it opens just after its week's first instant, as the game counts it.
TEST_F(SeasonPass, AQuestOfALaterWeekOpensJustAfterItsWeekHasBegun) {
    constexpr int64_t Day = 86'400'000;
    const int64_t seasonStart = Pass()["info"]["sat"].AsInt64();
    // The counter is already high enough before the clock moves, so the date alone decides between
    // the two claims below.
    Arrange("change_quest_value", Value::Object({{"quest_name", "mcnt"}, {"quest_value", 3000}}));
    // Times are in milliseconds, and the week begins 604,800,000 after the season. At exactly that
    // instant the quest is still closed, and one millisecond later it is open, so the server's
    // comparison is strict.
    Host.SetNow(seasonStart + 7 * Day);
    EXPECT_EQ(Try("lumenpass_done_quest", SeasonQuests({201})), JNetResult::SyncError);
    Host.SetNow(seasonStart + 7 * Day + 1);
    EXPECT_EQ(Try("lumenpass_done_quest", SeasonQuests({201})), JNetResult::Success);
}

TEST_F(SeasonPass, ThePassIsGrantedOnceForARecordedPurchaseOfItself) {
    EXPECT_EQ(Try("lumenpass_buy", Buy(2999, "no such purchase")), JNetResult::PurchaseVerifyError);
    const std::string other = RecordPurchase("2101");
    EXPECT_EQ(Try("lumenpass_buy", Buy(2999, other)), JNetResult::PurchaseVerifyError) << "another product";
    // The purchase is properly recorded and matches the request, but product 1201 is not the pass,
    // hence NoItem and not a failed verification.
    EXPECT_EQ(Try("lumenpass_buy", Buy(1201, RecordPurchase("1201"))), JNetResult::NoItem);
    EXPECT_EQ(Try("lumenpass_buy", Buy(2999, RecordPurchase("2999", "1001"))), JNetResult::PurchaseVerifyError)
        << "paid for the cheapest gems";
    // None of the four refusals above may have granted the pass.
    EXPECT_EQ(Pass()["hp"].Or(0).AsInt(), 0);

    // The id is kept because the same transaction is sent twice. A repeat of it succeeds without
    // rewards, whereas a new transaction for a pass already owned is refused as AlreadyPurchased.
    const std::string bought = RecordPurchase("2999");
    ASSERT_EQ(Try("lumenpass_buy", Buy(2999, bought)), JNetResult::Success);
    EXPECT_EQ(Reply["lumen_data"]["hp"], 1);
    EXPECT_TRUE(Reply["costumes"].Has("91701"));
    // Delivered again by the store until the game confirms it, it is answered and grants nothing more.
    ASSERT_EQ(Try("lumenpass_buy", Buy(2999, bought)), JNetResult::Success);
    EXPECT_TRUE(Reply["granted_before"].AsBool());
    EXPECT_FALSE(Reply.Has("rewards"));
    EXPECT_EQ(Try("lumenpass_buy", Buy(2999, RecordPurchase("2999"))), JNetResult::AlreadyPurchased);
}

class MileageEvent : public ServerTest {
protected:
    // The beginner's wing event: 30, 60, 120, 200 and 300 wings used.
    void SetCount(int count) {
        Arrange("refill_event", Value::Object({{"event_name", "start_use_energy"}, {"rvalue", count}}));
    }
    // The request names no step: the server pays the next one after sue_taken, so repeated calls
    // walk through the steps in order.
    JNetResult Claim() { return Try("event_mileage_reward", Value::Object({{"event_name", "start_use_energy"}})); }
};

TEST_F(MileageEvent, StepsAreTakenInOrderAsTheCountReachesThem) {
    // 70 wings reach the steps at 30 and 60 but not the one at 120, so two claims succeed and the
    // third is refused.
    SetCount(70);
    const int64_t gold = Call("login")["user"]["gold"].AsInt64();
    ASSERT_EQ(Claim(), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["gold"], 10000);
    EXPECT_EQ(User("gold"), gold + 10000);
    EXPECT_EQ(Reply["limited_event_value"]["sue_taken"], 1);
    EXPECT_EQ(Claim(), JNetResult::Success);
    EXPECT_EQ(Reply["rewards"][0]["cash"], 50);
    EXPECT_EQ(Claim(), JNetResult::SyncError) << "120 is not reached";
    EXPECT_EQ(Call("login")["limited_event_value"]["sue_taken"], 2);

    // Setting the count also starts the event again from its first step. Two steps were taken
    // above, yet all five can be claimed here.
    SetCount(1000);
    for (int step = 0; step < 5; ++step)
        EXPECT_EQ(Claim(), JNetResult::Success);
    EXPECT_EQ(Claim(), JNetResult::AlreadyDone);
}

// A new player's event lasts, whatever its dates, until its last step is taken; it counts until then too.
TEST_F(MileageEvent, ANewPlayersEventOutlastsItsDatesUntilItsLastStep) {
    Arrange("set_chapter", R"({"c1": 7, "c2": 3})"); // the abyss is open
    Wait(60 * Day);
    // 250 reaches the first four steps, up to 200, and leaves the last one at 300 for the battles
    // below.
    SetCount(250);
    for (int step = 0; step < 4; ++step)
        EXPECT_EQ(Claim(), JNetResult::Success) << step;
    // Each abyss battle takes ten wings.
    const auto useWings = [&](int wings) {
        // Fifty wings make five battles. Each is started and finished, and the count returned is
        // that in the last finish's reply.
        for (int used = 0; used < wings; used += 10) {
            Call("abyss_start", R"({"energy": 10, "efs": ["sue_count"], "evs": [10]})");
            Call("abyss_finish", R"({"stage": 1, "clear": 0})");
        }
        return Reply["limited_event_value"]["sue_count"].AsInt();
    };
    // 250 + 50 = 300: the event still counts after 60 days because its last step is open. Once
    // that step is taken, the same battles leave the count at 300.
    EXPECT_EQ(useWings(50), 300);
    EXPECT_EQ(Claim(), JNetResult::Success);
    EXPECT_EQ(Reply["limited_event_value"]["sue_taken"], 5);

    EXPECT_EQ(Claim(), JNetResult::AlreadyDone);
    EXPECT_EQ(useWings(50), 300) << "the event is over";
}

TEST_F(MileageEvent, UnknownOrStepLessEventsAreRefused) {
    EXPECT_EQ(Try("event_mileage_reward", Value::Object({{"event_name", "no_event"}})), JNetResult::NoItem);
    EXPECT_EQ(Try("event_mileage_reward", Value::Object({{"event_name", "pet2x"}})), JNetResult::NoItem);
}

} // namespace
