/*
 * The tests set a UI_Gauge to a value, let frames pass and read back the scale of its front bar
 * (Body), of its delayed bar (Middle) and its text. A fill with a duration moves one bar over the
 * following frames while the other jumps to the target, and looping fills queue up behind each
 * other. The actions made by Note write to Notes, which shows how many turns of a looping fill
 * have passed.
 */
#include "base/text/Format.h"
#include "engine/widgets/Text.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_Root.h"
#include "game/ui/widgets/UI_Gauge.h"

namespace {

class GaugeTest : public StageTest {
protected:
    // The settings are pasted in as attributes of the UI_Gauge element, so a test can give any mix
    // of them. A frame is run before the gauge is returned.
    static Ref<UI_Gauge> Gauge(std::string_view settings = "") {
        const Ref<SceneObject> object = Spawn(Format(R"(<image style="gauge" size="200 20"><UI_Gauge {0}/>
            <image id="Middle" style="bar"/><image id="Body" style="bar"/><text id="TextHp"/></image>)",
                                                     settings),
                                              UI_Root::Root);
        RunFrames();
        return object->GetComponent<UI_Gauge>();
    }
};

TEST_F(GaugeTest, TheDelayedBarFollowsAFallAndTheFrontBarARise) {
    const Ref<UI_Gauge> gauge = Gauge();
    // A fall from full: the front bar is at 0.3 at once and the delayed bar slides down. Halfway
    // through the 0.25 s it is near 1 - 0.7 / 2 = 0.65, give or take a frame's step.
    gauge->SetPercentage(30, 100, false, 0.25f);
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0.3f);
    RunSeconds(0.125f);
    EXPECT_NEAR(gauge->GetMiddleScale(), 0.62f, 0.06f);
    // The same value again must not restart the slide. The two waits add up to 0.275 s, enough for
    // the first slide; one begun anew here would still be above 0.3 after 0.15 s.
    gauge->SetPercentage(30, 100, false, 0.25f);
    RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(gauge->GetMiddleScale(), 0.3f);
    EXPECT_EQ(gauge->TextHp->GetText(), "30 / 100");

    // In a rise the roles change: the delayed bar jumps to 0.8 and the front bar climbs, being at
    // 0.3 + 0.5 / 2 = 0.55 after half the time.
    gauge->SetPercentage(80, 100, false, 0.5f);
    EXPECT_FLOAT_EQ(gauge->GetMiddleScale(), 0.8f);
    RunSeconds(0.25f);
    EXPECT_NEAR(gauge->GetBodyScale(), 0.55f, 0.03f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0.8f);

    // A hidden gauge takes its value at once. No frame runs between the call and the checks,
    // although a duration of 1 s is asked for.
    gauge->Object().SetActive(false);
    gauge->SetPercentage(10, 100, false, 1);
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0.1f);
    EXPECT_FLOAT_EQ(gauge->GetMiddleScale(), 0.1f);
}

TEST_F(GaugeTest, LoopingFillsWrapOncePerTurnAndWaitForEachOther) {
    const Ref<UI_Gauge> gauge = Gauge("UseLooping='true' ShowMaxHp='false'");
    gauge->SetPercentage(0.25f, true, 0);
    // From 0.25 to 0.5 with two turns is a way of 2.25 in 1.2 s, or 1.875 a second. The bar wraps
    // after 0.75 / 1.875 = 0.4 s and again after about 0.93 s, which is why 0.45 s shows only the
    // first action.
    gauge->SetPercentageWithLoop(50, 100, 2, false, 1.2f, {Note("a1"), Note("a2")});
    gauge->SetPercentageWithLoop(75, 100, 0, false, 0.5f, {Note("b")});
    // The text already shows the value of the waiting fill, while the bar is still on the first
    // one.
    EXPECT_EQ(gauge->TextHp->GetText(), "75");
    RunSeconds(0.45f);
    EXPECT_EQ(*Notes, "a1");
    RunSeconds(0.8f);
    EXPECT_EQ(*Notes, "a1a2");
    // At 1.25 s the first fill has ended and the second is only 0.05 s under way, so the bar is
    // still close to 0.5.
    EXPECT_NEAR(gauge->GetBodyScale(), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0.75f);
    EXPECT_EQ(*Notes, "a1a2") << "a fill of no turn runs none of its actions";
}

