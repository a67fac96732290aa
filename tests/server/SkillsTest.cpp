/*
 * Plays a player's purchases, upgrades and resets of skills against the server and checks what
 * they cost and what they store. The fixture starts each test with a rich player of level 20. A
 * test then arranges skills or currencies, uses Call for requests meant to go through and Try for
 * those whose refusal code it checks. Stored reads levels out of the latest Reply, so expectations
 * have to follow their call directly, and refusals stand between two snapshots that must be equal.
 */
#include "server/ServerTest.h"

#include "base/text/Parse.h"
#include "rules/items/SkillRules.h"

namespace {

// Sub-skills 7708 and 7714 (max level 5, open at 1) and 7744 (open at 22), the overlapable 7701 to 7703; special
// skills 7101 to 7108 (open at 1, max 12) and 7114 (open at 15).
class Skills : public ServerTest {
protected:
    // The tests work out their expected balances from these amounts, such as 10 - 1 skill points,
    // so changing one here breaks them. Level 20 opens 7114 (15) and leaves 7744 (22) shut. Ten
    // chapters put the special cap at 12, out of the way of tests that do not lower it.
    Skills() {
        SetCurrency("gold", 10'000'000);
        SetCurrency("sp", 10);
        SetCurrency("ss", 1'000'000);
        Arrange("set_user_data", Json(R"({"ulv": 20})"));
        Arrange("set_chapter", Json(R"({"c1": 10})"));
    }
    void SetCurrency(const char* name, int amount) {
        Arrange("refill_resources", Value::Object({{"isallres", 0}, {"res_name", name}, {"resnum", amount}}));
    }
    // Sets a level without paying for it. The skill id decides which pair of lists is filled: sids
    // and max_lvs for a sub-skill, sids_sp and max_lvs_sp for a special one. The two custom values
    // are the trait slots of a special skill.
    void SetSkill(const char* sid, int level, int custom1 = 0, int custom2 = 0) {
        const bool special = !SkillRules::IsSubSkill(ParseInt(sid));
        const std::string suffix = special ? "_sp" : "";
        Arrange("skill_levelup_full", Value::Object({{"sids" + suffix, Value::Array({sid})},
                                                     {"max_lvs" + suffix, Value::Array({level})},
                                                     {"custom_1", custom1},
                                                     {"custom_2", custom2}}));
    }
    // Reads the latest Reply, so it answers 0 both for a skill at level 0 and for one that the
    // reply does not list.
    int Stored(const char* sid) { return Reply["skills"][sid].Or(0).AsInt(); }
    // needGold is the price the client believes in. The server compares it with its own and
    // answers SyncError when they differ.
    static Value Sub(const char* sid, int needGold) {
        return Value::Object({{"sid", sid}, {"max_lv", 7}, {"need_gold", needGold}});
    }
    static Value Special(const char* sid, int idx = 0, int tutorial = 0) {
        return Value::Object({{"sid", sid}, {"idx", idx}, {"max_lv", 12}, {"is_tutorial", tutorial}});
    }
    // What a refused call must leave as it was.
    struct Snapshot {
        // The cash field sums the free and the paid purse, so a shift from one to the other would
        // not show here.
        int64_t gold, sp, ss, cash;
        Value skills;
        bool operator==(const Snapshot&) const = default;
    };
    // Logs in first, so the values come from a fresh reply of the server and not from the one of
    // the call under test. The skills are cloned to stay apart from the replies that follow.
    Snapshot Take() {
        Call("login");
        return {User("gold"), User("sp"), User("ss"), User("fcash") + User("pcash"), Reply["skills"].Clone()};
    }
};

TEST_F(Skills, ASubSkillLevelCostsOnePointAndTheGoldOfTheLevelsBoughtSoFar) {
    // Five levels are stored before the purchase, 3 + 2, and the price is 3,000 for each: 15,000.
    // The overlapable skills count towards it although they cannot be bought by this call. With
    // 7708 at level 1 there are six, hence 18,000.
    SetSkill("7702", 3);
    SetSkill("7703", 2);
    Call("skill_levelup", Sub("7708", 15'000));
    EXPECT_EQ(User("gold"), 10'000'000 - 15'000);
    EXPECT_EQ(User("sp"), 9);
    EXPECT_EQ(Stored("7708"), 1);
    EXPECT_EQ(Reply["events"]["quests"]["lss"], 1);
    // The next one is dearer by the level just bought.
    Call("skill_levelup", Sub("7708", 18'000));
    EXPECT_EQ(User("gold"), 10'000'000 - 33'000);
    EXPECT_EQ(Stored("7708"), 2);
}

TEST_F(Skills, ASubSkillLevelThatMayNotBeBoughtChangesNothing) {
    struct Case {
        const char* what;
        Value request;
        JNetResult code;
    };
    SetSkill("7714", 4); // max level 5: the top stored level
    SetSkill("7702", 2);
    // The stored levels, 4 + 2, make the due price 18,000. The cases with 1,000,000 and a code
    // other than SyncError therefore also show that the skill and its top level are judged before
    // the price.
    const Case cases[] = {
        {"unknown skill", Sub("9999", 1'000'000), JNetResult::NoItem},
        {"a special skill", Sub("7101", 1'000'000), JNetResult::NoItem},
        {"overlapable", Sub("7701", 1'000'000), JNetResult::NoItem},
        {"not open at level 20", Sub("7744", 1'000'000), JNetResult::SyncError},
        {"at its top level", Sub("7714", 1'000'000), JNetResult::AlreadyDone},
        {"a stale price", Sub("7708", 17'999), JNetResult::SyncError},
    };
    const Snapshot before = Take();
    for (const Case& c : cases) {
        EXPECT_EQ(Try("skill_levelup", c.request), c.code) << c.what;
        EXPECT_TRUE(Take() == before) << c.what;
    }
    // A new snapshot is needed after each change of currency, since the older one holds the former
    // balance.
    SetCurrency("sp", 0);
    const Snapshot poor = Take();
    EXPECT_EQ(Try("skill_levelup", Sub("7708", 18'000)), JNetResult::ShortOfSkillPoint);
    EXPECT_TRUE(Take() == poor);
    // One point is enough again, and the price sent is the due one, so the only thing lacking is a
    // single gold piece.
    SetCurrency("sp", 1);
    SetCurrency("gold", 17'999);
    const Snapshot broke = Take();
    EXPECT_EQ(Try("skill_levelup", Sub("7708", 18'000)), JNetResult::ShortOfGold);
    EXPECT_TRUE(Take() == broke);
}

TEST_F(Skills, ASpecialLevelCostsGoldAndStonesOfTheNextLevel) {
    // The price is that of the level being reached: from stored level 3 it is the gold and stones
    // of level 4, not of level 3.
    SetSkill("7101", 3);
    Call("skill_levelup_special", Special("7101", 2)); // idx is ignored away from the trait levels
    EXPECT_EQ(User("gold"), 10'000'000 - SkillRules::SpecialLevelGold(4));
    EXPECT_EQ(User("ss"), 1'000'000 - SkillRules::SpecialLevelStones(4));
    EXPECT_EQ(Stored("7101"), 4);
    EXPECT_EQ(Reply["events"]["quests"]["lsps"], 1);
}

TEST_F(Skills, TheTwoTraitLevelsTakeTheChosenSlot) {
    // Levels 3 and 6 are the trait levels. The chosen slots are stored in front of the level: slot
    // 3 at level 3 gives 303, two plain levels make it 305, and slot 1 at level 6 gives 1000 + 300
    // + 6 = 1306. Slots 0 and 5 lie outside the choice.
    SetSkill("7101", 2);
    EXPECT_EQ(Try("skill_levelup_special", Special("7101", 0)), JNetResult::UnknownError);
    EXPECT_EQ(Try("skill_levelup_special", Special("7101", 5)), JNetResult::UnknownError);
    Call("skill_levelup_special", Special("7101", 3));
    EXPECT_EQ(Stored("7101"), 303);
    Call("skill_levelup_special", Special("7101"));
    Call("skill_levelup_special", Special("7101"));
    EXPECT_EQ(Stored("7101"), 305);
    // The second trait may not be the first one again.
    EXPECT_EQ(Try("skill_levelup_special", Special("7101", 3)), JNetResult::AlreadyDone);
    Call("skill_levelup_special", Special("7101", 1));
    EXPECT_EQ(Stored("7101"), 1306);
}

TEST_F(Skills, TheSpecialCapFollowsTheNormalChapters) {
    // Two chapters cleared: the cap is level 4, which stored level 3 shows, one above it.
    Arrange("set_chapter", Json(R"({"c1": 2})"));
    // The request still claims a max_lv of 12, so the refusal shows that the cap comes from the
    // player's chapters and not from the client.
    SetSkill("7102", 3, 1);
    const Snapshot before = Take();
    EXPECT_EQ(Try("skill_levelup_special", Special("7102")), JNetResult::AlreadyDone);
    EXPECT_TRUE(Take() == before);
    // From 2 to 3 is the last step under this cap, and a trait level too, so slot 4 gives 403.
    SetSkill("7103", 2);
    Call("skill_levelup_special", Special("7103", 4));
    EXPECT_EQ(Stored("7103"), 403);
    // At the limit of 12 the top stored level is 11.
    Arrange("set_chapter", Json(R"({"c1": 10})"));
    SetSkill("7104", 11, 1, 2);
    EXPECT_EQ(Try("skill_levelup_special", Special("7104")), JNetResult::AlreadyDone);
}

TEST_F(Skills, ASpecialLevelThatCannotBePaidOrIsNotOpenChangesNothing) {
    SetSkill("7105", 0);
    // Level 14 is one short of what 7114 asks for, and still enough for 7105, which is open at 1.
    Arrange("set_user_data", Json(R"({"ulv": 14})"));
    const Snapshot before = Take();
    EXPECT_EQ(Try("skill_levelup_special", Special("7114")), JNetResult::SyncError);
    EXPECT_TRUE(Take() == before);
    EXPECT_EQ(Try("skill_levelup_special", Special("7701")), JNetResult::NoItem);
    SetCurrency("ss", SkillRules::SpecialLevelStones(1) - 1);
    const Snapshot stoneless = Take();
    EXPECT_EQ(Try("skill_levelup_special", Special("7105")), JNetResult::ShortOfStone);
    EXPECT_TRUE(Take() == stoneless);
    // Stones are plentiful again, so the missing gold piece alone decides the next answer.
    SetCurrency("ss", 1'000);
    SetCurrency("gold", SkillRules::SpecialLevelGold(1) - 1);
    const Snapshot broke = Take();
    // Outside the beginner quest the tutorial flag waives nothing.
    EXPECT_EQ(Try("skill_levelup_special", Special("7105", 0, 1)), JNetResult::ShortOfGold);
    EXPECT_TRUE(Take() == broke);
}

TEST_F(Skills, AResetRefundsEveryLevelAndIsFreeThirtyTimes) {
    // The two trait slots do not change the refund, which is the plain sum of the prices of levels
    // 1 to 6.
    SetSkill("7108", 6, 2, 4);
    Call("skill_init", Json(R"({"sid": "7108"})"));
    int64_t gold = 0, stones = 0;
    for (int level = 1; level <= 6; ++level) {
        gold += SkillRules::SpecialLevelGold(level);
        stones += SkillRules::SpecialLevelStones(level);
    }
    EXPECT_EQ(User("gold"), 10'000'000 + gold);
    EXPECT_EQ(User("ss"), 1'000'000 + stones);
    EXPECT_EQ(Stored("7108"), 0);
    EXPECT_EQ(Reply["skills"]["rfc"], 1);
    EXPECT_EQ(Try("skill_init", Json(R"({"sid": "7108"})")), JNetResult::AlreadyDone);

    // Starts at 1 because the reset above has used the first free one. The skill is raised again
    // in each round, as a reset at level 0 is refused with AlreadyDone.
    for (int i = 1; i < SkillRules::MaxFreeInitCount; ++i) {
        SetSkill("7108", 1);
        Call("skill_init", Json(R"({"sid": "7108"})"));
    }
    EXPECT_EQ(Reply["skills"]["rfc"], SkillRules::MaxFreeInitCount);
    SetSkill("7108", 1);
    // A reset beyond the free ones costs 100 cash: 99 is one short, and 150 leaves 50.
    SetCurrency("cash", 99);
    const Snapshot broke = Take();
    EXPECT_EQ(Try("skill_init", Json(R"({"sid": "7108"})")), JNetResult::ShortOfCash);
    EXPECT_TRUE(Take() == broke);
    SetCurrency("cash", 150);
    Call("skill_init", Json(R"({"sid": "7108"})"));
    EXPECT_EQ(User("fcash") + User("pcash"), 50);
}

TEST_F(Skills, AResetKeepsTheGoldThatTheBeginnerQuestWaived) {
    // The counters are set first, then quests 99901 to 99906 are finished in turn, which brings
    // the player to the point where the tutorial flag does count.
    for (const auto& [counter, value] : {std::pair{"br", 120}, {"pge", 1}, {"box", 1}, {"ee", 1}})
        Arrange("change_quest_value", Value::Object({{"quest_name", counter}, {"quest_value", value}}));
    Call("done_quest", R"({"qid": 99901, "equipment": {"eid": 40703, "grade": 1}})");
    for (int qid : {99902, 99903, 99904})
        Call("done_quest", Value::Object({{"qid", qid}}));
    Call("done_quest", R"({"qid": 99905, "equipment": {"eid": 40702, "grade": 1}})");
    Call("done_quest", R"({"qid": 99906})");
    SetSkill("7101", 1);
    // With no gold at all, level 2 can only succeed if its price is waived.
    SetCurrency("gold", 0);
    Call("skill_levelup_special", Special("7101", 0, 1));
    EXPECT_EQ(User("gold"), 0);
    SetCurrency("gold", 1'000'000);
    Call("skill_levelup_special", Special("7101", 2));
    EXPECT_EQ(Stored("7101"), 203);

    Call("skill_init", Json(R"({"sid": "7101"})"));
    // Levels 1 and 3 were paid, level 2 was not.
    EXPECT_EQ(User("gold"), 1'000'000 - SkillRules::SpecialLevelGold(3) + SkillRules::SpecialLevelGold(1) +
                                SkillRules::SpecialLevelGold(3));
    // Waived once, kept back once: the next reset refunds every level.
    SetSkill("7101", 2);
    // With the purse emptied, the balance after the reset is the refund itself.
    SetCurrency("gold", 0);
    Call("skill_init", Json(R"({"sid": "7101"})"));
    EXPECT_EQ(User("gold"), SkillRules::SpecialLevelGold(1) + SkillRules::SpecialLevelGold(2));
}

} // namespace
