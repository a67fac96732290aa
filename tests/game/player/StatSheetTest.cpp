/*
 * Checks the sums behind a hero's stats, from gear, set options, pets, costumes, potential skills
 * and world boss bonuses. Tests put items and records into the singletons and then call Rebuild,
 * which fills the static sheet in JStat; after a change they rebuild before reading again. Some
 * tests call JOption::Apply alone on fresh layers, to show where each kind of option lands. The
 * last ones run over the shipped tables, so the fixture leaves the swap to the small ones to the
 * tests that need it.
 */
#include "game/player/PlayerTest.h"

#include "base/text/Format.h"
#include "game/framework/data/Tables.h"
#include "game/player/equipment/EquipmentInfo.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/stats/AddStatsStr.h"
#include "game/player/stats/JOption.h"
#include "game/player/stats/JStat.h"

using Common::JStat;
using Common::SpecialStat;
using Common::StatLayer;
using enum Common::StatType;

class StatSheetTest : public PlayerTest {
protected:
    // SetHero lays down the hero's own values and EquipAll adds to them, so the order matters.
    // With forcedLevel0 the gear counts as if it were at level 0.
    static void Rebuild(bool forcedLevel0 = false) {
        JStat::SetHero(Hero);
        JStat::EquipAll(Items().FindEquippedIdAll(Hero), forcedLevel0);
    }

    // The three items share set 1, so the options for two and for three pieces both apply. The
    // sword's roll of 120 turns the 50 of grade 3 into 60. Option 3 at a roll of 80 gives 8% of
    // its 10%, while option 5 has a fixed value and stays at 25% whatever its 70 says.
    void WearFullSet() {
        UseSmallTables();
        Own("helmet", Helmet, 1, 0, Hero);
        Own("armor", Armor, 2, 0, Hero);
        const Shared<EquipData> sword = Own("sword", Sword, 3, 10, Hero);
        sword->mv = 120;
        sword->ops = {{3, 80}, {5, 70}};
    }
};

TEST_F(StatSheetTest, AddsUpEverySource) {
    WearFullSet();
    Pets().ApplyData(R"({"5": {"puid": 5, "grade": 1, "lv": 5}, "6": {"puid": 6, "grade": 1, "lv": 3},
                         "equipped": [5]})"_json);
    Costumes().ApplyData(R"({"80101": {"cid": 80101, "lv": 3}})"_json, false);
    User().PotentialSkills = {"10001"};
    Rebuild();

    // (hero 100 + sword 60 x 1.676 + pet 20) x (sub option 8% + potential 10%)
    EXPECT_FLOAT_EQ(JStat::GetAsFloat(power), 260.2608f);
    // (hero 1000 + helmet 100 + armour 200 + the resting pet 100) x set of three 50%
    EXPECT_EQ(JStat::GetAsInt(hp), 2100);
    // hero 5 + pet 2 + costume 3
    EXPECT_EQ(JStat::GetAsInt(cri), 10);
    // This is option 90102, which the set gives for two pieces.
    EXPECT_EQ(JStat::GetAsInt(def), 7);
    // 120 shots a minute x 25%
    EXPECT_FLOAT_EQ(JStat::GetAsFloatForAtkSpeed(), 150);
    EXPECT_EQ(JStat::AppliedSetOptions, (Numbers{90102, 90103}));
    // The equipped pet's flame can be found by its static value, the skill id 7601, or by its
    // stat.
    ASSERT_EQ(JStat::GetSpecialStats(7601.f).size(), 1u);
    EXPECT_EQ(JStat::GetSpecialStats(flame).at(0).Value, 2);

    Rebuild(true);
    // Only the sword's growth by level drops out: (100 + 60 + 20) x 1.18 = 212.4.
    EXPECT_FLOAT_EQ(JStat::GetAsFloat(power), 212.4f);
}

// A hero set with a clean sheet loses its gear's layers and gets the default weapon's rate back, while the list of the
// set options last applied stays until the next build.
TEST_F(StatSheetTest, ANewHeroOnACleanSheetKeepsTheAppliedSetList) {
    WearFullSet();
    Rebuild();
    JStat::SetHero(Hero, true);
    EXPECT_TRUE(JStat::EquippedEid.empty());
    EXPECT_TRUE(JStat::SpecialStats.empty());
    // This is the hero's own health, with neither the gear's 300 nor the set's 50%.
    EXPECT_EQ(JStat::GetAsInt(hp), 1000);
    EXPECT_FLOAT_EQ(JStat::GetAsFloatForAtkSpeed(), 60);
    EXPECT_EQ(JStat::AppliedSetOptions, (Numbers{90102, 90103}));
}

