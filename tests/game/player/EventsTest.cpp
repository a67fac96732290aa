/*
 * Server-style JSON goes into LimitedEventData, LumenPassData and JEventData, and the tests check
 * what these then report or still hold. Most event tests go through Schedule, which builds an
 * entry around the current server time, applies it and then applies counters under the value keys
 * that the entry names. Time passes only where a test sets the server clock, and Refresh has to
 * follow before an event's enabled state changes. The malformed-input tests put a valid key after
 * the bad one, so that its absence shows where reading stopped.
 */
#include "base/text/Format.h"
#include "game/framework/JServerTime.h"
#include "game/player/PlayerTest.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"

using enum LimitedEvent;

namespace {

class EventsTest : public PlayerTest {
protected:
    // Schedules one event, which ends in thirty seconds. `rest` is its entry from the value keys on.
    static Ref<LimitedEventData> Schedule(LimitedEvent event, const std::string& rest, const char* values) {
        const int64_t now = JServerTime::Instance->Now();
        // The fixed fields are the start, the end in milliseconds and the season; the value keys
        // and the tables of the event's kind come after them.
        const Value entry = Value::Parse("[0, " + std::to_string(now + 30'000) + ", 1, " + rest + "]");
        const Ref<LimitedEventData> events = Add<LimitedEventData>();
        // The unknown name comes first with a well-formed array, so a test that calls Schedule
        // also relies on such an entry being passed over without a throw.
        events->ApplyData(Value::Object({{"unheard_of", Value::Array()}, {EnumName(event), entry}}), true);
        events->ApplyValues(Value::Parse(values));
        return events;
    }
};

TEST_F(EventsTest, EachKindKnowsWhenItHasSomethingToClaim) {
    // Counter "a" is the progress and "b" the number of steps already taken. With b = 1 the next
    // step is the second, at 20, so a = 20 can claim and 19 cannot; with b = 2 no step is left,
    // even at 99.
    const char* mileage = R"("a", "b", [10, 20], ["gold", "gold"], [1, 2])";
    // The 10 is the amount of "a" that is needed: 10 can claim, 9 cannot. The state under "r" can
    // also give a claim by itself, with no "a" sent.
    const char* board = R"("a", "b", 10, "r")";
    // In a row, 3 is how often it can be taken and 50 its price, which "eb9" charges to counter
    // "b". The count under "r" uses up the limit: {"1": 3} means 3 of 3, so nothing is left to
    // claim.
    const char* exchange = R"("a", "b", "c", "r", {"1": ["gold", 1, 3, "eb9", 50]})";
    // A row to be bought with cash is nothing to claim, even with 50 in each counter.
    const char* inCash = R"("a", "b", "c", "r", {"1": ["gold", 1, 0, "cash", 50]})";
    // Each part of the price asks for one piece, so "ea14" twice and "eb14" once need a = 2 and b
    // = 1; one of each is too little.
    const char* recipe = R"("a", "b", "c", "r", {"1": ["gold", 1, 1, "ea14;ea14;eb14", 0]}, "d", "e")";
    // Here "g" counts the milestones taken. At a = 25 and g = 1 the second, at 20, is due; at g =
    // 2 the third needs 30. That last case also shows that the unmet "ulv" row does not count as a
    // claim.
    const char* growth = R"("a", "b", {"1": ["gold", 1, 1, "ulv", 99]}, "r", "g",
                            {"1": ["gold", 1, 0, "x", 10], "2": ["gold", 1, 0, "x", 20], "3": ["gold", 1, 0, "x", 30]})";
    const std::tuple<LimitedEvent, const char*, const char*, bool> cases[] = {
        {use_energy, mileage, R"({"a": 20, "b": 1})", true},
        {use_energy, mileage, R"({"a": 19, "b": 1})", false},
        {start_use_energy, mileage, R"({"a": 99, "b": 2})", false},
        {oh_my_pet, board, R"({"a": 10})", true},
        {oh_my_pet, board, R"({"a": 9})", false},
        {oh_my_pet, board, R"({"r": {"init_count": 4}})", true},
        {bingo_quest, board, R"({"r": {"bgc": 5}})", true},
        {bingo_quest, board, R"({"r": {"bgc": 5, "line": [6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6]}})", false},
        {xmas_drop, exchange, R"({"b": 50})", true},
        {xmas_drop, exchange, R"({"b": 50, "r": {"1": 3}})", false},
        {xmas_drop, inCash, R"({"a": 50, "b": 50, "c": 50})", false},
        {miracle_drop, recipe, R"({"a": 2, "b": 1})", true},
        {miracle_drop, recipe, R"({"a": 1, "b": 1})", false},
        {start_grow_event, growth, R"({"a": 25, "g": 1})", true},
        {start_grow_event, growth, R"({"a": 25, "g": 2})", false},
        {pet2x, board, "{}", false},
    };
    for (const auto& [event, entry, values, expected] : cases)
        EXPECT_EQ(Schedule(event, entry, values)->HasGetReward(event), expected) << EnumName(event) << values;
}

// An entry that is not an array, under a name that is skipped too, and a track or a row list that is not what it must
// be, null among them, stop the schedule at that entry, after the events before it.
TEST_F(EventsTest, AMalformedScheduleStopsAtItsEntry) {
    const int64_t now = JServerTime::Instance->Now();
    const auto entry = [now](const std::string& rest) {
        // The text in rest brings its own leading comma, so an empty one leaves a valid entry of
        // three fields.
        return Value::Parse(Format("[0, {0}, 1{1}]", now + 30'000, rest));
    };
    // Schedule sends "unheard_of" with an empty array and passes, so in the first flaw it is the
    // null that is refused, not the name.
    const std::pair<const char*, Value> flaws[] = {
        {"unheard_of", Value()},
        {"pet2x", Value()},
        {"use_energy", entry(R"(, "a", "b", null, ["gold"], [1])")},
        {"xmas_drop", entry(R"(, "a", "b", "c", "r", null)")},
    };
    for (const auto& [name, flaw] : flaws) {
        const Ref<LimitedEventData> events = Add<LimitedEventData>();
        // The order carries the test: a good entry on each side of the flaw shows that the first
        // was stored and the last never reached.
        const Value data = Value::Object({{"dungeon", entry("")}, {name, flaw}, {"hottime_wboss", entry("")}});
        EXPECT_ANY_THROW(events->ApplyData(data, true)) << name;
        EXPECT_TRUE(events->EndAt.contains(dungeon)) << name;
        EXPECT_FALSE(events->EndAt.contains(hottime_wboss)) << name;
        DestroyNow(events->Object());
    }
}

// A second login, after linking an account, sends the whole schedule again: it replaces the first one's, rows and value
// keys too, and an event that it no longer holds is no longer enabled.
TEST_F(EventsTest, ASecondLoginHoldsTheScheduleOnce) {
    const int64_t now = JServerTime::Instance->Now();
    const auto entry = [now](const std::string& rest) {
        return Value::Parse(Format("[0, {0}, 2{1}]", now + 30'000, rest));
    };
    const Value login = Value::Object({
        {"dungeon", entry(R"(, "d")")},
        {"use_energy", entry(R"(, "a", "b", [10, 20], ["gold", "gem"], [1, 2])")},
        {"xmas_drop", entry(R"(, "a", "b", "c", "r", {"2": ["gold", 1, 3, "eb9", 50], "1": ["gem", 1, 3, "eb9", 5]})")},
    });
    const Ref<LimitedEventData> events = Add<LimitedEventData>();
    for (int logins = 1; logins <= 2; ++logins) {
        events->ApplyData(login, true);
        EXPECT_EQ(events->StartAt.Keys(), (std::vector{dungeon, use_energy, xmas_drop})) << logins;
        EXPECT_EQ(events->Seasons.at(xmas_drop), 2) << logins;
        // Lists show a repeated login most plainly: one that appended would hold {"d", "d"} here
        // and {10, 20, 10, 20} below.
        EXPECT_EQ(events->ValueKeys.at(dungeon), std::vector<std::string>{"d"}) << logins;
        EXPECT_EQ(events->AccumulateEventDatas.at(use_energy).use, (std::vector{10, 20})) << logins;
        // The rows were sent with "2" first, so this also checks that they come back in the order
        // of their keys.
        EXPECT_EQ(events->EventGachaRewardDatas.at("xmas_drop").Keys(), (std::vector<std::string>{"1", "2"})) << logins;
        EXPECT_TRUE(events->IsEnable(xmas_drop)) << logins;
    }
    // This third login holds use_energy alone. The reward rows are kept under the event's name,
    // apart from the tables keyed by the enum, so their removal is checked separately.
    events->ApplyData(Value::Object({{"use_energy", login["use_energy"]}}), true);
    EXPECT_FALSE(events->IsEnable(dungeon));
    EXPECT_FALSE(events->EventGachaRewardDatas.contains("xmas_drop"));
    EXPECT_TRUE(events->IsEnable(use_energy));
}

TEST_F(EventsTest, AnEventCountsDownAndEndsAtTheNextRefresh) {
    const Ref<LimitedEventData> events = Schedule(pet2x, R"("a")", "{}");
    EXPECT_EQ(events->GetRemainEventTimeStr(pet2x, 1, "~"), "~00:30");
    EXPECT_EQ(events->GetRemainEventTimeStr(pet2x, 2), "00:00:30");
    // One millisecond past the end is enough, but the enabled state is stored, not worked out from
    // the clock at each call: the event stays enabled until Refresh.
    JServerTime::Instance->Init(events->EndAt.at(pet2x) + 1);
    EXPECT_TRUE(events->IsEnable(pet2x));
    events->Refresh();
    EXPECT_FALSE(events->IsEnable(pet2x));
}

// A new player's events last, whatever their dates, until their last step is taken; the gauge event without milestones
// for good. Any other event ends with its dates.
TEST_F(EventsTest, ANewPlayersEventsEndWithTheirLastStepAndNotWithTheirDates) {
    const char* mileage = R"("a", "b", [10, 20], ["gold", "gold"], [1, 2])";
    const char* growth = R"("a", "b", {"1": ["gold", 1, 1, "ulv", 99]}, "r", "g",
                            {"1": ["gold", 1, 0, "x", 10], "2": ["gold", 1, 0, "x", 20], "3": ["gold", 1, 0, "x", 30]})";
    const char* noMilestones = R"("a", "b", {"1": ["gold", 1, 1, "ulv", 99]}, "r", "g", {})";
    // With two steps b = 1 goes on and b = 2 ends; with three, g = 2 goes on and g = 3 ends. An
    // empty milestone table has no last step, so even g = 9 does not end it.
    const std::tuple<LimitedEvent, const char*, const char*, bool> cases[] = {
        {start_use_energy, mileage, R"({"b": 1})", true},    {start_use_energy, mileage, R"({"b": 2})", false},
        {start_chapter_clear, mileage, R"({"b": 0})", true}, {start_grow_event, growth, R"({"g": 2})", true},
        {start_grow_event, growth, R"({"g": 3})", false},    {start_grow_event, noMilestones, R"({"g": 9})", true},
        {use_energy, mileage, R"({"b": 0})", false},
    };
    for (const auto& [event, entry, values, expected] : cases) {
        const Ref<LimitedEventData> events = Schedule(event, entry, values);
        // Sixty days are 5,184,000,000 milliseconds, more than a 32-bit int holds, so the product
        // has to be 64-bit from its first factor.
        JServerTime::Instance->Init(events->EndAt.at(event) + 60LL * 86'400'000);
        events->Refresh();
        EXPECT_EQ(events->IsEnable(event), expected) << EnumName(event) << values;
    }
}

TEST_F(EventsTest, ThePassOffersOnlyStepsThatAreReachedAndWorthTaking) {
    constexpr int RewardsTab = 2;
    const Ref<LumenPassData> pass = Add<LumenPassData>();
    EXPECT_FALSE(pass->HasGetReward(RewardsTab));
    // At 100 a step, 150 experience reaches step one, but no rewards are listed yet, so there is
    // nothing to claim.
    pass->ApplyData(R"({"hp": 2, "exp": 150, "info": {"eu": 100}})"_json);
    EXPECT_FALSE(pass->HasGetReward(RewardsTab));

    // Reward 702 stands for costume 7 at level 2, which the player now owns, and 703 for its level
    // 3. At 150 experience only the first is reached and is not worth taking; at 200 the second
    // is.
    Costumes().CostumesList.push_back(MakeShared<CostumeEquipData>(CostumeEquipData{._id = "7", .cid = 7, .lv = 2}));
    pass->ApplyData(R"({"info": {"rwds": [["costume", 702], ["costume", 703]]}})"_json);
    EXPECT_FALSE(pass->HasGetReward(RewardsTab));
    pass->Exp = 200;
    EXPECT_TRUE(pass->HasGetReward(RewardsTab));
    // A step size of zero must give no claim rather than a division by zero.
    pass->ExpUnit = 0;
    EXPECT_FALSE(pass->HasGetReward(RewardsTab));
}

// After linking an account the game logs in again: the season's reward and quest lists and its emergency experience
// then hold what one login gives, and the keys after the season are applied.
TEST_F(EventsTest, ASecondLoginHoldsThePassSeasonOnce) {
    const Ref<LumenPassData> pass = Add<LumenPassData>();
    const Value login = R"({"info": {"rwds": [["gold", 5]], "prwds": [["gem", 2]], "brwds": [["gem", 9]],
        "iidxes": [3], "ipidxes": [4], "qids": [[70, 1]], "emqe": {"70": 40}}, "exp": 9})"_json;
    for (int logins = 1; logins <= 2; ++logins) {
        // Without this reset the 9 of the first login would hide a second one that stopped before
        // "exp".
        pass->Exp = 0;
        pass->ApplyData(login);
        EXPECT_EQ(pass->Exp, 9) << logins;
        EXPECT_EQ(pass->ExpByQidForEmergency.Keys(), std::vector<std::string>{"70"}) << logins;
        // Experience that was added up over the logins would be 80 here.
        EXPECT_EQ(pass->ExpByQidForEmergency.at("70"), 40) << logins;
        EXPECT_EQ(pass->RewardTypes, std::vector<std::string>{"gold"}) << logins;
        EXPECT_EQ((std::vector{pass->RewardValues, pass->PremiumRewardValues, pass->LumenPassCashRewardsValues,
                               pass->ImportantRewardIdxes, pass->ImportantPremiumRewardIdxes, pass->QuestIds,
                               pass->QuestDelays}),
                  (std::vector<std::vector<int>>{{5}, {2}, {9}, {3}, {4}, {70}, {1}}))
            << logins;
    }
}

// A pass object's key whose value is not of its form, null among them, stops the object there: the season before it
// is kept, the experience after it is not. A quest's emergency experience is given once.
TEST_F(EventsTest, AMalformedPassObjectStopsAtItsKey) {
    const char* flaws[] = {
        R"("ss": null)",
        R"("hp": "yes")",
        R"("dqids": null)",
        R"("dqids": {"1": 2})",
        R"("dqvs": null)",
        R"("dqvs": [1])",
        R"("info": null)",
        R"("info": {"rwds": null})",
        R"("info": {"rwds": [["gold"]]})",
        R"("info": {"prwds": [null]})",
        R"("info": {"iidxes": null})",
        R"("info": {"qids": null})",
        R"("info": {"qids": [[3, "x"]]})",
        R"("info": {"emqe": null})",
    };
    for (const char* flaw : flaws) {
        const Ref<LumenPassData> pass = Add<LumenPassData>();
        // Doubled braces stand for single ones, so a flaw gives, for example, {"ss": 4, "hp":
        // "yes", "exp": 9}.
        EXPECT_ANY_THROW(pass->ApplyData(Value::Parse(Format(R"({{"ss": 4, {0}, "exp": 9}})", flaw)))) << flaw;
        EXPECT_EQ(pass->Exp, 0) << flaw;
        DestroyNow(pass->Object());
    }
    const Ref<LumenPassData> pass = Add<LumenPassData>();
    pass->ApplyData(R"({"ss": 4, "dqids": [], "info": {"emqe": {"7": 10}}, "exp": 9})"_json);
    EXPECT_EQ(pass->Exp, 9);
    // Quest "8" is well formed and stands before the null, yet it is not kept: a table that fails
    // part of the way leaves the earlier one whole.
    EXPECT_ANY_THROW(pass->ApplyData(R"({"info": {"emqe": {"8": 30, "7": null}}})"_json));
    EXPECT_EQ(pass->ExpByQidForEmergency.Keys(), std::vector<std::string>{"7"});
    EXPECT_EQ(pass->ExpByQidForEmergency.at("7"), 10);
}

// The same holds for the quests' counters and done lists.
TEST_F(EventsTest, AMalformedEventsObjectStopsAtItsKey) {
    const char* flaws[] = {R"("quests": null)", R"("dquests": [2])", R"("done_quests": null)",
                           R"("done_dquests": [null])", R"("nu_1": "")"};
    for (const char* flaw : flaws) {
        const Ref<JEventData> events = Add<JEventData>();
        // The first two of the three braces make one literal brace and the third opens the
        // placeholder. "wgc" comes last, so a count of 0 shows that reading stopped before it.
        EXPECT_ANY_THROW(events->ApplyData(Value::Parse(Format(R"({{{0}, "wgc": 3}})", flaw)))) << flaw;
        EXPECT_EQ(events->WelcomeGachaCount, 0) << flaw;
        DestroyNow(events->Object());
    }
}

TEST_F(EventsTest, EventBossCountsSurviveARestartButNotADamagedFile) {
    const Ref<JEventData> events = Add<JEventData>();
    events->Data = {.HalloweenNoShowCount = 3, .NewyearNoShowCount = 5};
    events->Save();
    // Memory is cleared so that the 3 and the 5 can come only from the file.
    events->Data = {};
    events->Load();
    EXPECT_EQ(events->Data.HalloweenNoShowCount, 3);
    EXPECT_EQ(events->Data.NewyearNoShowCount, 5);

    DamageFile(JEventData::GetSaveFilePath());
    // Memory still holds 3 and 5 at this point, so the zeros show that a failed load resets the
    // record and does not keep the old one.
    events->Load();
    EXPECT_EQ(events->Data.HalloweenNoShowCount, 0);
    EXPECT_EQ(events->Data.NewyearNoShowCount, 0);
}

} // namespace
