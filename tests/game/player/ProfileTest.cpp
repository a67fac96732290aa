/*
 * Checks how the player's profile takes in server replies, refills its energies, reads its files
 * back, offers skills and lists mail. The tests run at one fixed instant, given to both the
 * device's clock and the server's, so waits and dates can be compared exactly. Most of them apply
 * a JSON reply to a singleton and read its fields. Those on saved files clear or change the memory
 * before loading, and those on skills set their table before applying levels.
 */
#include "game/player/PlayerTest.h"

#include "base/time/Clock.h"
#include "game/backend/JRealTimeDB.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/mail/JMailData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/options/JOption.h"
#include "game/player/skills/JSkillData.h"

#include <set>

using RefillRules::Hour;
using RefillRules::Minute;

// Now is initialised before the constructor's body runs, so both clocks can be set from it there.
// The device shows 07:00 while Korea has 21:00, so a day counted by the device's time would end at
// a different instant.
class ProfileTest : public PlayerTest {
protected:
    // 21:00 in Korea, on a device five hours behind UTC.
    const int64_t Now = DateTime(2024, 3, 9, 12).UnixMs();

    ProfileTest() {
        Clock::Fix(Now, TimeSpan::FromHours(-5));
        JServerTime::Instance->Init(Now);
    }
};

TEST_F(ProfileTest, ReadsEachFormOfValue) {
    // The lists start filled to tell adding from replacing. Tutorials gain only what is new,
    // giving 5 and 3. Potential skills are replaced, with "07" read as "7" and the repeat kept.
    // Smeltery levels change only under the keys sent, so exp stays at 2.
    User().Tutorials = {5};
    User().PotentialSkills = {"1"};
    User().SmeltryLvDic = {{"gold", 1}, {"exp", 2}};
    User().ApplyData(R"({"gold": "120", "ms_2": 7, "pcash": 3, "fcash": 4, "ght": 1700000000000, "lcp": 25,
        "miwr": 120000345, "dmmwr": 1200999, "nick": "a%20b+c", "cdate": {"_seconds": 86400}, "fplay": 2,
        "pss": ["07", "7"], "dts": [3, 3, 5], "arlv": {"gold": 4}, "dridx": 9, "unknown": []})"_json);

    EXPECT_EQ(User().Gold, 120);
    EXPECT_EQ(User().MagicStone_Armor, 7);
    EXPECT_TRUE(User().IsEnoughCurrency("ms_2", 7));
    // The two kinds of cash count together: pcash 3 and fcash 4 pay for 7 but not for 8.
    EXPECT_TRUE(User().IsEnoughCurrency("dia", 7));
    EXPECT_FALSE(User().IsEnoughCurrency("dia", 8));
    EXPECT_FALSE(User().IsEnoughCurrency("shells", 1));
    EXPECT_EQ(User().GoldHotTime, 1'700'000'000'000);
    EXPECT_EQ(User().LatestChapter, 19);
    // Both records carry the figure in their leading digits: 120000345 and 1200999 each give 12.
    EXPECT_EQ(User().InfiniteMaxFloor, 12);
    EXPECT_EQ(User().DimensionMaxScore, 12);
    // The name arrives URL-encoded, where both %20 and + stand for a space.
    EXPECT_EQ(User().Nickname, "a b c");
    EXPECT_FALSE(User().IsFirstPlay);
    EXPECT_EQ(User().PotentialSkills, (Ids{"7", "7"}));
    EXPECT_EQ(User().Tutorials, (Numbers{5, 3}));
    EXPECT_EQ(User().SmeltryLvDic.Values(), (Numbers{4, 2}));
    // The seed follows from the creation date: 86400 seconds give 864.
    EXPECT_EQ(User().SubSkillRandomSeed(), 864);
    EXPECT_EQ(User().WarningAreaRandomSeed(), 9);
}

