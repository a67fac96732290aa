/*
 * Teaches the hero skills by id and checks what the skill book makes of them: levels, multipliers,
 * shots, cool times and the cards it offers next. Learn adds picks to those already held, so the
 * order of calls within a test matters. Expected values are mostly read from the shipped tables,
 * and a test that needs fixed numbers replaces a table first. The last tests cover the damage
 * meter and its window.
 */
#include "game/battle/SkillsFixture.h"

#include "base/data/Lists.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/skills/DpsData.h"
#include "game/battle/skills/DpsViewer.h"
#include "game/battle/skills/Skill.h"
#include "game/battle/skills/Skill_Extra.h"
#include "game/battle/skills/SpecialSkillTraits.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace {

constexpr const char *PowerUp = "7701", *HpUp = "7705", *Angry = "7710", *DoubleShot = "7715", *Storm = "7802";
constexpr const char *FireBreath = "7101", *MagmaRush = "7102", *Blizzard = "7104", *FireMagician = "7812";

class SkillBookTest : public SkillsFixture {
protected:
    static bool IsOffered(const std::string& sid) {
        return Contains(Book().GetGachaCandidates(false, true, true, true), sid);
    }
    static float Value1(const char* sid, int level) { return Tables::GetAsFloatSkill(sid, "value_1", level); }
    // The account counts levels from 0 and the tables from 1, so an account level of 2 gives the
    // values of level 3.
    static void SetAccountLevel(const char* sid, int level) { JSkillData::Instance->Levels[sid] = level; }
};

TEST_F(SkillBookTest, PicksRaiseAnOverlapableSkillUpToItsTop) {
    Learn({HpUp, HpUp, HpUp});
    EXPECT_EQ(Book().skills, Ids(3, HpUp));
    // The value of level 3 replaces those of the levels below it; they are not summed.
    EXPECT_EQ(Book().HpMulti, 100 + Value1(HpUp, 3));

    // Far more picks than there are levels: the surplus has no effect on the level.
    Learn(Ids(20, HpUp));
    EXPECT_EQ(Book().GetHasSkillLevel(HpUp), Skills::GetMaxLevel(HpUp));
    EXPECT_FALSE(IsOffered(HpUp));
}

TEST_F(SkillBookTest, OtherSkillsTakeTheirLevelFromTheAccountAndAreOfferedOnce) {
    SetAccountLevel(Angry, 2);
    ASSERT_TRUE(IsOffered(Angry));
    // The second pick changes nothing: the level stays at the account's 2 plus one.
    Learn({Angry, Angry});
    EXPECT_EQ(Book().GetHasSkillLevel(Angry), 3);
    EXPECT_EQ(Book().AngryMulti, Value1(Angry, 3));
    EXPECT_FALSE(IsOffered(Angry));
}

TEST_F(SkillBookTest, EverySkillCanBeLearntAtItsTopAndASavedRunAgreesWithTheBook) {
    Ids picks;
    for (const TableRow& row : Tables::Get("skill")) {
        if (row["type"] == "main" || row["type"] == "extra") continue;
        // Each skill gets both ways to its top, the account's level and as many picks as it has
        // levels, so the loop need not ask which of the two it follows.
        JSkillData::Instance->Levels[row.Key()] = row.Int("max_level") - 1;
        Append(picks, Ids(row.Int("max_level"), row.Key()));
    }
    Learn({Skills::DefaultMainSkillId});
    Learn(picks);

    // The static functions work from a plain list of picks, as a saved run keeps it, and must
    // agree with what the book gathered while learning.
    EXPECT_EQ(Skills::ConvertSkillsDic(picks), Book().skillDic);
    EXPECT_EQ(Skills::GetSkillValueByAction(picks, "hp_up"), Book().HpMulti);
    EXPECT_EQ(Skills::GetSkillValueByAction(picks, "attack_speed_up"), Book().PeriodMulti);
    EXPECT_EQ(Skills::GetSkillValueByAction(picks, "strike"), 0);
    // With nothing left to learn, no bonus is offered.
    EXPECT_EQ(Book().GetRandomSkill(true, true, false, false), Ids());
    EXPECT_EQ(Book().GetRandomSkill(false, false, true, false), Ids());
}

