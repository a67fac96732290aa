/*
 * The tests call the pointer handlers of list widgets directly, with positions and press times of
 * their own, and check which item a carousel goes to or how often a button repeats. Carousels are
 * read by their index right after a gesture, mostly without waiting for the movement. The last
 * test runs a StagePreview for a minute of frames and watches its timer to find each enemy's turn.
 */
#include "engine/animation/Skeleton.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Slider.h"
#include "game/AccountTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/player/profile/JUser.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/RepeatButton.h"
#include "game/ui/widgets/StagePreview.h"
#include "game/ui/widgets/scrolling/SwipeByIndicator.h"
#include "game/ui/widgets/scrolling/SwipeOnebyOne.h"

#include <set>

namespace {

class ListWidgetsTest : public StageTest {
protected:
    // Only x and the press time matter to these gestures, so y is fixed. The time is given by
    // hand, which lets a test place two presses any interval apart without running frames.
    static PointerEvent At(float x, double time = 0) { return {.Position = {x, 100}, .PressTime = time}; }
    // A row of `items` carousel items 200 wide, in a view 600 wide.
    Ref<SwipeOnebyOne> Carousel(int items) {
        const Ref<SwipeOnebyOne> carousel =
            Spawn(
                "<scroll style='horizontal' size='600 200'><SwipeOnebyOne ScrollRect='#.' ContentsTransform='#Items'/>"
                "<grid id='Items' rows='1' cell='200 200' padding='200 0'><panel repeat='" +
                    std::to_string(items) + "'/></grid></scroll>",
                UI_Root::Root)
                ->GetComponent<SwipeOnebyOne>();
        RunFrames();
        return carousel;
    }
};

TEST_F(ListWidgetsTest, ARepeatButtonRepeatsOnlyAfterItsDelayAndEndsWithTheHold) {
    const Ref<RepeatButton> button =
        Spawn("<panel size='100'><RepeatButton delay='1' interval='0.1'/></panel>", UI_Root::Root)
            ->GetComponent<RepeatButton>();
    button->OnRepeat().Add(Note("r"));
    button->OnRepeatEnd().Add(Note("."));
    RunFrames();

    // Released before the delay of 1 s is over: there is no repeat, and no end either, since the
    // end belongs to a hold that has repeated.
    button->OnPointerDown(At(0));
    RunSeconds(0.9f);
    button->OnPointerUp(At(0));
    RunSeconds(1.5f);
    EXPECT_EQ(*Notes, "");

    // The repeats come at 1.0, 1.1 and 1.2 s, so 1.25 s gives three, and letting go adds the one
    // end.
    button->OnPointerDown(At(0));
    RunSeconds(1.25f);
    button->OnPointerUp(At(0));
    EXPECT_EQ(*Notes, "rrr.");

    // Leaving the control ends the hold, and coming back while pressed does not take it up again.
    *Notes = "";
    button->OnPointerDown(At(0));
    // Just past the delay, so there is one repeat before the pointer leaves.
    RunSeconds(1.05f);
    button->OnPointerExit(At(0));
    button->OnPointerEnter(At(0));
    RunSeconds(1.5f);
    EXPECT_EQ(*Notes, "r.");
}

// On a screen of twice the canvas's pixels, a press at x 1000 is on the left, though beyond half of the canvas.
TEST_F(ListWidgetsTest, ADoubleTapGoesToTheEndOfTheHalfOfTheScreenItHits) {
    Screen::SetSize(2560, 1440);
    RunFrames();
    const Ref<SwipeOnebyOne> carousel = Carousel(5);
    // Starting from the middle item makes a jump to either end visible.
    carousel->Init(2);
    // Two presses 0.2 s apart on the same half count as a double tap. The halves meet at 1280 of
    // the 2560 pixels, so 1000 is left and leads to item 0.
    carousel->OnPotentialDrag(At(1000, 10));
    carousel->OnPotentialDrag(At(1000, 10.2));
    EXPECT_EQ(carousel->NextIdx, 0);

    carousel->Init(2);
    // One press on each half is no double tap, even at 0.1 s, so the carousel stays on 2.
    carousel->OnPotentialDrag(At(1500, 20));
    carousel->OnPotentialDrag(At(1000, 20.1));
    EXPECT_EQ(carousel->NextIdx, 2);
    // Ten seconds later, so this press cannot pair with the one before; together with the next it
    // goes to the last item.
    carousel->OnPotentialDrag(At(1500, 30));
    carousel->OnPotentialDrag(At(1500, 30.2));
    EXPECT_EQ(carousel->NextIdx, 4);
}

// The item in focus is the one whose half step around its place holds the position; a position beyond the ends is the
// nearer end's, and one that lies exactly between two items is no item's, which counts as the first.
TEST_F(ListWidgetsTest, TheFocusedItemIsTheOneWithinHalfAStepOfThePosition) {
    const Ref<SwipeOnebyOne> carousel = Carousel(3);
    carousel->Init(1);
    ASSERT_FLOAT_EQ(carousel->Unit, 0.5f);
    // The places are 0, 0.5 and 1, and half a step is 0.25. At 0.25 and 0.75 two items are equally
    // near and both give 0; for 0.75 this means the first item, though neither neighbour is the
    // first.
    for (const auto& [position, focused] : std::vector<std::pair<float, int>>{{-0.2f, 0},
                                                                              {0, 0},
                                                                              {0.24f, 0},
                                                                              {0.25f, 0},
                                                                              {0.26f, 1},
                                                                              {0.5f, 1},
                                                                              {0.74f, 1},
                                                                              {0.75f, 0},
                                                                              {0.76f, 2},
                                                                              {1, 2},
                                                                              {1.3f, 2}}) {
        carousel->ScrollRect->SetNormalizedPosition({position, 0});
        EXPECT_EQ(carousel->GetFocusedItem(), focused) << position;
    }
}

// Released past an end, however little, a carousel goes back to the end item whatever the drag asked for; within the
// ends it moves by what was asked.
TEST_F(ListWidgetsTest, AReleasePastAnEndGoesBackToTheEndItem) {
    const Ref<SwipeOnebyOne> carousel = Carousel(3);
    for (const auto& [position, power, next] : std::vector<std::tuple<float, int, int>>{
             {1.0005f, -1, 2}, {0.9995f, -1, 1}, {-0.0005f, 1, 0}, {0.0005f, 1, 1}, {1.2f, -1, 2}}) {
        // Each case begins at the end item nearest to its position, so a step of -1 from item 2
        // gives 1 and a step of 1 from item 0 gives 1.
        carousel->Init(position > 0.5f ? 2 : 0);
        carousel->ScrollRect->SetNormalizedPosition({position, 0});
        // The view has to keep a position beyond its ends; if it were clamped to 0 or 1, the cases
        // past an end would not test a release there.
        ASSERT_NEAR(carousel->ScrollRect->NormalizedPosition().X, position, 1e-6);
        carousel->SetNextPos(power, 10);
        EXPECT_EQ(carousel->NextIdx, next) << position;
    }
}

// Five items, of which the first stands in front of the four real ones.
TEST_F(ListWidgetsTest, AnIndicatorCarouselStepsByTheSlidersTravelAndStaysOnItsItems) {
    const Ref<SwipeByIndicator> carousel =
        Spawn("<panel><SwipeByIndicator ScrollRect='#Scroll' ContentsTransform='#Items' ScrollIndicator='#Bar'/>"
              "<scroll id='Scroll' style='horizontal' size='600 200'><grid id='Items' rows='1' cell='200 200'>"
              "<panel name='Item{i}' repeat='5'><Text/></panel></grid></scroll>"
              "<slider id='Bar' vertical='true' y='100'/></panel>",
              UI_Root::Root)
            ->GetComponent<SwipeByIndicator>();
    RunFrames();
    carousel->Init(1, 4, true);
    // Four real items give the slider the values 0 to 3. Index 1 is the second real item, which is
    // Item2 because Item0 is the one in front.
    EXPECT_EQ(carousel->ScrollIndicator->MaxValue(), 3);
    EXPECT_EQ(carousel->ScrollIndicator->GetValue(), 1);
    EXPECT_EQ(carousel->GetSelectedObj<Text>()->Object().Name, "Item2");

    int settled = 0;
    carousel->CallbackEnabled = {nullptr, [&settled] { ++settled; }};
    // Each OnDrag moves the slider by a further bit, so the number of calls decides how far it
    // travels, although the pointer stays at `to`. Three calls are too few for a step and four are
    // enough.
    const auto drag = [&](float to, int steps) {
        carousel->OnBeginDrag(At(300));
        for (int i = 0; i < steps; ++i)
            carousel->OnDrag(At(to));
        carousel->OnEndDrag(At(to));
        RunFrames(2);
    };
    drag(400, 3);
    EXPECT_EQ(carousel->CurIdx, 1);
    drag(400, 4);
    EXPECT_EQ(carousel->CurIdx, 2);
    drag(400, 4);
    // This drag would go from the last item to one beyond it, and the index stays at 3.
    drag(400, 4);
    EXPECT_EQ(carousel->CurIdx, 3);
    drag(200, 4);
    EXPECT_EQ(carousel->CurIdx, 2);
    EXPECT_EQ(carousel->GetSelectedObj<Text>()->Object().Name, "Item3");
    // The callback comes once for each of the five drags, also for the two that left the index as
    // it was.
    EXPECT_EQ(settled, 5);
}

class StagePreviewTest : public AccountTest {
protected:
    StagePreviewTest() {
        EnterLobby();
        // Set before the preview is made, so that no hero remembered from earlier use decides who
        // stands in front.
        JUser::Instance->LatestHid = 0;
        Preview = Instantiate(Templates::Load<StagePreview>("UI/Stage/preview"));
        RunFrames(2);
    }