TEST_F(StatSheetTest, ThePreviewSwapsOneItemAndLeavesTheSheetAlone) {
    WearFullSet();
    Own("bow", Bow, 5);
    Rebuild();
    JStat::EquipTemp("bow");
    // The bow takes the sword's place: the hero's 100 and the bow's 100 at grade 5 make 200, and
    // the sword's 8% goes with it.
    EXPECT_EQ(JStat::GetTempAsInt(power), 200);
    // The bow is of set 2, so set 1 is down to two pieces and loses its 50%: 1000 + 100 + 200 =
    // 1300.
    EXPECT_EQ(JStat::GetTempAsInt(hp), 1300);
    EXPECT_FLOAT_EQ(JStat::GetTempAsFloatForAtkSpeed(), 60);
    EXPECT_EQ(JStat::GetEquipTempIds(), (Ids{"helmet", "armor", "bow"}));
    EXPECT_EQ(JStat::AppliedTempSetOptions, Numbers{90102});
    // The real sheet still has all three pieces: 1300 x 1.5 = 1950.
    EXPECT_EQ(JStat::GetAsInt(hp), 1950);
    EXPECT_EQ(JStat::AppliedSetOptions.size(), 2u);
}

TEST_F(StatSheetTest, WorldBossBonusesCountOnlyAgainstTheWorldBoss) {
    UseSmallTables();
    Add<BattleDataMgr>();
    Add<BossBattleData>()->CurBossMode = BossMode::world;
    // Ids and values are paired by position: option 3 adds 40% power and option 4 adds 1.5
    // critical.
    BossBattleData::Instance->CurWorldBossBonusOptions = {{"3", "4"}, {40, 1.5f}};
    Rebuild();
    EXPECT_EQ(JStat::GetAsInt(power), 100);

    // The world mode alone gave no bonus above; the battle must be a boss battle too.
    BattleDataMgr::Instance->CurBattleType = BattleType::boss;
    Rebuild();
    EXPECT_EQ(JStat::GetAsInt(power), 140);
    EXPECT_EQ(JStat::GetAsInt(cri), 6); // 6.5 rounds to even
}

TEST_F(StatSheetTest, EachKindOfOptionReachesItsLayer) {
    // IsPercent picks the layer for add_pow, but add_dmg_pet goes to Multi without it and add_gold
    // to Added with it. The last two rows show that type names are matched by exact case and that
    // a stat's own name is no type: both leave the layers empty.
    const struct {
        const char* Type;
        bool IsPercent;
        StatLayer Multi, Added;
    } cases[] = {
        {"add_pow", true, {{power, 10}}, {}},
        {"add_pow", false, {}, {{power, 10}}},
        {"add_dmg_pet", false, {{add_dmg_pet, 10}}, {}},
        {"add_gold", true, {}, {{add_gold, 10}}},
        {"sub_damage_from_boss", true, {}, {{damage_from_boss, 10}}},
        {"covid", false, {}, {{covid, 7}}},
        {"add_pow_hp", true, {{power, 10}, {hp, 10}}, {}},
        {"add_spd_cri_dmg", true, {}, {{speed, 10}, {cri_damage, 30}}},
        {"sub_spd_add_hp", false, {{hp, 10}}, {{speed, -20}}},
        {"sub_dash_add_eva", false, {}, {{add_dash, -2}, {sub_dash_add_eva, 10}}},
        {"Add_pow", false, {}, {}},
        {"power", false, {}, {}},
    };
    for (const auto& expected : cases) {
        StatLayer multi, added;
        std::vector<SpecialStat> special;
        // Both values go into the same layers, so an option that adds up shows 10, while the
        // plague shows 7, the stronger of the two.
        for (float value : {7.f, 3.f})
            Common::JOption::Apply(expected.Type, value, expected.IsPercent, multi, added, special, 1.5f);
        EXPECT_TRUE(multi == expected.Multi && added == expected.Added && special.empty()) << expected.Type;
    }
}

// Options that act by themselves are listed once for each time they are applied, in that order; the plague keeps its
// strongest value whichever comes first.
TEST_F(StatSheetTest, SpecialOptionsAreListedAndThePlagueKeepsItsStrongest) {
    const auto apply = [](const char* type, std::initializer_list<float> values, float planB) {
        StatLayer multi, added;
        std::vector<SpecialStat> special;
        for (float value : values)
            Common::JOption::Apply(type, value, false, multi, added, special, planB);
        return std::tuple{multi, added, special};
    };
    const auto [flameMulti, flameAdded, flames] = apply("flame", {2, 3}, 7601);
    ASSERT_EQ(flames.size(), 2u);
    EXPECT_EQ(std::pair(flames[0].Stat, flames[0].Value), std::pair(flame, 2.f));
    EXPECT_EQ(std::pair(flames[1].Value, flames[1].Static_Value), std::pair(3.f, 7601.f));
    EXPECT_TRUE(flameMulti.empty() && flameAdded.empty());

    const auto [startMulti, startAdded, start] = apply("damage_with_start", {4}, 9);
    ASSERT_EQ(start.size(), 1u);
    // Unlike the flame, this option does not carry the extra argument: 9 is passed and 0 is kept.
    EXPECT_EQ(start[0].Static_Value, 0);

    const auto [subMulti, subAdded, bundle] = apply("add_sub_skill", {7501}, 0);
    ASSERT_EQ(bundle.size(), 1u);
    EXPECT_EQ(std::pair(bundle[0].Stat, bundle[0].Value), std::pair(bundle_sub_skill, 7501.f));

    // The pair of equal values shows that a tie does not add up to 10 either.
    for (const auto& order : {std::initializer_list<float>{5, 3}, {3, 5}, {5, 5}}) {
        const auto [multi, added, special] = apply("covid", order, 0);
        EXPECT_EQ(added, (StatLayer{{covid, 5}}));
    }
}

