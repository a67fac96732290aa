#include "server/ServerTest.h"

#include "rules/RefillRules.h"

namespace {

using RefillRules::Minute;

// A player whose clock goes back two days, as a machine that lost its date, and later forward again: what the server
// wrote by the later clock lies ahead of the clock that it now reads.
class ClockSetBack : public ServerTest {
protected:
    static constexpr int64_t Back = 48 * Hour;

    void SetBack() { Host.SetNow(Host.Now() - Back); }
    void SetRight() { Host.SetNow(Host.Now() + Back); }
    void Give(std::string_view currency, int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", currency}, {"resnum", amount}}));
    }
    Value Login() { return Call("login"); }
};

TEST_F(ClockSetBack, TheWingsNeitherRefillNorGoBelowWhatWasLeftAndRefillOnFromThen) {
    Give("st", 148);
    Wait(Minute);
    SetBack();
    Login();
    EXPECT_EQ(User("st"), 148);
    // The last use counts as now: the next wing comes one period on, and the game, counting on from the last use
    // that the reply shows, counts from there too.
    EXPECT_EQ(User("stuat"), Host.Now());
    EXPECT_EQ(RefillRules::CountAt(RefillRules::Stamina, 148, User("stuat"), Host.Now()), 148);
    Wait(3 * Minute);
    Login();
    EXPECT_EQ(User("st"), 149);
    // Set right, the clock cannot tell its two days from two days away: the wings are full, as after those.
    SetRight();
    Login();
    EXPECT_EQ(User("st"), RefillRules::Stamina.Cap);
}

// A counter of the day counts on through a day that the clock shows again: the first day's two free refills of
// wings, its three lucky boxes of the boss shop and its attendance are not given a second time, before or after the
// clock is set right. The next day after the set-right gives them again.
TEST_F(ClockSetBack, TheDaysCountersStartNoDaySecondTime) {
    Give("bwp", 1'000'000);
    Call("daily_present", R"({"idx": 1})");
    const auto buyAll = [&] {
        std::vector<JNetResult> results;
        for (int n = 0; n < 3; ++n)
            results.push_back(Try("buy_energy", Json(R"({"pid": 1301, "is_free": 1, "pass_ad": 0})")));
        for (int n = 0; n < 4; ++n)
            results.push_back(Try("buy_boss_point_item", Value::Object({{"uid", Session.User.Id}, {"pid", 1703}})));
        results.push_back(Try("daily_present", Json(R"({"idx": 2})")));
        return results;
    };
    using enum JNetResult;
    const std::vector<JNetResult> fresh = {Success, Success, OnCooltime,       Success,
                                           Success, Success, AlreadyPurchased, Success};
    const std::vector<JNetResult> spent = {OnCooltime,       OnCooltime,       OnCooltime,       AlreadyPurchased,
                                           AlreadyPurchased, AlreadyPurchased, AlreadyPurchased, AlreadyDone};
    std::vector<JNetResult> first = fresh;
    first.back() = AlreadyDone; // the day's present is collected already
    ASSERT_EQ(buyAll(), first);
    SetBack();
    Login();
    EXPECT_EQ(Reply["first_login"], 0);
    EXPECT_EQ(buyAll(), spent);
    SetRight();
    Login();
    EXPECT_EQ(buyAll(), spent);
    Wait(Day);
    Login();
    EXPECT_EQ(Reply["first_login"], 1);
    EXPECT_EQ(buyAll(), fresh);
}

// The welcome draws of an account made by the later clock come a quarter of an hour after the clock went back, as
// they would have after the making, and a free egg opened then is free again eight hours on.
TEST_F(ClockSetBack, TheWelcomeDrawsAndAFreeEggWaitTheirOwnTimeFromTheSetBack) {
    const Value oneEgg = Json(R"({"cnt": 1, "is_free": 1, "pass_ad": 0, "again": 0})");
    Call("pet_gacha_normal", oneEgg);
    Wait(Minute);
    SetBack();
    EXPECT_EQ(Try("welcome_gacha", "{}"), JNetResult::OnCooltime);
    EXPECT_EQ(Try("pet_gacha_normal", oneEgg), JNetResult::NotFreeGachaBoxTime);
    EXPECT_EQ(Login()["user"]["pnat"].AsInt64(), Host.Now());
    Wait(15 * Minute);
    Call("welcome_gacha");
    Wait(8 * Hour);
    Call("pet_gacha_normal", oneEgg);
}

// Set back from a Wednesday to the Monday before, the clock shows the season before the one that the world boss was
// fought in: the boss keeps its level and what it has left, and has them still once the clock is set right.
TEST_F(ClockSetBack, TheWorldBossKeepsItsSeasonsLevel) {
    const Value state = Stored();
    state.At("world_boss").Set("boss_lv", 7).Set("boss_hp", 1234);
    Host.Db().Execute("UPDATE profiles SET state = ? WHERE account = ?", state.ToJson(), Session.User.Id);
    const int64_t season = Login()["bosses"]["wbseason"].AsInt64();
    for (const bool setBack : {true, false}) {
        setBack ? SetBack() : SetRight();
        const Value bosses = Login()["bosses"];
        EXPECT_EQ(bosses["wbseason"].AsInt64(), season) << setBack;
        EXPECT_EQ(bosses["boss_lv"], 7) << setBack;
        EXPECT_EQ(bosses["boss_hp"], 1234) << setBack;
    }
}

// A run begun on Wednesday and ended after the clock went back to Monday noon, in the season before, is ranked on the
// season that it began in, which a set-back clock does not take back: the boards, shown then and once the clock is
// set right, hold it. The season before is over and takes nothing more, though the clock shows it again.
TEST_F(ClockSetBack, ARunBegunBeforeTheSetBackIsRankedOnItsSeason) {
    Arrange("set_chapter", R"({"c1": 19, "c2": 19})");
    struct Ranked {
        const char* Start;
        const char* Finish;
        const char* Request;
        const char* Standing; // of the login reply
        const char* Rank;
    };
    const Ranked runs[] = {
        {"start_dimension", "finish_dimension", R"({"score": 37, "record": 95000})", "dimension", "rank"},
        {"start_infinite_game", "finish_infinite_game", R"({"wave": 12, "record": 95000, "is_proceed": 1})", "infinite",
         "rank"},
        {"boss_world_start", "boss_world_finish", R"({"boss_lv": 3, "damage": 5000, "record": 95000})", "bosses",
         "world_rank"},
    };
    for (const Ranked& run : runs) {
        SCOPED_TRACE(run.Finish);
        const int season = Login()["infinite"]["cur_season"].AsInt();
        Call(run.Start);
        Wait(95'000);
        SetBack();
        const Value finish = Call(run.Finish, run.Request);
        const Value recordable = run.Standing == std::string_view("bosses") ? finish["bosses"]["is_recordable"]
                                                                            : finish["clear_data"]["is_recordable"];
        EXPECT_EQ(recordable, 1);
        EXPECT_EQ(Login()["infinite"]["cur_season"], season);
        const int64_t rank = Reply[run.Standing][run.Rank].AsInt64();
        EXPECT_GT(rank, 0) << "among the board's rivals";
        SetRight();
        EXPECT_EQ(Login()[run.Standing][run.Rank], rank);
        EXPECT_EQ(Reply["infinite"]["cur_season"], season);
    }
}

} // namespace