TEST_F(SkillBookTest, ShotSkillsShapeTheMainShot) {
    SetTable("skill_action", R"(action,value_1_l1,value_1_l2,value_2_l1,value_2_l2,value_3_l1,value_3_l2
double_shot,1,2,0,0,80,90
diagonal_shot,2,4,30,45,0,0)");
    Learn({Skills::DefaultMainSkillId, Storm});
    // Storm adds no shots of its own until a double shot is held.
    EXPECT_EQ(Book().MainSkillDoubleShotCount, 1);

    Learn({DoubleShot, DoubleShot, "7716", "7716"});
    // One shot, two more at level 2 of the double shot, and now also Storm's.
    EXPECT_EQ(Book().MainSkillDoubleShotCount, 3 + Book().Storm);
    // The powers of both levels multiply: 80% of 90% is 72%. The angles below gather in the same
    // way, with each level adding its pair.
    EXPECT_EQ(Book().MainSkillDoubleShotPower, 72);
    EXPECT_EQ(Book().MainSkillDiagonalShotCount(), 4);
    EXPECT_EQ(Book().MainSkillDiagonalShotDegree, (std::vector<float>{30, -30, 45, -45}));
}

TEST_F(SkillBookTest, PowerFormulas) {
    Book().AddedBuffsPower = 0.75f;
    // A buff factor below 1 takes power away: 1000 * (0.75 - 1) is -250. The three parts add up to
    // 50.
    EXPECT_EQ(Skills::GetAddedPower(1000, 50, 100, 10, 40), -250 + 100 + 200);

    Book().MainSkillPower = 100;
    Book().PotionReinforce = 10;
    Book().PotionReinforceMax = 25;
    Game().Potionreinforce = 3;
    // Three potions at 10% each would give 30%, but the maximum holds it at 25%.
    EXPECT_EQ(Book().MainSkillDamage(), 125);
}

TEST_F(SkillBookTest, SomeOffersAreUnlockedByWhatIsHeld) {
    // The order of the rows matters, because what is learnt stays held: the fourth row learns the
    // 7733 that the first unlocked, and the fifth the 7738 of the second. Checking that the offer
    // is missing before each Learn shows that this row's skills unlock it.
    const std::pair<Ids, const char*> unlocks[] = {{{FireBreath, MagmaRush}, "7733"},
                                                   {{Blizzard}, "7738"},
                                                   {{DoubleShot, "7722"}, Storm},
                                                   {{"7733", "7728"}, FireMagician},
                                                   {{"7738"}, "7817"}};
    for (const auto& [held, offer] : unlocks) {
        EXPECT_FALSE(IsOffered(offer)) << offer;
        Learn(held);
        EXPECT_TRUE(IsOffered(offer)) << offer;
    }
    Learn({FireMagician});
    EXPECT_FALSE(IsOffered("7817")) << "a hero becomes only one magician";
}

TEST_F(SkillBookTest, TheModeAndTheAccountLevelWithholdOffers) {
    ASSERT_TRUE(IsOffered("7708") && IsOffered("7713") && IsOffered("7714"));
    Play(BattleType::dodge);
    EXPECT_FALSE(IsOffered("7714"));
    Play(BattleType::boss);
    EXPECT_FALSE(IsOffered("7708"));
    EXPECT_TRUE(IsOffered("7713"));
    BossBattleData::Instance->CurBossMode = BossMode::world;
    EXPECT_FALSE(IsOffered("7713"));

    // One level short of the level that opens the skill.
    User().Level = Tables::GetAsInt("skill", Angry, "open_lv") - 1;
    EXPECT_FALSE(IsOffered(Angry));
}

TEST_F(SkillBookTest, WeightsAreSquaredEarlyOnAndEachReRollShowsNewCards) {
    Book().RunSkillSelectPopup(true, 1);
    // A copy, because the next popup overwrites the book's own.
    const ResetSelectInfo early = Book().ResetSelectInfo;
    const int rate = Skills::GetSkillRate(early.candidates.front());
    // Rates stand in the order of the candidates. Squaring widens the gaps between them: 10
    // against 5 is two to one, but 100 against 25 is four to one.
    EXPECT_EQ(early.rates.front(), rate * rate);

    TheHero().Level = 6;
    Book().RunSkillSelectPopup(true, 6);
    EXPECT_EQ(Book().ResetSelectInfo.rates.front(), rate);
    Book().ResetSkillSelect();
    // Nothing was learnt in between, so both popups start from equally many candidates; the
    // re-roll leaves out the three cards just shown.
    EXPECT_EQ(Count(Book().ResetSelectInfo.candidates), Count(early.candidates) - 3);
}

