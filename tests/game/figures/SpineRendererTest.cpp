/*
 * Exercises how a figure turns, plays its animations and changes its clothes, mostly by reading
 * the results back from the skeleton that the renderer drives. The tests start from a newly
 * spawned hero with its rotation locked, so facing changes the mirroring alone until a test
 * unlocks it. Dressing goes through the named hooks given at spawning, and what a dressing call
 * shows can also depend on a cache filled beforehand.
 */
#include "game/figures/SpineRenderer.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonLibrary.h"
#include "game/GameTest.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/equipment/JEquipmentData.h"

namespace {

// Parts ids: dropping the last digit gives the equipment id, so 401011 / 10 is 40101, the form
// EquipData takes below.
constexpr int RavenHood = 401011, RavenRobe = 401021, JudgeHelm = 402011;

class SpineRendererTest : public GameTest {
protected:
    SpineRendererTest() {
        hero = Spawn(R"(<skeleton data="Char/Hero/lumen">
            <SpineRenderer LockRotation="true" equippables="head_1 head_1 head_1, armor_1 armor_1 armor_1"/>
        </skeleton>)")
                   ->GetComponent<SpineRenderer>();
        hero->Init();
        skeleton = hero->GetSkeleton();
    }

    // Goes from the slot's name to its index, then to the attachment of the same name in that
    // slot, and reads what the current skin puts there. It therefore suits slots that have an
    // attachment named like themselves.
    std::string Worn(std::string_view slot) const {
        const SkeletonData data = skeleton->Data();
        return skeleton->CurrentSkin().at(data.FindAttachment(data.FindSlot(slot).value(), slot).value()).Name();
    }

