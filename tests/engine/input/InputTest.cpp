/*
 * Checks that input events pushed between frames show in the state of the next one: each test
 * pushes events, runs a frame and then asks Input what it saw.
 */
#include "engine/input/Input.h"

#include "engine/EngineTest.h"

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, APressCountsForOneFrameHoweverShortOrLong) {
    Input::Push(InputEvent::KeyDown(Key::PadX));
    Input::Push(InputEvent::KeyUp(Key::PadX));
    Input::Push(InputEvent::KeyDown(Key::A));
    RunFrames();
    EXPECT_TRUE(Input::WasButtonPressed("Fire_Joystick3") && Input::WasKeyReleased(Key::PadX) &&
                Input::WasKeyPressed(Key::A));
    EXPECT_FALSE(Input::WasButtonPressed("Fire_Joystick9"));

    // A second key-down with no key-up between them is not a new press, though the key still
    // counts as held.
    Input::Push(InputEvent::KeyDown(Key::A));
    RunFrames();
    EXPECT_FALSE(Input::WasButtonPressed("Fire_Joystick3") || Input::WasKeyPressed(Key::A));
    EXPECT_TRUE(Input::IsKeyHeld(Key::A));
}

TEST_F(InputTest, AxesReturnToRestWhenTheWindowLosesFocus) {
    Input::Push(InputEvent::KeyDown(Key::Left));
    Input::Push(InputEvent::Axis(PadAxis::StickY, 0.5f));
    RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    EXPECT_EQ(Input::Axis("Vertical_Joystick"), 0.5f);

    // No key-up or axis event comes with it, so the loss of focus alone must bring both axes back
    // to 0.
    Input::Push(InputEvent::FocusLost());
    RunFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Axis("Vertical_Joystick"), 0);
}

} // namespace