TEST_F(ProfileTest, HandsOnWhatBelongsToOtherRecords) {
    const Value reply = R"({"dbids": [3, "3", 4], "bsat": 7, "psat": 9})"_json;
    // The boss record is added only further down, so this first reply's dbids have nowhere to go,
    // yet the chest times still arrive.
    const Ref<JRealTimeDB> chests = Add<JRealTimeDB>();
    User().ApplyData(reply);
    EXPECT_EQ(chests->GachaSpecialOpenAt, 7);
    EXPECT_EQ(chests->GachaSpecialPetOpenAt, 9);

    const Ref<BossBattleData> bosses = Add<BossBattleData>();
    bosses->TodayPlayWarningBossIds = {"1"};
    User().ApplyData(reply);
    // The old list is replaced. Numbers and texts end up as the same ids, so 3 and "3" count once.
    EXPECT_EQ(bosses->TodayPlayWarningBossIds, (Ids{"3", "4"}));
}

// A reply is applied key by key in its own order, and nothing is undone on failure: the gold
// before the bad value has arrived, the elixir behind it has not.
TEST_F(ProfileTest, AMalformedValueStopsTheReplyAtItsKey) {
    // A word, a number beyond 32 bits, a list and a null: none of them can be read as the number
    // that ss needs.
    for (const Value& bad : {Value("many"), Value(int64_t{1} << 40), Value::Array(), Value()}) {
        User().Gold = 0;
        EXPECT_ANY_THROW(User().ApplyData(Value::Object({{"gold", 5}, {"ss", bad}, {"el", 9}})));
        EXPECT_EQ(User().Gold, 5);
        EXPECT_EQ(User().Elixir, 0);
    }
    // A list key needs a list and an object key an object, null being neither.
    Add<BossBattleData>();
    // The boss record added above gives dbids a place to go. Both currencies are reset each time,
    // so that no round passes on the values of the one before.
    for (const char* key : {"dts", "rtmails", "pss", "dbids", "arlv", "arsp"}) {
        User().Gold = 0;
        User().Elixir = 0;
        EXPECT_ANY_THROW(User().ApplyData(Value::Object({{"gold", 5}, {key, Value()}, {"el", 9}}))) << key;
        EXPECT_EQ(User().Gold, 5) << key;
        EXPECT_EQ(User().Elixir, 0) << key;
    }
}

TEST_F(ProfileTest, StaminaRefillsFromTheServerClock) {
    // Four minutes bring one stamina on top of the 10 sent, but not two. The 416 minutes left are
    // 420 counted from stuat less the 4 already gone, so time spent counts towards the refill.
    User().ApplyData(Value::Object({{"st", 10}, {"stuat", Now - 4 * Minute}}));
    EXPECT_TRUE(User().IsEnoughEnergy(11));
    EXPECT_FALSE(User().IsEnoughEnergy(12));
    EXPECT_EQ(User().GetRemainTime(), 416 * Minute);
}

TEST_F(ProfileTest, OnlyBossPoolsKeepTheirCountdownWhenFull) {
    // Both pools get the same countdown, so the difference below comes from the two Calc methods:
    // one keeps its two hours, the other is cleared to 0.
    User().MaxStaminaDoubleBossTick = User().MaxStaminaInfiniteTick = Now + 2 * Hour;
    User().CalcDoubleBossStamina();
    User().CalcInfiniteStamina();
    EXPECT_EQ(User().GetRemainDoubleBossRefillTime(), 2 * Hour);
    EXPECT_EQ(User().MaxStaminaInfiniteTick, 0);
}

TEST_F(ProfileTest, TheFreeReviveWaitsForItsBoxAndForKoreanMidnight) {
    User().AdViewAt = Now - 3 * Hour;
    EXPECT_FALSE(User().IsEnoughAdEnergy(1));
    // Three hours have passed and one is left, so the box takes four. With true the method returns
    // a wait, with false an instant.
    EXPECT_EQ(User().NextAdEnergyEnableTime(1, true), Hour);

    User().AdViewAt = Now - 9 * Hour;
    EXPECT_TRUE(User().IsEnoughAdEnergy(1));
    // Nine hours would be time for two refills, but the box holds one.
    EXPECT_EQ(User().AdViewBoxStamina, 1);

    User().AdViewCount = 3;
    EXPECT_FALSE(User().IsEnoughAdEnergy(1));
    // Three views use up the day, so the next waits for midnight in Korea, three hours after
    // 21:00, however full the box is.
    EXPECT_EQ(User().NextAdEnergyEnableTime(1, false), Now + 3 * Hour);
}

