/*
 * Equipment and pet piece draws are checked in two ways: by repeating a roll and looking at the
 * grades or counts it gives, and by seeding the generator just below and just above an expected
 * chance. The rolls take their mode, bonuses and counters from shared objects, so what a test sets
 * there stays in force for its later rolls.
 */
#include "game/player/PlayerTest.h"

#include "base/math/Numeric.h"
#include "base/math/Random.h"
#include "game/player/equipment/Gacha.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/store/JPurchase.h"

#include <set>

using namespace Common::Gacha;

class GachaTest : public PlayerTest {
protected:
    GachaTest() {
        Add<BattleDataMgr>();
        Add<JDungeonData>();
        Add<InfiniteData>();
    }

    template <class Roll>
    static std::set<int> GradesOf(Roll roll) {
        std::set<int> grades;
        // An exact set needs each of its grades to turn up: one with a chance of 5% is missed in
        // 300 draws about twice in ten million runs.
        for (int i = 0; i < 300; ++i)
            grades.insert(roll()->grade);
        return grades;
    }

    // The first draw of a dropping roll decides, so a seed whose first draw is known shows the chance exactly.
    template <class Roll>
    static void ExpectChance(Roll roll, float chance) {
        for (const float share : {0.99f, 1.01f}) {
            int seed = 0;
            // For a chance of 0.005 this finds a first value near 0.00495, which must drop, and
            // then one near 0.00505, which must not.
            while (Abs(RandomGenerator(seed).Value() / chance - share) > 0.005f)
                ++seed;
            Random::InitState(seed);
            EXPECT_EQ(bool(roll()), share < 1) << "at a chance of " << chance;
        }
    }
};

TEST_F(GachaTest, EachSourceKeepsToItsGrades) {
    EXPECT_EQ(GradesOf(GachaNormal), (std::set{1, 2}));
    EXPECT_EQ(GradesOf(DropPetPieceItemBox), (std::set{1, 2, 3}));
    // The weights are listed by grade from 1 up, so only grades 2 and 5 can come.
    EXPECT_EQ(GradesOf([] { return GachaMerchant({0, 1, 0, 0, 1}); }), (std::set{2, 5}));
    EXPECT_LE(*GradesOf(DropEquipmentBoss).rbegin(), 4);
    EXPECT_EQ(GachaSpecial(false, 4, 5)->PosNum(), 5);
}

TEST_F(GachaTest, EveryTenthSpecialDrawIsBetter) {
    // After 19 draws the next is the twentieth. The rolls do not advance the counter themselves,
    // or grade 3 would turn up among the 300.
    User().SingleSpecialGachaCount = 19;
    EXPECT_EQ(GradesOf([] { return GachaSpecial_Lucky(true); }), (std::set{4, 5}));
    EXPECT_EQ(GradesOf([] { return GachaSpecial(false); }), (std::set{3, 4, 5}));
    User().SingleSpecialGachaCount = 20;
    EXPECT_EQ(GradesOf([] { return GachaSpecial(true); }), (std::set{3, 4, 5}));
}

TEST_F(GachaTest, TheFirstElevenFoldDrawHasALegend) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        Numbers grades;
        for (const Shared<EquipData>& item : GachaSpecial11(false))
            grades.push_back(item->grade);
        EXPECT_EQ(grades, (Numbers{3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 5}));
    }
}

TEST_F(GachaTest, ALuckyKindComesUpMoreOften) {
    UseSmallTables();
    User().LuckyEquipEidList = {"40203"};
    int bows = 0;
    for (int i = 0; i < 2300; ++i)
        bows += GachaSpecial_Lucky(false, 1, {0, 0, 20, 0, 0, 0})->eid == Bow;
    // The standard deviation is about 24 draws, so 75 allows for a little over three of them.
    EXPECT_NEAR(bows, 1300, 75);
}

TEST_F(GachaTest, DropChancesFollowModeBonusAndSubscription) {
    User().MaxStage_Normal = 3;
    ExpectChance(DropEquipmentNormal, 0.005f);
    ExpectChance(DropPetPieceElite, 0.0075f);

    // The bonus is for equipment only: pet pieces are expected at 0.0075 with it.
    JDungeonData::Instance->CurChapterBonusType = EChapterBonusType::equip_drop_percent;
    ExpectChance(DropEquipmentElite, 0.015f);
    ExpectChance(DropPetPieceNormal, 0.0075f);

    BattleDataMgr::Instance->CurBattleType = BattleType::infinite;
    InfiniteData::Instance->IsArcadeMode = true;
    InfiniteData::Instance->InfiniteSkipIndex = 3;
    ExpectChance(DropEquipmentNormal, 0.0085f);
    ExpectChance(DropEquipmentElite, 0.017f);
    InfiniteData::Instance->IsArcadeMode = false;
    ExpectChance(DropPetPieceNormal, 0.0255f);

    BattleDataMgr::Instance->CurBattleType = BattleType::abyss;
    const Ref<JPurchase> purchases = Add<JPurchase>();
    purchases->IsSubscribing = purchases->IsSubscribingPremium = true;
    ExpectChance(DropEquipmentNormal, 0.007f);
}