// A duration that is no whole number of frames: both fills take one step past it before they land on the target.
TEST_F(GaugeTest, EveryFrameOfAFillMovesByTheSameStepUntilTheFrameAfterItsDuration) {
    const float step = 1.f / 60;
    const Ref<UI_Gauge> gauge = Gauge("ShowMaxHp='false'");
    gauge->SetPercentage(0.3f, true, 0);
    gauge->SetPercentage(0.8f, false, 0.04f);
    // The speed is start minus target, here -12.5 a second, so subtracting it moves the bar up by
    // about 0.208 a frame.
    const float rise = (0.3f - 0.8f) / 0.04f;
    float front = 0.3f;
    for (int frame = 0; frame < 3; ++frame) {
        front -= rise * step;
        // The first check comes before any frame is run, so the call itself takes the first step.
        // The values are 0.508, 0.717 and 0.925; the third is beyond 0.8, and the next frame sets
        // the target exactly.
        EXPECT_NEAR(gauge->GetBodyScale(), front, 1e-4f) << "frame " << frame;
        RunFrames();
    }
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0.8f);

    gauge->SetPercentage(0.25f, true, 0);
    gauge->SetPercentageWithLoop(50, 100, 1, false, 0.04f, {Note("a1")});
    // The way is 0.25 up to 1.5, or 1.25 in 0.04 s, which makes 0.5208 a frame: 0.7708, then
    // 1.2917, which wraps to 0.2917 and runs the action, then 0.8125.
    const std::vector<std::pair<float, std::string>> frames = {{0.7708f, ""}, {0.2917f, "a1"}, {0.8125f, "a1"}};
    for (const auto& [expected, notes] : frames) {
        EXPECT_NEAR(gauge->GetBodyScale(), expected, 1e-3f) << notes;
        EXPECT_EQ(*Notes, notes);
        RunFrames();
    }
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0.5f);
}

// A result screen's level step for a level reached with nothing over: the bar runs one turn from a quarter to
// exactly empty in (1 + 1) x 0.3 s. Summed frame by frame the run can end a hair short of the wrap, and the step,
// which writes the new level, must still come.
TEST_F(GaugeTest, ALevelReachedWithNothingOverStillTakesItsStep) {
    const Ref<UI_Gauge> gauge = Gauge("UseLooping='true'");
    gauge->SetPercentage(0.25f, true, 0);
    gauge->SetPercentageWithLoop(0, 100, 1, false, 0.6f, {Note("level")});
    RunSeconds(0.7f);
    EXPECT_EQ(*Notes, "level");
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 0);
}

// A gauge tints its bars: front green, background grey and delayed red, unless its template gives other colours.
TEST_F(GaugeTest, ItsBarsTakeTheirTints) {
    const Color green{0, 1, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1}, red{1, 0, 0, 1}, gold = *Color::Parse("#ffd23c");
    // The first case gives no colours and expects the defaults; the second gives three and expects
    // each to win over its default.
    const struct {
        std::string_view settings;
        Color body, back, middle;
    } cases[] = {
        {"", green, grey, red},
        {"BodyColor='#ffd23c' BackColor='#ffffff' MiddleColor='#ffffff'", gold, Color::White, Color::White},
    };
    for (const auto& c : cases) {
        // Built here instead of with Gauge(), whose template has no Back image to tint.
        const Ref<SceneObject> object = Spawn(Format(R"(<image style="gauge" size="200 20"><UI_Gauge {0}/>
            <image id="Back" style="bar"/><image id="Middle" style="bar"/><image id="Body" style="bar"/></image>)",
                                                     c.settings),
                                              UI_Root::Root);
        RunFrames();
        const UI_Gauge& gauge = *object->GetComponent<UI_Gauge>();
        EXPECT_EQ(gauge.Body->GetComponent<Image>()->Color, c.body) << c.settings;
        EXPECT_EQ(gauge.Back->GetComponent<Image>()->Color, c.back) << c.settings;
        EXPECT_EQ(gauge.Middle->GetComponent<Image>()->Color, c.middle) << c.settings;
    }
}

TEST_F(GaugeTest, TheFrontPictureKeepsItsMargins) {
    // With margins the picture's fill is start + value x (1 - start - end): a half gives 0.1 + 0.5
    // x 0.8 = 0.5 and a full bar 0.9. The scale that the gauge reports stays the plain value, so
    // it is 1 when full.
    const Ref<UI_Gauge> gauge = Gauge("OffsetStart='0.1' OffsetEnd='0.1' UseMaxDecoImage='true'");
    const Ref<Image> front = gauge->Body->GetComponent<Image>();
    gauge->SetPercentage(0.5f, true, 0);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.5f);
    gauge->SetPercentage(1, true, 0);
    EXPECT_FLOAT_EQ(front->FillAmount(), 0.9f);
    EXPECT_FLOAT_EQ(gauge->GetBodyScale(), 1);
}

// The margins count only when one of them is above 0; a negative margin alone leaves the fill as it is.
TEST_F(GaugeTest, TheMarginsTakeEffectOnlyWhenOneIsAboveZero) {
    // In the first case the margin formula would give -0.1 + 0.5 x 1.1 = 0.45, but the fill stays
    // 0.5. In the third the positive start brings the negative end into play as well: 0.2 + 0.5 x
    // 0.9 = 0.65.
    const struct {
        std::string_view settings;
        float value, fill;
    } cases[] = {
        {"OffsetStart='-0.1'", 0.5f, 0.5f},
        {"OffsetStart='-0.1' OffsetEnd='-0.2'", 1, 1},
        {"OffsetStart='0.2' OffsetEnd='-0.1'", 0.5f, 0.65f},
        {"OffsetEnd='0.2'", 1, 0.8f},
    };
    for (const auto& c : cases) {
        const Ref<UI_Gauge> gauge = Gauge(c.settings);
        gauge->SetPercentage(c.value, true, 0);
        EXPECT_FLOAT_EQ(gauge->Body->GetComponent<Image>()->FillAmount(), c.fill) << c.settings;
        EXPECT_FLOAT_EQ(gauge->GetBodyScale(), c.value) << c.settings;
    }
}

} // namespace
