/*
 * Spawns small UI widgets from markup into the stage that the base fixture builds, then checks
 * their state. The tween and card tests run frames before they read anything, because positions
 * and card sides follow the clock. The safe area and picture tests read straight after the spawn
 * or the call. Time scale, screen size and safe area are global state, set before the widget that
 * depends on them is spawned.
 */
#include "engine/frame/Time.h"
#include "engine/platform/Screen.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/ImageToggleGroup.h"
#include "game/ui/widgets/UI_CardRotater.h"
#include "game/ui/widgets/layout/UI_SafeArea.h"
#include "game/ui/widgets/scrolling/DragUIEvent.h"

namespace {

class SmallWidgetsTest : public StageTest {
protected:
    static Ref<UI_Mover> Mover() {
        return Spawn("<object><CanvasGroup Alpha='0'/><UI_Mover/></object>")->GetComponent<UI_Mover>();
    }
};

TEST_F(SmallWidgetsTest, EachMoveHasItsEasingAndArrives) {
    const Ref<UI_Mover> linear = Mover(), slowing = Mover(), speeding = Mover(), curved = Mover();
    linear->MoveTo({100, 0}, 1);
    slowing->MoveToWithDecel({100, 0}, 1);
    speeding->MoveToWithAccel({100, 0}, 0, 1);
    curved->MoveToByBezier({}, {100, 0}, {0, 100}, {100, 100}, 1);
    linear->MoveCallback = Note("a");
    curved->MoveCallback = Note("a");
    // About half of each one-second move: at t = 0.5, slowing down has covered 1 - 0.5 · 0.5 =
    // 0.75 of the way and speeding up 0.5 · 0.5 = 0.25.
    RunFrames(29);
    EXPECT_NEAR(linear->Position().X, 50, 2);
    EXPECT_NEAR(slowing->Position().X, 75, 2);
    EXPECT_NEAR(speeding->Position().X, 25, 2);
    // Even progress would put this curve at its top, 300 · 0.5 · 0.5 = 75. The height of 56
    // belongs to a quarter or three quarters of it, 300 · 0.25 · 0.75, so progress along the curve
    // is eased too.
    EXPECT_NEAR(curved->Position().Y, 56, 2);
    RunFrames(35);
    for (const Ref<UI_Mover>& mover : {linear, slowing, speeding, curved})
        EXPECT_EQ(mover->Position(), Vec3(100, 0));
    // Both callbacks add the same letter, so this counts one call from each without fixing their
    // order.
    EXPECT_EQ(*Notes, "aa");
}

TEST_F(SmallWidgetsTest, ACardShowsItsBackOnlyWhileItsTurnLiesPastAQuarterUpToThreeQuarters) {
    const Ref<UI_CardRotater> card =
        Spawn("<object><UI_CardRotater ImageFront='#front' ImageBack='#back'/><object name='front'/>"
              "<object name='back'/></object>")
            ->GetComponent<UI_CardRotater>();
    // Turns count modulo 360: 450.5 is the same as 90.5, and -90 the same as 270, which still
    // shows the back.
    for (const auto [degrees, showsBack] : {std::pair{0.f, false},
                                            {90.f, false},
                                            {90.5f, true},
                                            {270.f, true},
                                            {270.5f, false},
                                            {450.5f, true},
                                            {-90.f, true},
                                            {-89.5f, false}}) {
        card->Object().SetLocalRotationY(degrees);
        RunFrames();
        EXPECT_EQ(card->ImageBack->IsActiveSelf(), showsBack) << degrees;
        EXPECT_NE(card->ImageFront->IsActiveSelf(), showsBack) << degrees;
    }
}

TEST_F(SmallWidgetsTest, ADelayedTweenStartsWhereTheLastOneEnded) {
    const Ref<UI_Mover> mover = Mover();
    mover->MoveTo({10, 0}, 0.3f);
    mover->MoveTo({10, 10}, 1, false, 0.3f);
    RunSeconds(0.5f);
    // Had the delayed move taken its start when it was ordered, X would be about 2 here, 0.2 s
    // into a one-second move from 0.
    EXPECT_NEAR(mover->Position().X, 10, 0.01f);
}

TEST_F(SmallWidgetsTest, OnlyUnscaledTweensRunInAPause) {
    Time::Scale = 0;
    RunFrames();
    const Ref<UI_Mover> mover = Mover();
    mover->MoveTo({10, 0}, 0.2f);
    // A zero duration applies even with the clock stopped, so this scale arrives without the
    // unscaled flag.
    mover->ScaleTo(3, 0);
    mover->OpacityTo(1, 0.2f, 0, true);
    mover->RotateYTo(180, 0.3f, 0, true);
    RunSeconds(0.5f);
    EXPECT_EQ(mover->Position(), Vec3());
    EXPECT_EQ(mover->Object().LocalScale(), Vec3::All(3));
    EXPECT_EQ(mover->GetComponent<CanvasGroup>()->Alpha, 1);
    EXPECT_EQ(mover->Object().LocalRotationY(), 180);
}

TEST_F(SmallWidgetsTest, TheSafeAreaCountsHalfTheBottomInset) {
    Screen::SetSize(2532, 1170);
    Screen::SetSafeArea({{141, 63}, {2391, 1170}});
    const Ref<SceneObject> panel = Spawn("<panel fill='0'><UI_SafeArea ApplyOnlyIOS='false'/></panel>", UI_Root::Root);
    // Only the bottom is halved, 63 to 31.5; the left inset of 141 counts in full.
    EXPECT_EQ(panel->Rect().AnchorMin(), Vec2(141.f / 2532, 31.5f / 1170));
    EXPECT_EQ(panel->Rect().AnchorMax(), Vec2(2391.f / 2532, 1));
}

TEST_F(SmallWidgetsTest, AHandleStaysInItsArea) {
    const auto handle =
        Spawn(
            "<panel name='Area' anchors='0 0 0.5 1'><panel size='100'><DragUIEvent dragArea='#Area'/></panel></panel>",
            UI_Root::Root)
            ->FindInChildren<DragUIEvent>();
    RunFrames();
    handle->OnDrag({.Position = {900, -20}});
    // Half of the 100-wide handle has to stay inside too, so its centre stops at 640 - 50 = 590
    // and at 0 + 50.
    EXPECT_EQ(handle->finishPos, Vec2(590, 50));
}

TEST_F(SmallWidgetsTest, ElementPicturesFollowTheCycle) {
    const auto group =
        Spawn("<panel><ImageToggleGroup/><image id='images[]' repeat='5'/></panel>")->GetComponent<ImageToggleGroup>();
    group->SetImageByIncAttribute("fire");
    EXPECT_EQ(group->CurIdx, 4);
    group->SetImageByDecAttribute("wind");
    EXPECT_EQ(group->CurIdx, 1);
    group->SetImageByAttribute("Fire");
    // Five images were spawned, so a single result means that the search passes over the four that
    // are switched off.
    EXPECT_EQ(group->Object().FindAllInChildren<Image>(), std::vector{group->images[0]});
}

} // namespace
