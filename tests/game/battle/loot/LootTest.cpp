/*
 * Loot and battle effects are driven here from their creation to their payout. Most tests make
 * pickups through the GameEffect singleton, let game seconds pass, and then compare the totals
 * held by the game with the pickups still on the field. The two are checked apart because an
 * amount can be credited with no pickup shown, or long before its pickup is gone. Waits within one
 * test add up, so changing one RunSeconds shifts every later expectation in that test.
 */
#include "game/battle/SkillsFixture.h"

#include "base/data/Lists.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "game/battle/effects/GameEffect.h"
#include "game/battle/loot/ItemBoxBonusStage.h"
#include "game/battle/loot/ItemEquipment.h"
#include "game/battle/loot/ItemGold.h"
#include "game/battle/loot/ItemIngameBonus.h"
#include "game/battle/loot/ItemSingleGold.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/modes/DropItemData.h"

namespace {

class LootTest : public SkillsFixture {
protected:
    static GameEffect& Effects() { return *GameEffect::Instance; }
    // Counts pickups of every kind in the scene. One that has gone back to its pool no longer
    // counts, which is how the tests tell that a pickup is finished.
    static int OnField() { return Count(Scenes::FindComponents<Pickup>()); }

    // Keeps the order of the pickups, so comparing the result with a list also checks which pickup
    // got the remainder of a split.
    static Numbers Amounts(const GameEffect::Items& items) {
        Numbers amounts;
        for (const Ref<ItemGold>& item : items)
            amounts.push_back(item->Gold);
        return amounts;
    }
};

// With no hop a pickup never comes down or flies off, and with no acceleration it never reaches the hero.
TEST_F(LootTest, EveryPickupHopsAndSpeedsUpTowardsTheHero) {
    int pickups = 0;
    for (const std::string& path : Templates::AllPaths()) {
        for (const Ref<Pickup>& pickup : Templates::Load(path)->FindAllInChildren<Pickup>(Search::All)) {
            ++pickups;
            EXPECT_GT(pickup->JumpSpeed, 0) << path;
            EXPECT_GT(pickup->Accel, 0) << path;
        }
    }
    // Guards the loop itself: if no templates were found, the checks above would pass without
    // having looked at anything.
    EXPECT_GT(pickups, 20);
}

TEST_F(LootTest, AnAmountIsSplitOverItsPickupsAndCreditedWhetherShownOrNot) {
    // 10 over 3 pickups gives 3 each, and the 1 left over goes to the first. Next, 3 over 5 would
    // give less than 1 each, so a single pickup carries it all. With 0 pickups nothing is shown.
    EXPECT_EQ(Amounts(Effects().MakeSkillStone(3, 0, 0, 3, 10, false, false)), (Numbers{4, 3, 3}));
    EXPECT_EQ(Amounts(Effects().MakeSkillStone(3, 0, 0, 5, 3, false, false)), Numbers{3});
    EXPECT_EQ(Amounts(Effects().MakeSkillStone(3, 0, 0, 0, 7, false, false)), Numbers{});
    EXPECT_EQ(Amounts(Effects().MakeStone(3, 0, 0, 2, 5, 2, false, false, 1, 0, 0, 0, false)), Numbers{});
    // 10 + 3 + 7: the 7 counts although it had no pickup.
    EXPECT_EQ(DropItemData::Get().SkillStone, 20);
    EXPECT_EQ(DropItemData::Get().Stone_3, 5);
}

TEST_F(LootTest, AStoneLiesUnderTheHerosFeetUntilItIsPulledAndIsCreditedOnce) {
    const Ref<ItemGold> stone = Effects().MakeStone(0, 0, 0, 1, 5, 0, false, false).front();
    Game().AddDroppedStone(stone);
    RunSeconds(2);
    EXPECT_TRUE(stone->IsGrounded);
    EXPECT_EQ(OnField(), 1);

    Game().DroppedStoneToHero();
    RunSeconds(1);
    EXPECT_EQ(OnField(), 0);
    // Exactly the 5 of the one pickup, so lying at the hero's feet and then being pulled did not
    // add up to two payments.
    EXPECT_EQ(Game().Stone_1, 5);
}

TEST_F(LootTest, APickupFromThePoolRemembersNothingOfItsLastUse) {
    const Ref<ItemGold> first = Effects().MakeElixir(2, 2, 0, 1, 1, true, false);
    RunSeconds(2);
    ASSERT_EQ(OnField(), 0);

    const Ref<ItemGold> second = Effects().MakeElixir(3, -3, 0, 1, 1, false, false);
    // The rest of the test means something only if the pool hands back the same object, hence an
    // assertion that stops here.
    ASSERT_EQ(first, second);
    RunSeconds(2);
    EXPECT_TRUE(second->IsGrounded);
    EXPECT_NEAR(second->Position().Y, -3, 0.31f);
    EXPECT_FALSE(second->Collider->IsEnabled());
    // A freshly loaded template is the yardstick, so a speed altered during the first use has to
    // be restored before the second.
    EXPECT_EQ(second->JumpSpeed, Templates::Load<ItemGold>("Item/elixir")->JumpSpeed);
}

TEST_F(LootTest, AnEnemysGoldCountsAtOnceAndShowsWhenItVanishes) {
    const Ref<ItemSingleGold> coin = Effects().MakeSingleGold(3, 0, 0, 1, 12, true, false);
    const Vec3 placed = coin->Position(), tilt = coin->JumpDir;
    EXPECT_NEAR(tilt.Length(), 1, 1e-5f);
    EXPECT_FALSE(coin->TrasitionToMinus);
    // Past the top its drawn direction is mirrored, though it only ever moves straight up and down.
    RunSeconds(0.5f);
    EXPECT_TRUE(coin->TrasitionToMinus);
    EXPECT_EQ(coin->JumpDir.X, -tilt.X);
    EXPECT_EQ(coin->Position().X, placed.X);
    RunSeconds(0.5f);
    // Gold takes the 12 while the coin is still showing; _gold follows only later, so the two
    // differ for a while and must agree at the end.
    EXPECT_EQ(Game().Gold, 12);
    EXPECT_EQ(Game()._gold, 0);
    RunSeconds(2.5f);
    EXPECT_EQ(Game().Gold, 12);
    EXPECT_EQ(Game()._gold, 12);
    // It fades until nothing of it is left, and only then goes back to its pool, as bright as ever.
    EXPECT_LT(coin->sprite->Color.A, 1 / 255.f);
    // Almost transparent, the coin still counts as on the field; it leaves only during the next
    // wait.
    EXPECT_EQ(OnField(), 1);
    RunSeconds(5);
    EXPECT_EQ(OnField(), 0);
    EXPECT_EQ(coin->sprite->Color.A, 1);
}

TEST_F(LootTest, OnlyGoodEquipmentHasABeamAndItFades) {
    // The two calls differ in place and in the last argument, 2 against 3, and the beam starts at
    // 3.
    const Ref<ItemEquipment> plain = Effects().MakeEquipment(3, 0, 0, Sword, 2);
    const Ref<ItemEquipment> good = Effects().MakeEquipment(3, 1, 0, Sword, 3);
    EXPECT_TRUE(good->SpriteIcon->Sprite);
    EXPECT_FALSE(plain->particleLine->IsShown());
    EXPECT_TRUE(good->particleLine->IsShown());
    RunSeconds(5);
    EXPECT_FALSE(good->particleLine->IsShown());
}

TEST_F(LootTest, AnOfferGoesRoundItsSkillsAndRunsOut) {
    // Placed far out at 99, 99, where the offer runs its whole course untaken; the empty book at
    // the end confirms it. The third skill shows at 7 seconds, the first again at 10, and by 31
    // the offer is gone.
    const Ref<ItemIngameBonus> offer = Effects().MakeIngameBonusSkill(99, 99, 0, {"7101", "7102", "7103"}, true);
    RunSeconds(7);
    EXPECT_EQ(offer->Sid, "7103");
    RunSeconds(3);
    EXPECT_EQ(offer->Sid, "7101");
    RunSeconds(21);
    EXPECT_EQ(OnField(), 0);
    EXPECT_TRUE(Book().skills.empty());
}

TEST_F(LootTest, NoBonusDropsWithoutABossOrWithNothingToOffer) {
    User().Level = 0;
    Game().DropIngameBonus();
    Game().DropIngameBonus(false, true, false, 0, 0, 0, 1);
    Game().DropIngameBonus(false, false, true, 0, 0, 0, 1);
    EXPECT_EQ(OnField(), 0);
}

TEST_F(LootTest, EssencesGrowWithTheBossLevel) {
    BossBattleData::Instance->TodayEssence = 2;
    for (const auto& [level, essences] : {std::pair{6, 0}, {7, 1}, {14, 3}, {70, 39}}) {
        // Reset for each level, as DropEssence adds to what the game already holds.
        Game().Essence_2 = 0;
        Game().BossLevel = level;
        Game().DropEssence();
        EXPECT_EQ(Game().Essence_2, essences) << level;
    }
}

TEST_F(LootTest, ABoxDropsOpensAtATouchAndPaysOnce) {
    const Ref<ItemBoxBonusStage> box =
        InstantiateAt(Templates::Load<ItemBoxBonusStage>("Char/Enemy/mimic_g_box"), {0, 15});
    box->InitGold(500);
    // Long enough for the drop, the opening and the gold's arrival, so both totals can be compared
    // with the full 500.
    RunSeconds(8);
    EXPECT_EQ(box->State.GetState(), BonusStageBoxState::disappear);
    EXPECT_EQ(Game().Gold, 500);
    EXPECT_EQ(Game()._gold, 500);
    Game().State.Update();
    EXPECT_EQ(Game().State.GetState(), GameState::make_portal);
}

TEST_F(LootTest, TheAdTriplesABox) {
    const Ref<ItemBoxBonusStage> box =
        InstantiateAt(Templates::Load<ItemBoxBonusStage>("Char/Enemy/mimic_m_box"), {5, 0});
    box->InitStone(0, 0, 35, 0, 0);
    // The reward data is filled by hand because this test calls the payout directly instead of
    // waiting for the box to open.
    box->BonusBoxData = box->GetResourcesData();
    box->IsShowAds = true;
    box->MakeResourcesForBonusBoxData();
    // 35 x 3 = 105, credited with no frame run in between, while the number of pickups stays at
    // the untripled 35.
    EXPECT_EQ(Game().Stone_3, 105);
    EXPECT_EQ(OnField(), 35);
}

TEST_F(LootTest, AnEffectThatWasDestroyedWithItsCarrierIsReplaced) {
    const Ref<SceneObject> carrier = SceneObject::Create("carrier");
    Effects().MakeTeleportEffect(0, 0, carrier);
    // Takes the effect down with its carrier, so the next call cannot simply reuse the one made
    // first.
    Destroy(carrier);
    RunSeconds(2);

    Effects().MakeTeleportEffect(0, 0, TheHero().Object());
    EXPECT_TRUE(TheHero().Object().Find("teleport"));
    RunSeconds(2);
    EXPECT_FALSE(TheHero().Object().Find("teleport"));
}

TEST_F(LootTest, TheHeroKeepsItsMarksBeyondTheWaveButNoPassingEffect) {
    Effects().MakeHealEffect(0, 0, TheHero().Object());
    const Shared<EffectObject> mark = Effects().MakeDamageBoxEffect(0, 0, TheHero().Object());
    Destroy(Effects().Object());
    RunFrames(2);
    // Two effects were attached to the hero; the one left is the mark, which goes only when its
    // loop is ended explicitly.
    EXPECT_EQ(TheHero().Object().ChildCount(), 1);
    mark->LoopingEnd(true);
    RunFrames();
    EXPECT_EQ(TheHero().Object().ChildCount(), 0);
}

} // namespace