TEST_F(SkillBookTest, AChoiceWithoutCardsEndsAsAfterAPick) {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("cards", false, "", false);
    TheHero().Sp = 2;
    JPopupMgr::Instance->IsLevelUp = true;
    JPopupMgr::Instance->FinishSkillSelect(popup, false);
    // The popup takes a moment to close. Its reference then turns false by itself, though nothing
    // assigns to it.
    RunSeconds(0.8f);
    EXPECT_FALSE(popup);
    EXPECT_EQ(TheHero().Sp, 1);
    EXPECT_FALSE(JPopupMgr::Instance->IsLevelUp);
}

TEST_F(SkillBookTest, TheHowlsUsesLastTheRunAndOnlyTheDashOutlastsAWave) {
    Skill_Extra& extra = *Skill_Extra::Instance;
    TheHero().SetHp(1);
    TheHero().ActionStarted = true;
    Common::JStat::AddAddedValue(Common::StatType::add_dash, 1);
    Learn({Skill_Extra::HowlId, Skill_Extra::DashId});
    // The count includes the one dash added above.
    EXPECT_EQ(extra.GetSkillInfo(Skill_Extra::DashId)->StackCount, 3);
    EXPECT_TRUE(extra.EnableToFire(Skill_Extra::HowlId));

    Game().IsClear = true;
    EXPECT_FALSE(extra.EnableToFire(Skill_Extra::HowlId));
    EXPECT_TRUE(extra.EnableToFire(Skill_Extra::DashId));

    // Undone first, so that the refusal below can come only from the spent uses and not from the
    // cleared wave.
    Game().IsClear = false;
    JDungeonData::Instance->UsedExtra = extra.GetSkillInfo(Skill_Extra::HowlId)->EnableCount;
    Book().UpdateSpecialSkillIcon();
    EXPECT_FALSE(extra.EnableToFire(Skill_Extra::HowlId));
}

TEST_F(SkillBookTest, ASpecialBonusOffersTheSkillsOfOneElement) {
    const Ids offer = Book().GetRandomSkill(false, false, true, false);
    // With a single card the comparison below would hold whatever its element.
    ASSERT_GE(Count(offer), 2);
    for (const std::string& sid : offer)
        EXPECT_EQ(Tables::GetAsString("skill", sid, "attr"), Tables::GetAsString("skill", offer[0], "attr"));
}

TEST_F(SkillBookTest, ThePauseListPutsExtraThenSpecialThenHighLevelsFirst) {
    Ids sids;
    Numbers levels;
    Skills::GetSortingSkillListByType({{"7702", 1}, {PowerUp, 1}, {HpUp, 3}, {FireBreath, 1}, {"7605", 1}},
                                      {{"7702", 4}}, sids, levels);
    // 7702 is shown at 5, its own 1 plus the 4 of the second list, yet comes last: sorting looks
    // at the level before the addition. Between equal levels 7701 precedes 7702.
    EXPECT_EQ(sids, (Ids{"7605", FireBreath, HpUp, PowerUp, "7702"}));
    EXPECT_EQ(levels, (Numbers{1, 1, 3, 1, 5}));
}

TEST_F(SkillBookTest, ACoolTimeIsNeverCutBelowHalfAndIsKeptBetweenWaves) {
    const float base = Tables::GetAsFloatSkill(FireBreath, "value_2", 1);
    // A reference to the live map, so the checks below see what each Learn and update changes.
    const auto& skills = Book().SpecialSkill->MySkills;
    Common::JStat::AddAddedValue(Common::StatType::skill_cooldown, 20);
    Learn({FireBreath});
    EXPECT_FLOAT_EQ(skills.at(FireBreath).cooltime, base * 0.8f);
    EXPECT_EQ(skills.at(FireBreath).timer, 0);

    Learn({FireMagician});
    // The remaining time is put into the run's record, as an earlier wave would leave it, and the
    // update carries it over into the skill.
    JDungeonData::Instance->SetSpecialSkillRemainTimes(FireBreath, 1.5f, 0);
    Book().UpdateSpecialSkillIcon();
    // The magician shortens the time further, on top of the 20% above, and the cut stops at half.
    EXPECT_FLOAT_EQ(skills.at(FireBreath).cooltime, base * 0.5f);
    EXPECT_EQ(skills.at(FireBreath).power, RoundToInt(Value1(FireBreath, 1) * (1 + Value1(FireMagician, 1) / 100)));
    EXPECT_EQ(Book().GetSpecialSkillRemainCooltime(FireBreath), 1.5f);
}