TEST_F(ProfileTest, SeenMenusSurviveALoginButNotADamagedFile) {
    User().SetMenuNotification(MenuNotificationType::PET);
    // With the memory cleared, the mark can only come back from the file.
    User().LocalUserData = {};
    User().InitTempData();
    EXPECT_TRUE(User().CheckMenuNotification(MenuNotificationType::PET));

    // The mark is still in memory here. Loading a damaged file drops it instead of keeping the old
    // state.
    DamageFile(JUser::GetMenuNotificationSaveFilePath());
    User().InitTempData();
    EXPECT_FALSE(User().CheckMenuNotification(MenuNotificationType::PET));
}

TEST_F(ProfileTest, OffersOnlySubSkillsThatCanGainALevel) {
    UseSmallTables();
    JSkillData& skills = *JSkillData::Instance;
    skills.ApplyData(R"({"7601": 1206, "7701": 6, "7702": 1, "rfc": 31})"_json);
    EXPECT_EQ(skills.RemainFreeInitCount, -1);
    EXPECT_EQ(skills.GetLevelupSpecialPrice("7601"), 216'000);
    EXPECT_EQ(skills.GetLevelupPrice(), 21'000);
    EXPECT_EQ(skills.GetTotalLevelupCount(true), 6);

    EXPECT_FALSE(skills.HasSkillToLevelup());
    // At level 1 only 7702 is left: 7701, sent as 6, has no level to gain, 7703 stacks, and 7704
    // and 7705 open at level 5.
    User().Level = 1;
    EXPECT_EQ(skills.GetLevelupSid(), Ids{"7702"});

    User().Level = 5;
    skills.Levels.clear();
    // Four skills qualify now, 7701, 7702, 7704 and 7705, and the offer holds three. Only their
    // number and that they differ is checked, not which ones they are.
    const Ids offer = skills.GetLevelupSid();
    EXPECT_EQ(offer.size(), 3u);
    EXPECT_EQ(std::set(offer.begin(), offer.end()).size(), 3u);
}

// Whether a sub skill can still grow drops only the skills that stack in a run; the offer also leaves out those of any
// other stacking kind, so a table of such skills has growth to tell of but nothing to offer.
TEST_F(ProfileTest, TheGrowthTestAndTheOfferReadTheStackingKindApart) {
    // The rows differ only in overlapable: both tests leave out 1, only the offer leaves out 2,
    // and -1 passes both.
    SetTable("skill", R"(sid,type,open_lv,overlapable,max_level
7701,sub,1,1,7
7702,sub,1,2,7
7703,sub,1,-1,7)");
    JSkillData& skills = *JSkillData::Instance;
    User().Level = 1;
    struct Case {
        const char* Levels;
        bool CanGrow;
        Ids Offer;
    };
    // At first 7702 and 7703 can grow but only 7703 is offered. With 7703 full, 7702 still counts
    // as growth though nothing is on offer. With both full nothing is left, as 7701 does not
    // count.
    for (const Case& each : {Case{R"({})", true, {"7703"}}, Case{R"({"7703": 6})", true, {}},
                             Case{R"({"7702": 6, "7703": 6})", false, {}}}) {
        skills.Levels.clear();
        skills.ApplyData(Value::Parse(each.Levels));
        EXPECT_EQ(skills.HasSkillToLevelup(), each.CanGrow) << each.Levels;
        EXPECT_EQ(skills.GetLevelupSid(), each.Offer) << each.Levels;
    }
}

TEST_F(ProfileTest, TriggerMailIsJudgedByInstantsWhateverTheTimeZone) {
    User().CreatedAt = Now;
    User().ReadTriggerMails = {"seen"};
    JMailData& mailbox = *JMailData::Instance;
    const auto mail = [](const char* key, int64_t createdAt, int onlySecondStore = 0) {
        return Value::Object({{"key", key}, {"cat", createdAt}, {"only_onestore", onlySecondStore}});
    };
    // Of the four mails only "after" stays: one is older than the account, one has no key and one
    // is meant for another store. It is not new either, since its key is among those already read.
    for (int offset : {-5, 9}) {
        JServerTime::Instance->GmtOffset = offset;
        mailbox.Mails.clear();
        mailbox.ApplyData(Value::Object({{"before", mail("a", Now - Minute)},
                                         {"after", mail("seen", Now + Minute)},
                                         {"keyless", mail("", Now)},
                                         {"elsewhere", mail("b", Now, 1)}}),
                          true);
        ASSERT_EQ(mailbox.Mails.size(), 1u);
        // The stored time is shifted by the server's offset. At -5 the shifted time lies before
        // the account's creation, so the mail would be lost if the shifted time were compared.
        EXPECT_EQ(mailbox.Get("after")->created_at.UnixMs(), Now + Minute + offset * Hour);
        EXPECT_FALSE(mailbox.HasNewMail());
    }
}

TEST_F(ProfileTest, MailTextsAndRewards) {
    JMailData& mailbox = *JMailData::Instance;
    // The text of "broken" has a placeholder without a value and a stray brace, and is shown
    // unchanged.
    mailbox.ApplyData(R"({"broken": {"cont_en": "Pick {1} :-}", "eselect": 5, "cat": 1},
        "ticket": {"cont_ko": "Pick {0}", "cont_en_s": "Pick {0}", "eselect": 5, "cat": 3},
        "wings": {"cont_en": "{0} Wings and a ticket", "eselect": 5, "cat": 3},
        "bundle": {"cont_ko": "전설 선택 꾸러미", "cont_en": "전설 선택 꾸러미", "eselect": 5, "cat": 0},
        "daily": {"is_sub": 1, "subv": 3, "cash": 0, "cat": 2}})"_json);
    // A ticket's text that the game knows, as a bundle's name, is translated; one that the language does not know
    // has the grade's name filled in behind the mark of a missing translation, and a text under its "_s" key is
    // shown as it stands.
    const std::pair<std::string, std::string> texts[] = {
        {mailbox.Get("broken")->contents_en, "Pick {1} :-}"},
        {mailbox.Get("ticket")->contents_ko, "?Pick " + OrvikTrans::Str("전설")},
        {mailbox.Get("ticket")->contents_en, "Pick {0}"},
        {mailbox.Get("wings")->contents_en, "?" + OrvikTrans::Str("전설") + " Wings and a ticket"},
        {mailbox.Get("bundle")->contents_en, "Pick of the Legends"},
    };
    for (const auto& [shown, expected] : texts)
        EXPECT_EQ(shown, expected);
    EXPECT_EQ(mailbox.Get("ticket")->has_reward, 0);
    // A subv of 3 shows as day 27; the two add up to 30.
    EXPECT_TRUE(mailbox.Get("daily")->contents_en.ends_with("(Day 27)"));
    // The daily mail counts as having a reward even though its cash is 0.
    EXPECT_EQ(mailbox.Get("daily")->has_reward, 1);

    // A reply with a known id updates that mail and keeps the rest of it, so there are still five.
    // After sorting, the one just read stands first.
    mailbox.ApplyData(R"({"ticket": {"read": 1}})"_json);
    mailbox.SortMails();
    ASSERT_EQ(mailbox.Mails.size(), 5u);
    EXPECT_EQ(mailbox.Mails.front()->read, 1);
}