// The sums read as plain integers, without thousands separators.
TEST_F(StatSheetTest, SummaryLinesSumByStat) {
    UseSmallTables();
    // Options 3 and 52051 are both power in percent, 10 and 4, and share a line of 14. Option 2
    // gives 100 health, but its line takes the text of 52061, a later row of the same kind. The
    // flame gets no line.
    const std::pair<std::vector<Common::AddedStat>, const char*> cases[] = {
        {{{2, 1}, {3, 1}, {6, 1}, {52051, 2}}, "Power +14%\nOther +100\n"},
        {{{2, 7}, {2, 7}}, "Other +1400\n"},
        {{}, ""},
    };
    for (const auto& [stats, lines] : cases)
        EXPECT_EQ(Common::AddStatsStr::GetOptionsString(stats), lines);
}

TEST_F(StatSheetTest, EveryShippedOptionDoesSomething) {
    for (const TableRow& option : Tables::Get("option")) {
        StatLayer layer;
        std::vector<SpecialStat> special;
        // One layer serves as both, since it only matters that the option leaves a trace
        // somewhere.
        Common::JOption::Apply(option["type"], 1, false, layer, layer, special);
        EXPECT_FALSE(layer.empty() && special.empty()) << option.Key();
    }
}

TEST_F(StatSheetTest, EveryShippedItemCanBeRolledDescribedAndWorn) {
    using namespace Common::EquipmentInfo;
    for (const TableRow& kind : Tables::Get("equipment")) {
        for (int grade = 1; grade <= MaxGrade; ++grade) {
            SCOPED_TRACE(Format("{0} at grade {1}", kind.Key(), grade));
            const Shared<EquipData> item = EquipData::Create(kind.Id(), grade)->ChangeOption();
            std::string text = GetAdderMainOptionDesc(*item);
            for (int oid : JEquipmentData::GetOptionIDByOpsOrder(*item))
                text += GetSubOptionDesc(*item, oid);
            for (int oid : item->ops_m.Keys())
                text += GetMythicOptionDesc(*item, oid);
            // A missing translation leaves a question mark in the text, so one search covers all
            // the descriptions joined above.
            EXPECT_EQ(text.find('?'), std::string::npos) << "untranslated: " << text;
            EXPECT_TRUE(Tables::Get("parts", EidToPartsId(kind.Id(), grade)));

            item->owner = Hero;
            // The whole inventory is replaced, so the item is worn alone. For anything but a
            // weapon, the check below therefore also needs the default weapon's rate.
            Items().Equipments = {item};
            Rebuild();
            EXPECT_GT(JStat::GetAsFloatForAtkSpeed(), 0);
        }
    }
}

TEST_F(StatSheetTest, EveryShippedPetCostumeAndPotentialSkillCanBeApplied) {
    // The bare hero's power is taken first, as the measure for the build at the end.
    Rebuild();
    const int barePower = JStat::GetAsInt(power);
    for (const TableRow& pet : Tables::Get("pet")) {
        // Pets go straight into the record and the worn list, past the two places that a reply can
        // fill, so that a single build goes through every row.
        Pets().Pets.Add(pet.Id(), MakeShared<Pet>(Pet{pet.Id(), 1, PetData::MAX_PET_LEVEL}));
        Pets().Equipped.push_back(pet.Id());
    }
    for (const TableRow& costume : Tables::Get("costume")) {
        Costumes().CostumesList.push_back(CostumeEquipData::Create(costume.Id(), CostumeData::MAX_LEVEL));
        for (int lv = 1; lv <= CostumeData::MAX_LEVEL; ++lv)
            EXPECT_TRUE(Tables::Get("parts", CostumeData::EidToPartsId(costume.Id(), lv))) << costume.Key();
    }
    for (const TableRow& skill : Tables::Get("skill_passive"))
        User().PotentialSkills.push_back(skill.Key());
    Rebuild();
    // The exact sum depends on the shipped numbers, so only a rise is asked for.
    EXPECT_GT(JStat::GetAsInt(power), barePower);
}
