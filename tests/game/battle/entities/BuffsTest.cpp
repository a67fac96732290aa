/*
 * Gives status effects to an enemy, lets game time pass and reads back its HP, speed, attack and
 * state. Each test gets a new enemy from the fixture. Most effects go straight to its Buffs, while
 * weakness and the first stuns go through AddBuffFromMissile.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "game/battle/entities/CharacterTest.h"
#include "game/battle/entities/Pools.h"
#include "game/player/stats/JStat.h"

namespace {

using Entity::BuffType;

class StatusEffects : public CharacterTest {
protected:
    // Members are set in the order of their declaration, so Carrier has to stay above Effects,
    // which is bound to its Buffs.
    const Ref<JEnemy> Carrier = MakeDummy();
    Buffs& Effects = *Carrier->Buff;
};

TEST_F(StatusEffects, DamageOverTimeTicksItsFullCount) {
    const struct {
        BuffType Type;
        float Time;
        int Expected;
    } cases[] = {{BuffType::burning, 5, 50},
                 {BuffType::bleeding, 5, 50},
                 {BuffType::lightening, 5, 50},
                 {BuffType::curse, 5, 10},
                 {BuffType::poisoning, 15, 250}};
    for (const auto& [type, time, expected] : cases) {
        Carrier->SetHp(1000);
        Effects.AddBuff(type, time, 10);
        RunSeconds(1);
        // A stronger dose during the first must change nothing: burning for 5 seconds at 10 gives
        // 5 x 10 = 50, and a single tick of 99 would break that sum.
        Effects.AddBuff(type, time, 99);
        RunSeconds(time);
        EXPECT_EQ(1000 - Carrier->Hp(), expected) << EnumName(type);
        EXPECT_FALSE(Effects.HasBuff(type));
        EXPECT_NEAR(Carrier->SpeedMultiValue, 1, 1e-6);
        EXPECT_NEAR(Carrier->FirePeriodMulti, 0, 1e-6);
    }
}

TEST_F(StatusEffects, ABurningTakesHoldAgainOnlyOnceItsGraceIsOver) {
    Carrier->SetHp(1000);
    Effects.AddBuff(BuffType::burning, 1, 10);
    RunSeconds(1.5f);
    // The first burning ended at 1 second and this one comes at 1.5. The third comes at 2, takes
    // hold and adds 2 x 30, so the total is 10 + 60 = 70.
    Effects.AddBuff(BuffType::burning, 5, 20);
    RunSeconds(0.5f);
    EXPECT_EQ(1000 - Carrier->Hp(), 10) << "given within the grace, the second one did nothing";
    Effects.AddBuff(BuffType::burning, 2, 30);
    RunSeconds(2.1f);
    EXPECT_EQ(1000 - Carrier->Hp(), 70);
}

TEST_F(StatusEffects, BleedingLowersAttackForItsTime) {
    Carrier->MissilePower[0] = 1001;
    Effects.AddBuff(BuffType::bleeding, 1, 0);
    EXPECT_EQ(Carrier->MissilePower[0], 750);
    EXPECT_TRUE(Effects.BleedingEffect->IsShown());
    RunSeconds(2);
    // 1001 x 0.75 = 750.75 became 750, and 750 / 0.75 is 1000, not 1001.
    EXPECT_EQ(Carrier->MissilePower[0], 1000);
    EXPECT_FALSE(Effects.BleedingEffect->IsShown());
}

TEST_F(StatusEffects, ThreeSlowsFreezeAndThenCoolDown) {
    const auto hit = [&] {
        Effects.AddBuff(BuffType::slow_addable, 60, 0);
        return Carrier->SpeedMultiValue;
    };
    Effects.AddBuff(BuffType::slow, 60, 0);
    for (const float speed : {0.6f, 0.8f, 0.3f, 0.3f})
        EXPECT_NEAR(hit(), speed, 1e-6);
    // The strong slow, 0.3, is over by now but cooling down: four more hits stay at 0.8. Once the
    // cool-down has passed, a single hit brings it back.
    RunSeconds(5.1f);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(hit(), 0.8f, 1e-6);
    RunSeconds(20);
    EXPECT_NEAR(hit(), 0.3f, 1e-6);
}

TEST_F(StatusEffects, EndingEverythingCancelsTheCoolDownOfAStrongSlow) {
    for (int i = 0; i < 3; ++i)
        Effects.AddBuff(BuffType::slow_addable, 60, 0);
    EXPECT_NEAR(Carrier->SpeedMultiValue, 0.3f, 1e-6);
    Effects.RemoveAllBuff();
    EXPECT_NEAR(Carrier->SpeedMultiValue, 1, 1e-6);
    // The count of hits starts anew too, so it takes three again to reach 0.3.
    for (const float speed : {0.8f, 0.8f, 0.3f}) {
        Effects.AddBuff(BuffType::slow_addable, 60, 0);
        EXPECT_NEAR(Carrier->SpeedMultiValue, speed, 1e-6);
    }
    EXPECT_TRUE(Effects.HasBuff(BuffType::slow_strong, true));
}

TEST_F(StatusEffects, WeaknessStacksUpToTheLimitAndEachStackKeepsItsTime) {
    Common::JStat::AddAddedValue(Common::StatType::add_weakness_defult, 3);
    Carrier->AddBuffFromMissile(BuffType::weakness, 1, 0, 0);
    for (int i = 0; i < 5; ++i)
        Carrier->AddBuffFromMissile(BuffType::weakness, 3, 0, 0);
    // Six were given but three count, at 20% each: 100 + 60. The one that lasts 1 second is among
    // them, so two are left after the wait: 100 + 40.
    EXPECT_EQ(Strike(*Carrier, 100), 160);
    RunSeconds(2);
    EXPECT_EQ(Strike(*Carrier, 100), 140);
}

TEST_F(StatusEffects, ADetoxifiedStunEndsAtOnceAndCannotReturnSoon) {
    Carrier->IsStaticTimer = true;
    Carrier->IdleTime = 100;
    Carrier->AddBuffFromMissile(BuffType::stun, 2, 0, 0);
    EXPECT_FALSE(Effects.HasBuff(BuffType::stun)) << "before the battle starts";
    Carrier->StartAction();
    RunFrames(2);
    Carrier->AddBuffFromMissile(BuffType::stun, 2, 0, 0);
    RunFrames(2);
    EXPECT_EQ(Carrier->state.GetState(), CharState::stun);

    Effects.DetoxifySkill();
    RunFrames(3);
    EXPECT_NE(Carrier->state.GetState(), CharState::stun);
    Effects.AddBuff(BuffType::stun, 2, 0);
    EXPECT_FALSE(Effects.HasBuff(BuffType::stun));
    // Detoxifying leaves a time in which a stun is refused, and removing all effects ends that
    // time as well.
    Effects.RemoveAllBuff();
    Effects.AddBuff(BuffType::stun, 2, 0);
    EXPECT_TRUE(Effects.HasBuff(BuffType::stun));
}

TEST_F(StatusEffects, ADestroyedCarrierGivesItsRecordsBack) {
    const int free = Entity::BuffPool::Instance->GetCount();
    Effects.AddBuff(BuffType::burning, 5, 1);
    DestroyNow(Carrier->Holder());
    EXPECT_EQ(Entity::BuffPool::Instance->GetCount(), free);
}

} // namespace