TEST_F(ProfileTest, OptionsSurviveARestartButNotADamagedFile) {
    JOption& options = *JOption::Instance;
    RunFrames();
    EXPECT_EQ(options.Option.skillPositionList[0], JOption::DefaultSkillPos_1);
    // 0.25 has an exact binary form, so it can be compared for equality after the trip through the
    // file.
    options.Option.bgm = 0.25f;
    options.Option.PresetName[4] = "보스";
    options.Option.AutoUpgradeCostumeMaterial = {false, true};
    options.Option.skillPositionList = {{0, 0}, {-20, 30}};
    options.Save();

    options.Option = {};
    options.Load();
    EXPECT_EQ(options.Option.bgm, 0.25f);
    EXPECT_EQ(options.Option.PresetName[4], "보스");
    EXPECT_EQ(options.Option.AutoUpgradeCostumeMaterial, (std::vector{false, true}));
    EXPECT_EQ(options.Option.skillPositionList, (std::vector<Vec2>{{0, 0}, {-20, 30}}));

    // The changed options are still in memory, so the defaults expected below show that a failed
    // load resets them.
    DamageFile(JOption::GetSaveFilePath());
    options.Load();
    EXPECT_EQ(options.Option.bgm, 1);
    EXPECT_EQ(options.Option.skillPositionList[1], JOption::DefaultSkillPos_2);
}