TEST_F(SkillBookTest, TraitsPickTheLauncherAndMultiplyThePower) {
    const TableRow traits = Tables::Get("skill_special", FireBreath);
    EXPECT_EQ(SpecialSkillTraits::GetResPath(FireBreath), Tables::GetAsString("skill", FireBreath, "res"));
    // This level brings traits a and d into force, the letters of slots 1 and 4. Together they
    // name the column of the launcher, and their factors multiply each other.
    SetAccountLevel(FireBreath, 1406);
    EXPECT_EQ(SpecialSkillTraits::GetResPath(FireBreath), traits["res_ad"]);
    EXPECT_FLOAT_EQ(SpecialSkillTraits::GetMultiPowerByCustom(FireBreath),
                    traits.Float("value_d") * traits.Float("value_a"));
    EXPECT_EQ(SpecialSkillTraits::GetAppneded(FireBreath, true), "d");
    EXPECT_EQ(SpecialSkillTraits::GetAppneded(FireBreath), "ad"); // sorted, whichever was chosen first
    EXPECT_FLOAT_EQ(SpecialSkillTraits::GetAddedCooltime(FireBreath, 7.5f), 7.5f);

    // Slots are counted from 1; any number outside them reads as the first.
    const std::pair<std::string, const char*> letters[] = {
        {SpecialSkillTraits::IdxToAlphabet(1), "a"},      {SpecialSkillTraits::IdxToAlphabet(4), "d"},
        {SpecialSkillTraits::IdxToAlphabet(0), "a"},      {SpecialSkillTraits::IdxToAlphabet(5), "a"},
        {SpecialSkillTraits::IdxToAlphabet(1, true), ""}, {SpecialSkillTraits::IdxToAlphabet(2, true), "b"},
    };
    for (const auto& [letter, expected] : letters)
        EXPECT_EQ(letter, expected);
}

TEST_F(SkillBookTest, TheMeterSortsItsSourcesAndItsWindowFollows) {
    DpsData::CreateForTest();
    DpsData::Instance->CreateDpsWindow();
    DpsData::AddDamage("bleeding", 1000);
    DpsData::AddDamage("burning", 4000);
    DpsData::AddDamage("curse", 9000);

    const std::vector<Ref<DpsItem>>& rows = DpsViewer::Instance->ListDamageItem;
    // The curse gets no row and does not count towards the whole, so the shares are of 5000 and
    // not of 14000.
    ASSERT_EQ(Count(rows), 2);
    EXPECT_EQ(rows[0]->TextSkillData->GetText(), "4k (80.00%)");
    EXPECT_EQ(rows[1]->TextSkillData->GetText(), "1,000 (20.00%)");
    // The gauge is measured against the top row, 20% over 80%, and not against the whole.
    EXPECT_FLOAT_EQ(rows[1]->Gauge->FillAmount(), 0.25f);

    DpsData::Instance->ClearData(false);
    EXPECT_TRUE(rows.empty());
}

// A row's gauge is its share of the whole over the first row's share, each in percent and single precision: with 4
// and 3 of 7 that is 42.857143 over 57.142860, which fills 0.74999994 and not 3 / 4.
TEST_F(SkillBookTest, AGaugeIsTheRatioOfTwoShares) {
    DpsData::CreateForTest();
    DpsData::Instance->CreateDpsWindow();
    DpsData::AddDamage("burning", 4);
    DpsData::AddDamage("bleeding", 3);

    const std::vector<Ref<DpsItem>>& rows = DpsViewer::Instance->ListDamageItem;
    ASSERT_EQ(Count(rows), 2);
    EXPECT_EQ(rows[0]->Gauge->FillAmount(), 1.f);
    // Compared exactly: this is the float just below 0.75, and EXPECT_FLOAT_EQ, which allows a few
    // steps either way, could not tell them apart.
    EXPECT_EQ(rows[1]->Gauge->FillAmount(), 0.74999994f);
    EXPECT_EQ(rows[1]->TextSkillData->GetText(), "3 (42.86%)");
}

} // namespace