    Ref<StagePreview> Preview;
};

TEST_F(StagePreviewTest, ThePlayersHeroStandsInFrontAndTheEnemiesTakeTurns) {
    EXPECT_EQ(Preview->Hids.at(0), "1001");
    EXPECT_EQ(JGamePlay::Instance->CurHero, 1001);
    EXPECT_TRUE(Preview->SlotHeroes[0]->Find("1001/target_mark")->IsActiveSelf());
    Preview->RepackHero(1002);
    Preview->ChangeHero("1001");

    Preview->SetBG("UI/Image/backdrop/backdrop_2");
    // A different picture is put in by hand as a marker. It survives the second SetBG with the
    // same path, which shows that the call does nothing when the path has not changed.
    Preview->BG->Sprite = Sprite::Load("ui/dot");
    Preview->SetBG("UI/Image/backdrop/backdrop_2");
    EXPECT_EQ(Preview->BG->Sprite, Sprite::Load("ui/dot"));

    for (int slot = 0; slot < 4; ++slot)
        Preview->AddEnemy(slot, "2019903");
    std::set<int> attackers;
    int last = -1, turns = 0;
    // 3600 frames, a minute at 60 frames a second, long enough for each of the four slots to get
    // its turn.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const float before = Preview->RandTimer;
        RunFrames();
        // The timer runs down from frame to frame; only when it is set anew does it go up, and
        // that marks a turn.
        if (Preview->RandTimer < before) continue;
        ++turns;
        // A new wait is at least 1.7 s. The 0.02 allows for one frame's time, about 0.017 s, being
        // already taken off.
        EXPECT_GE(Preview->RandTimer, 1.7f - 0.02f);
        // The same enemy does not attack twice in a row. The first turn passes against -1, which
        // is no slot.
        EXPECT_NE(Preview->LatestTargetEnemyIdx, last);
        last = Preview->LatestTargetEnemyIdx;
        attackers.insert(last);
    }
    // At least 26 turns in 60 s means that a turn takes about 2.3 s at most on average.
    EXPECT_GE(turns, 26);
    EXPECT_EQ(attackers, (std::set{0, 1, 2, 3}));

    // The shadow stands at its slot at the template's size on every axis, whatever the figure's height and scale.
    for (const Ref<Skeleton>& enemy : Preview->Enemies) {
        const Ref<SceneObject> shadow = enemy->Object().Children().back();
        // The shadow is the figure's child and is scaled along with it, so its own scale is
        // divided by the figure's. For a figure at scale 1 this is 1.4, the same divisor on the
        // three axes.
        const float shrink = (0.4f + 1) * enemy->Object().LocalScale().X;
        const Vec3 scale = Templates::Load("Char/shadow")->LocalScale();
        EXPECT_FLOAT_EQ(shadow->LocalScale().X, scale.X / shrink);
        EXPECT_FLOAT_EQ(shadow->LocalScale().Y, scale.Y / shrink);
        EXPECT_FLOAT_EQ(shadow->LocalScale().Z, scale.Z / shrink);
    }

    Preview->ClearEnemy();
    // A frame passes before the slots are looked at; after it the search for a free slot begins
    // again at the first.
    RunFrames();
    EXPECT_TRUE(Preview->Enemies.empty());
    EXPECT_EQ(Preview->GetEmptySlot(), Preview->SlotEnemies[0]);
}

} // namespace