    Ref<SpineRenderer> hero;
    Ref<Skeleton> skeleton;
};

TEST_F(SpineRendererTest, DirectionsFallIntoEightSlices) {
    // Slices are centred on multiples of 45 degrees and reach 22.5 to either side, so 22 is still
    // inside. Slice 0 at -22 also checks the wrap below zero, and the factor 3 that length does
    // not matter.
    for (int slice = 0; slice < 8; ++slice)
        for (const float offset : {-22.f, 0.f, 22.f})
            EXPECT_EQ(SpineRenderer::DirectionToIndex(Vec2::FromDegrees(45 * slice + offset) * 3, 8), slice);
    // At full length straight down would be 270 / 45 = slice 6; a vector this short counts as no
    // direction and gives 0.
    EXPECT_EQ(SpineRenderer::DirectionToIndex({0, -1e-6f}, 8), 0);
}

TEST_F(SpineRendererTest, OnlyASidewaysDirectionTurnsTheFigure) {
    // The order matters, as a step without a sideways part keeps the mirroring of the step before:
    // up and zero stay mirrored after right, and down stays unmirrored after left.
    const std::pair<Vec2, bool> steps[] = {
        {{1, 0}, true}, {{0, 1}, true}, {{0, 0}, true}, {{-1, 5}, false}, {{0, -1}, false}};
    for (const auto& [direction, mirrored] : steps) {
        hero->SetDirection(direction);
        EXPECT_EQ(skeleton->FlipX, mirrored) << direction.X << " " << direction.Y;
    }
    // With the animation locked, a direction that would mirror the figure and a forced move
    // animation both leave it as it was.
    hero->LockAnimation = true;
    hero->InitDirection({1, 0}, CharAni::move, true);
    EXPECT_FALSE(skeleton->FlipX);
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");
}

TEST_F(SpineRendererTest, AFreelyTurningFigurePlaysTheAnimationOfItsSlice) {
    SkeletonLibrary library;
    library.AddFile("skeleton Top\nanimation hf_idle 1\nanimation b_idle 1", "top.skel");
    skeleton->SetData(library.Find("Top"));
    hero->LockRotation = false;
    hero->Init();
    // Down-right (slice 7) and down-left (slice 5) share one animation and differ in mirroring.
    const std::tuple<Vec2, std::string, bool> steps[] = {
        {{1, -1}, "hf_idle", true}, {{-1, -1}, "hf_idle", false}, {{0, 1}, "b_idle", false}};
    for (const auto& [direction, animation, mirrored] : steps) {
        hero->SetDirection(direction);
        EXPECT_EQ(skeleton->CurrentAnimation(), animation);
        EXPECT_EQ(skeleton->FlipX, mirrored);
    }
}

TEST_F(SpineRendererTest, AnAnimationRestartsOnlyWhenForced) {
    hero->SetAni(CharAni::damage, false);
    // Paused time does not count towards the animation's end; the same second after resuming
    // finishes it.
    hero->Pause(true);
    RunSeconds(1);
    EXPECT_FALSE(hero->IsAniDone());
    hero->Pause(false);
    RunSeconds(1);
    hero->SetAni(CharAni::damage, false);
    EXPECT_TRUE(hero->IsAniDone());
    hero->SetAni(CharAni::damage, false, true);
    EXPECT_FALSE(hero->IsAniDone());
}

TEST_F(SpineRendererTest, ALoopIsNeverDoneButAMissingAnimationIs) {
    hero->SetAni(CharAni::move, true);
    RunSeconds(1);
    EXPECT_FALSE(hero->IsAniDone());
    // An unknown name is still recorded in CurAni while the skeleton goes on with its old loop. It
    // reads as done at once, so nobody waits for an end that cannot come.
    hero->SetAni("cartwheel", false);
    EXPECT_EQ(hero->CurAni, "cartwheel");
    EXPECT_EQ(skeleton->CurrentAnimation(), "move");
    EXPECT_TRUE(hero->IsAniDone());
}

TEST_F(SpineRendererTest, DressingReplacesTheWholeOutfitWhereThereAreHooks) {
    hero->EquipAll({RavenHood, RavenRobe});
    EXPECT_EQ(Worn("head_1"), "raven_1");
    EXPECT_EQ(Worn("armor_1"), "raven_1");
    // The hero has no hook for armor_3, so the robe leaves it alone.
    EXPECT_EQ(Worn("armor_3"), "arm");

    const Shared<EquipData> helm = MakeShared<EquipData>();
    helm->eid = JudgeHelm / 10;
    helm->grade = 5;
    // The new outfit has no armour, so the robe goes and the tunic returns. Grade 5 shows the helm
    // as judge_3, where the plain parts id shows judge_1.
    hero->EquipAll(std::vector{helm}, {});
    EXPECT_EQ(Worn("head_1"), "judge_3");
    EXPECT_EQ(Worn("armor_1"), "tunic");

    hero->EquipAllEvent();
    EXPECT_EQ(Worn("head_1"), "lumen_christmas_head_acc_01");
}

TEST_F(SpineRendererTest, WhatWasWornBeforeComesFromTheCache) {
    hero->UpdateCachedRemappedAttachmentForInfinite({JudgeHelm}, {});
    const std::vector<int> parts{RavenHood, RavenRobe};
    // Both lists name the raven parts, yet the cached helm appears, and the tunic too, since the
    // cache was given no armour.
    hero->EquipAll(parts, parts);
    EXPECT_EQ(Worn("head_1"), "judge_1");
    EXPECT_EQ(Worn("armor_1"), "tunic");
}

TEST_F(SpineRendererTest, TryingOnAPartKeepsTheOtherKinds) {
    Add<CostumeData>();
    const Ref<JEquipmentData> store = Add<JEquipmentData>();
    for (const int partsId : {RavenHood, RavenRobe}) {
        store->Equipments.push_back(EquipData::Create(partsId / 10, 1));
        store->Equipments.back()->owner = 1001;
    }
    hero->UpdateCachedRemappedAttachment(true);
    // The helm takes the place of the hood, a part of its own kind, while the robe stays.
    hero->EquipAll(JudgeHelm, {RavenHood, RavenRobe});
    EXPECT_EQ(Worn("head_1"), "judge_1");
    EXPECT_EQ(Worn("armor_1"), "raven_1");
}

} // namespace
