/*
 * Tests the research that earns while the player is away, the levels and assistants of its lines,
 * the intensive research and the passive skills. Each test starts with an empty purse, gives
 * itself what it needs, moves the clock and compares what the player then holds. Expected amounts
 * are written as hours times minutes times rate, so a change of the tables shows up here.
 */
#include "server/ServerTest.h"

#include <gmock/gmock.h>

namespace {

// A player of level 30 with nothing to spend but what each test gives, whose research began with the account.
class Lab : public ServerTest {
protected:
    // With everything at zero, the tests can check whole amounts instead of differences.
    Lab() {
        Arrange("set_user_data", R"({"ulv": 30})");
        Arrange("refill_resources", R"({"zero": 1})");
    }

    void Give(std::string_view currency, int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", currency}, {"resnum", amount}}));
    }

    // The income is checked by the sum over the five kinds, so it does not matter which of them
    // were paid.
    int64_t Stones() {
        int64_t sum = 0;
        for (int kind = 1; kind <= 5; ++kind)
            sum += User(Format("ms_{0}", kind));
        return sum;
    }
};

TEST_F(Lab, TheIncomeWaitsFourHoursAndStopsGrowingAfterFortyEight) {
    EXPECT_EQ(Try("auto_reward_new", "{}"), JNetResult::OnCooltime);
    // One millisecond short of four hours is still refused, and the next millisecond is enough.
    Wait(4 * Hour - 1);
    EXPECT_EQ(Try("auto_reward_new", "{}"), JNetResult::OnCooltime);
    Wait(1);
    Call("auto_reward_new");
    // Level 1 everywhere: 7 gold a minute, 1 of the rest an hour.
    EXPECT_EQ(User("gold"), 4 * 60 * 7);
    EXPECT_EQ(User("ss"), 4);
    EXPECT_EQ(Stones(), 4);
    EXPECT_EQ(User("adexp"), 4);
    // The take moves the start of the income to now, so the next wait counts from here.
    EXPECT_EQ(User("arat"), Host.Now());

    Arrange("refill_resources", R"({"zero": 1})");
    // Of the 60 hours 48 are paid: 48 x 60 x 7 is 20,160 gold, doubled 40,320.
    Wait(60 * Hour);
    Call("auto_reward_new", R"({"is_double_reward": 1, "pass_ad": 0})");
    EXPECT_EQ(User("gold"), 2 * 48 * 60 * 7);
    EXPECT_EQ(User("ss"), 2 * 48);
    // The server sees no ad: a doubling waits for the take as any take does, and doubles however it is flagged.
    Wait(4 * Hour - 1);
    EXPECT_EQ(Try("auto_reward_new", R"({"is_double_reward": 1, "pass_ad": 1})"), JNetResult::OnCooltime);
    Wait(1);
    Call("auto_reward_new", R"({"is_double_reward": 9, "pass_ad": 1})");
    // The purse was not emptied in between, so the second take of 2 x 1,680 stands on top of the
    // first.
    EXPECT_EQ(User("gold"), 2 * 48 * 60 * 7 + 2 * 4 * 60 * 7);
}

TEST_F(Lab, ALineRisesForMagicPowerStonesUpToThePlayersLevel) {
    const Value request = Json(R"({"aid": 1001})");
    EXPECT_EQ(Try("levelup_auto_reward", request), JNetResult::ShortOfMagicPowerStone);
    Give("mps", 1'000);
    for (int level = 1; level <= 3; ++level) {
        Call("levelup_auto_reward", request);
        EXPECT_EQ(Reply["user"]["arlv"]["1001"], level);
    }
    // A level costs 20 stones times its number: 20, 40 and 60 leave 880 of the 1,000.
    EXPECT_EQ(User("mps"), 1'000 - 20 * (1 + 2 + 3));
    // Level 4 needs a player of level 40.
    EXPECT_NE(Try("levelup_auto_reward", request), JNetResult::Success);
    // A fresh login shows that the refused rise was not stored.
    EXPECT_EQ(Call("login")["user"]["arlv"]["1001"], 3);
    EXPECT_EQ(Try("levelup_auto_reward", Json(R"({"aid": 999})")), JNetResult::NoItem);

    // The line now yields 10 gold a minute.
    Arrange("refill_resources", R"({"zero": 1})");
    Wait(5 * Hour);
    Call("auto_reward_new");
    EXPECT_EQ(User("gold"), 5 * 60 * 10);
}

TEST_F(Lab, AnAssistantIsAnOwnedPetOfTheLinesElement) {
    // The pet "0" leaves its line without an assistant.
    const Value fire = Json(R"({"aids": ["1001", "1002", "1003", "1004"], "pids": ["61001", "0", "0", "0"]})");
    EXPECT_EQ(Try("set_auto_reward_supporter", fire), JNetResult::NoItem);
    // Both pets are owned from here on, so the refusal of 61002 below can only be for its element,
    // not for want of the pet.
    Arrange("add_pet", R"({"puids": [61001, 61002], "lv": 5})");
    Call("set_auto_reward_supporter", fire);
    EXPECT_EQ(Reply["user"]["arsp"]["1001"], "61001");
    EXPECT_EQ(Try("set_auto_reward_supporter", Json(R"({"aids": ["1001"], "pids": ["61002"]})")),
              JNetResult::NotMatchAttr);
    // Its level adds to the rate: 12 gold a minute.
    Arrange("refill_resources", R"({"zero": 1})");
    Wait(4 * Hour);
    Call("auto_reward_new");
    // The line pays 7 alone and 12 with the pet of level 5.
    EXPECT_EQ(User("gold"), 4 * 60 * 12);
}

TEST_F(Lab, TheIntensiveResearchPaysTheTableOfThePlayersLevelEveryEightHours) {
    Arrange("set_user_data", R"({"ulv": 15})");
    // Unlike the income, this one pays a new account at once, and the eight hours run from the
    // take.
    Call("auto_ad_reward", R"({"is_free": 1, "pass_ad": 0})");
    EXPECT_EQ(User("gold"), 5'760);
    EXPECT_EQ(Stones(), 12);
    EXPECT_EQ(User("arsidx"), 2);
    EXPECT_EQ(Try("auto_ad_reward", R"({"is_free": 1, "pass_ad": 0})"), JNetResult::OnCooltime);
    Wait(8 * Hour);
    Call("auto_ad_reward", R"({"is_free": 1, "pass_ad": 0})");
}

TEST_F(Lab, PassiveSkillsOpenInOrderAndAResetGivesTheirPriceBack) {
    const Value first = Json(R"({"sid": 10001})"), second = Json(R"({"sid": 10002})");
    // Nothing at all is held yet, and gold is the shortage that is reported.
    EXPECT_EQ(Try("passive_learn", first), JNetResult::ShortOfGold);
    Give("gold", 10'000'000);
    Give("el", 100);
    // Eight points are just what the two skills cost together, so the third is refused for points
    // while gold is left.
    Give("sp", 8);
    EXPECT_EQ(Try("passive_learn", second), JNetResult::NoItem); // 10001 comes first
    Call("passive_learn", first);
    EXPECT_EQ(Try("passive_learn", first), JNetResult::AlreadyDone);
    Call("passive_learn", second);
    EXPECT_EQ(Reply["user"]["pss"], Json("[10001, 10002]"));
    EXPECT_EQ(User("gold"), 10'000'000 - 40'000 - 160'000);
    EXPECT_EQ(User("el"), 100 - 2 - 8);
    EXPECT_EQ(User("sp"), 0);
    EXPECT_EQ(Try("passive_learn", Json(R"({"sid": 10101})")), JNetResult::ShortOfSkillPoint);

    Call("passive_init");
    EXPECT_EQ(Reply["user"]["pss"], Json("[]"));
    // The two skills took 200,000 gold and 10 el. After the reset the player is short of half of
    // each, and has all 8 skill points again.
    EXPECT_EQ(User("gold"), 10'000'000 - 100'000);
    EXPECT_EQ(User("el"), 100 - 5);
    EXPECT_EQ(User("sp"), 8);
    // With no skill learned there is nothing to reset, and the call is refused instead of charged.
    EXPECT_EQ(Try("passive_init", "{}"), JNetResult::AlreadyDone);
    EXPECT_EQ(Try("passive_init_free", "{}"), JNetResult::AlreadyDone); // a new player has had it
}

} // namespace
