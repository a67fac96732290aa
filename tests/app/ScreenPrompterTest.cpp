/*
 * Plays the player in front of a ScreenPrompter: it opens prompts, presses their buttons or lets
 * time pass, and compares the answers collected by Keep.
 */
#include "app/ScreenPrompter.h"

#include "engine/frame/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/controls/Button.h"
#include "game/GameTest.h"
#include "game/framework/scenes/JHardwareKeyListener.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ScreenPrompterTest : public GameTest {
protected:
    // Calls the click handler directly, without a touch, so the button must exist when this is
    // called.
    static void Press(const char* button) { Scenes::Find(button)->GetComponent<Button>()->OnClick(); }

    ScreenPrompter Prompts;
    std::vector<bool> Answers;
    const Prompter::Answer Keep = [this](bool yes) { Answers.push_back(yes); };
};

TEST_F(ScreenPrompterTest, APromptPausesTheGameAndIsAnsweredOnce) {
    // Half speed, not the usual 1, shows that the old scale is restored and not merely reset.
    Time::Scale = 0.5f;
    Prompts.AskToBuy("", "₩1,200", Keep);
    RunFrames();
    EXPECT_EQ(Time::Scale, 0);
    EXPECT_TRUE(JHardwareKeyListener::Instance->IsLocked);

    Press("ButtonBuy");
    // Pressed again before a frame has run; the second press must add no answer.
    Press("ButtonBuy");
    RunFrames();
    EXPECT_THAT(Answers, ElementsAre(true));
    EXPECT_EQ(Time::Scale, 0.5f);
    EXPECT_FALSE(JHardwareKeyListener::Instance->IsLocked);

    Prompts.AskForConsent(Keep);
    Press("ButtonDecline");
    EXPECT_THAT(Answers, ElementsAre(true, false));
}

TEST_F(ScreenPrompterTest, AnAdCountsOnlyWhenWatchedToTheEnd) {
    Prompts.PlayAd(Keep);
    // Three seconds are too short, so Escape ends this ad with a no. The next one runs its five
    // seconds and gives a yes.
    RunSeconds(3);
    Tap(Key::Escape);
    Prompts.PlayAd(Keep);
    RunSeconds(5);
    EXPECT_THAT(Answers, ElementsAre(false, true));
}

} // namespace
